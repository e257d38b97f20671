#pragma once
// The base of what hangs on a growing tree: trunks (the main trunk and its branches,
// DynamicTreeTrunk) and thorns (DynamicTreeTrunkThorn). Plain objects: the main trunk belongs to
// the tree's root, everything else to the trunk it hangs on (`mThunkList`); the links back (the
// parent, the buffer, the triggers that start it) are plain pointers into the same tree.
//
// States: 0 waiting, 1 growing, 2 reversed. Every vertex a trunk places lies at the depth
// trunk id × 0.1, so branches draw in front of or behind their parent by their id.
//
// A branch or thorn whose place along its parent could not be found is left unplaced: it keeps
// position and direction (0, 0, 0), nothing starts it, and it counts as finished, so that it
// cannot hold the whole tree in growth for ever.

#include "engine/math/Vector3.h"
#include "tools/content/tree/TreeEnums.h"
#include "tools/content/tree/TreeFrame.h"

class DynamicTreeTrunk;
class DynameicDataCreater;

class DynamicTreeTrunkBase {
public:
    virtual ~DynamicTreeTrunkBase() = default;
    DynamicTreeTrunkBase() = default;
    DynamicTreeTrunkBase(const DynamicTreeTrunkBase&) = delete;
    DynamicTreeTrunkBase& operator=(const DynamicTreeTrunkBase&) = delete;

    // The base versions do nothing; the base Update reports finished.
    virtual void ReverseStart() {}
    virtual void Start() {}
    virtual void Init() {}
    virtual void CreateMesh(DynameicDataCreater& /*buffer*/) {}
    virtual bool Update() { return true; }

    // The depth of the vertices it places.
    float Depth() const { return static_cast<float>(mTrunkID) * 0.1f; }
    // Its own frame: its grow direction turned to up, about its grow position.
    TreeFrame Frame() const { return TreeFrame(mGrowPos, mGrowDirect); }

    bool placed() const { return placed_; }
    void MarkUnplaced() { placed_ = false; }

    DynamicTreeTrunk* mParent = nullptr;
    eTreeTrunkType mType = eTreeTrunkType::None;
    int mParentLocation = 0;  // 1: hangs on side one of its parent, 2: on side two
    int mTrunkID = 0;         // 0 for the main trunk, the parent's + 1 otherwise
    float mUVHeight = 50.0f;  // world size of one texture repeat along the trunk
    float mUVWidth = 50.0f;   // and across it
    float mGrowTime = 0.0f;   // seconds
    float mRootWidth = 0.0f;
    float mWidthDecay = 0.2f;  // width at the top as a fraction of the root width
    float mGrowHeight = 0.0f;
    int mVecticeOneIndex = 0;  // the two base vertices in the buffer
    int mVecticeTwoIndex = 0;
    engine::Vector3 mGrowDirect;
    engine::Vector3 mGrowPos;
    DynameicDataCreater* mRenderData = nullptr;
    int mState = 0;

private:
    bool placed_ = true;
};
