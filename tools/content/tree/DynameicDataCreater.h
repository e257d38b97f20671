#pragma once
// The mesh buffer of one growing tree, shared by all its trunks, pieces, joints and thorns: each
// appends its vertices (at the origin) and triangles once, then moves its own vertices as it
// grows. The four lists grow together: every vertex has one UV and one colour.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class DynameicDataCreater {
public:
    // Appends a vertex at the origin with its UV and colour; returns its index.
    int AddVertex(engine::Vector2 uv, engine::Color color = engine::Color::white);
    int vertexCount() const { return static_cast<int>(mVertices.size()); }

    std::vector<engine::Vector3> mVertices;
    std::vector<engine::Vector2> mUVs;
    std::vector<engine::Color> mColors;
    std::vector<int> mTriangles;  // three per triangle
};

// Where one trunk's part of the buffer lies.
struct ThunkMeshData {
    int mVecticeBegin = 0;     // index of the trunk's first vertex
    int mTrianglesBegin = 0;   // length of the index list when the trunk began
    int mVecticeNumber = 0;    // vertices added by its pieces and joints
    int mTrianglesNumber = 0;  // indices added by them
};

// The thorn settings, one record shared by every trunk of a tree.
struct DynamicTreeData_Thorn {
    bool mIsOpen = false;           // thorns on
    float mThorn_MinPhase = 0.0f;   // first thorn, as a fraction of a trunk's growth time
    float mThorn_MaxPhase = 0.0f;   // the fraction the thorns' spacing runs towards
    float mThorn_GrownStep = 0.0f;  // trunk height per thorn; must be above 0
    float mThorn_Height = 0.0f;     // length of a trunk's first thorn
    float mThorn_Width = 0.0f;      // base width of a trunk's first thorn
};
