#pragma once
// The base of what a trunk grows along itself: its straight pieces (DynamicTreePiece) and the
// joints between them (DynamicTreePieceSwitch). A piece or joint grows by tweening its tip from
// its start point to its target point; its two edge vertices follow the tip.
//
// States: 0 waiting, 1 growing, 2 reversed, 3 grown, 4 reversed and done. While growing, each
// trigger fires once, when the growth cycle (0..1 of its grow time) reaches its growth time, and
// starts the branch or thorn it holds.

#include <vector>

#include "engine/math/Vector3.h"
#include "tools/content/tree/TreeEnums.h"

class DynamicTreeTrunk;
class DynamicTreeTrunkBase;
class DynameicDataCreater;
struct ThunkMeshData;

struct DynamicPieceTrigger {
    bool mIsDone = false;
    float mGrowthTime = 0.0f;  // the growth cycle of its piece (0..1) at which it fires
    DynamicTreeTrunkBase* mTrunkBase = nullptr;  // the branch or thorn to start
};

class DynamicTreePieceBase {
public:
    virtual ~DynamicTreePieceBase() = default;
    DynamicTreePieceBase() = default;
    DynamicTreePieceBase(const DynamicTreePieceBase&) = delete;
    DynamicTreePieceBase& operator=(const DynamicTreePieceBase&) = delete;

    virtual void ReverseStart() { mState = 2; }
    virtual void Start() { mState = 1; }
    // The base versions of these do nothing; the base Update reports finished.
    virtual void Init() {}
    virtual void CreateMesh(DynameicDataCreater& /*buffer*/, ThunkMeshData& /*data*/) {}
    virtual bool Update() { return true; }
    virtual void SetVeciceToPoint(engine::Vector3 /*point*/) {}

    void AddTrigger(DynamicPieceTrigger _trigger) { mTriggerList.push_back(_trigger); }

    // normalised(target − start), or the trunk's grow direction when the two points coincide
    // (a piece whose joint took all of it): a strip always has a side to widen towards.
    engine::Vector3 Direction() const;

    DynamicTreeTrunk* mTrunkParent = nullptr;
    eTreePieceType mTypePiece = eTreePieceType::None;
    int mState = 0;
    float mGrowTime = 0.0f;  // seconds
    int mID = 0;             // position in its list
    float mLogicHeight = 0.0f;
    engine::Vector3 mRootStartPoint;
    engine::Vector3 mTargetPoint;
    engine::Vector3 mThunkGrowDirect;
    float mUVHeight = 0.0f;
    float mUVWidth = 50.0f;
    DynameicDataCreater* mRenderData = nullptr;
    std::vector<DynamicPieceTrigger> mTriggerList;

protected:
    // Appends this entry's pair of strip vertices, joined by two triangles to the pair before
    // it (the trunk's base pair for the first joint); returns the first one's index.
    int AppendPair(DynameicDataCreater& buffer, ThunkMeshData& data) const;
    // Puts both vertices of the pair on the point, as they are.
    void PutPair(int one, int two, engine::Vector3 point) const;
    // Puts a vertex of the strip at the point's x and y, at the trunk's depth, with its UV in the
    // trunk's frame.
    void PlaceVertex(int index, engine::Vector3 point) const;
    // The growth cycle after one more frame of growth: run time over grow time, at most 1 (1 at
    // once without a grow time).
    float Advance(float& runTime) const;
    // Starts the trunks of the triggers not yet done whose growth time has been reached.
    void FireTriggers(float growthCycle);
    // The end of the tip's tween: grown (3) from growing, reversed and done (4) from reversed.
    void FinishTween();
};
