#pragma once
// The tree of a DynamicCreateBase: the copies of its settings, the main trunk, the shared mesh
// buffer, and the mesh the buffer is uploaded to while the tree grows.
//
//   Init     clears the mesh; the logic height of a piece
//   Create   a new buffer and a new main trunk (id 0, growing up from the origin) built whole,
//            laid out in the buffer (every vertex at the origin) and uploaded once
//   Start    starts the main trunk; growth is not over
//   Update   until growth is over: steps the main trunk (over once it reports finished), then
//            uploads the whole buffer and recalculates the bounds
//
// The engine's mesh has no "often changed" hint; one mesh and one buffer serve the whole tree,
// and every frame of growth uploads the whole buffer.

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "tools/content/tree/DynameicDataCreater.h"
#include "tools/content/tree/DynamicTreeTrunk.h"

class DynamicTreeRoot {
public:
    void Init();
    void Create();
    void Start();
    void Update();
    void UpdateMesh();
    void Destory() {}

    float mGrowTime = 5.0f;
    float mRootWidth = 100.0f;
    float mWidthDecay = 0.2f;
    float mGrowHeight = 200.0f;
    float mSwingRange = 250.0f;
    float mUVHeight = 50.0f;
    float mUVWidth = 50.0f;
    int mPieceCount = 5;
    float mBranchLowBegin = 0.0f;
    float mBranchHightEnd = 0.0f;
    int mGrownThunkNumber = 5;
    int mGrownInheritLayer = 4;
    DynamicTreeData_Thorn mThornData;
    float mPieceHeight = 0.0f;
    engine::Ref<engine::GameObject> mRoot;  // the object that carries the mesh
    engine::Ref<engine::Mesh> mMesh;
    std::unique_ptr<DynamicTreeTrunk> mMainTrunk;
    std::unique_ptr<DynameicDataCreater> mDataChace;
    bool mIsGrownOver = false;
};
