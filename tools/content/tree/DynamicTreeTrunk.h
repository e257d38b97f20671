#pragma once
// A trunk of the growing tree (the main trunk, or a branch): a chain of straight pieces, each
// with a random sideways sway, joined by hinge joints, with branches on its joints and thorns
// along it, all writing into the tree's shared mesh buffer.
//
// Init builds it all, recursively (branches build their own pieces, branches and thorns), with
// every vertex at the origin until CreateMesh lays out the buffer. Growth runs its run list in
// order (joint 0, piece 0, joint 1, piece 1, …), one entry at a time; a branch starts when the
// piece above its joint starts, a thorn at its fraction of the trunk's growth time. Update
// reports true once the last entry is grown and every branch and thorn on it has finished.
//
// Layout of a trunk in the buffer: its two base vertices, two vertices per run entry in order,
// then the vertices of what hangs on it in `mThunkList` order, each laid out the same way (a
// thorn has three).
//
// Random numbers come from engine::Random: the float range includes both ends, the integer
// range excludes its upper end. Failures:
//   "DynamicTreePiece为NULL！"  a thorn or branch position beyond the trunk's growth time; it
//                              stays unplaced (and counts as finished)
//   "DynamicTreeTrunk: no pieces to grow; not started"   Start on a trunk of 0 pieces, which
//                              counts as finished
//   "DynamicTreeTrunk: thorn step S is not above 0; no thorns"   once per tree (the main trunk
//                              says it; its branches share the setting and stay silent)

#include <memory>
#include <vector>

#include "tools/content/tree/DynameicDataCreater.h"
#include "tools/content/tree/DynamicTreePiece.h"
#include "tools/content/tree/DynamicTreePieceSwitch.h"
#include "tools/content/tree/DynamicTreeTrunkBase.h"

class DynamicTreeTrunkThorn;

class DynamicTreeTrunk : public DynamicTreeTrunkBase {
public:
    void ReverseStart() override;
    void Start() override;
    void Init() override;
    void CreateMesh(DynameicDataCreater& buffer) override;
    bool Update() override;

    // Building (DynamicTreeTrunk.cpp).
    void CreateLogicData();
    void CreateLogicDataPieceSwitch();
    void CreateSwitchData(DynamicTreePiece* last, DynamicTreePiece& now,
                          DynamicTreePieceSwitch& joint);
    void CreateRandomDir(DynamicTreePiece& _piece);
    void StartSetBasePoint();

    // What hangs on it (DynamicTreeBranches.cpp).
    void CreateBranch_Single_Turn();
    void CreateBranch_SetBaseData(DynamicTreeTrunk& branch, float _interp);
    void CreateBranchDirect_Turn(DynamicTreeTrunk& branch, engine::Vector3 _lastPos,
                                 engine::Vector3 _GrowPos, engine::Vector3 _targetPos);
    void CreateBranch_Thorn();
    void CreateThornDirect(DynamicTreeTrunkThorn& thorn, float _value);
    // The run entry at `_gvalue` of the trunk's growth time, and in `fraction` how far into that
    // entry's own grow time it lies; none (and 0) past the end.
    DynamicTreePieceBase* GetPieceByGrownValue(float _gvalue, float& fraction);
    // An even branching that Init does not use: `mGrownThunkNumber` branches at even positions,
    // alternately left and right from a random side.
    void CreateBranch_Single_Normal();
    void CreateBranchDirect(DynamicTreeTrunk& branch, float _value);

    float mSwingRange = 0.0f;  // sideways range of each piece's random sway
    int mPieceCount = 0;
    float mPieceHeight = 0.0f;
    const DynamicTreeData_Thorn* mThornData = nullptr;
    int mGrownThunkNumber = 0;   // branches of the even branching
    int mGrownInheritLayer = 0;  // branching depth below this trunk
    float mBranchLowBegin = 0.0f;
    float mBranchHightEnd = 0.0f;
    std::vector<std::unique_ptr<DynamicTreePiece>> mPieceList;
    std::vector<std::unique_ptr<DynamicTreePieceSwitch>> mSwitchList;
    std::vector<DynamicTreePieceBase*> mRunPieceList;               // growth order
    std::vector<std::unique_ptr<DynamicTreeTrunkBase>> mThunkList;  // branches and thorns on it
    DynamicTreePieceBase* mRunTreePiece = nullptr;                  // the growing entry
    ThunkMeshData mThunkMeshData;
    int mTunkLR = 1;  // the side of the next thorn: 1 side two, -1 side one; flips after each

private:
    // Places a branch or thorn at `_value` of the trunk's growth time: its grow position on the
    // run entry there, and a trigger on that entry to start it. Returns the entry, or none
    // (logged; the branch or thorn stays unplaced).
    DynamicTreePieceBase* PlaceHanging(DynamicTreeTrunkBase& hanging, float _value);
};
