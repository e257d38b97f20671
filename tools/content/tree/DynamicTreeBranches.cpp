// What hangs on a trunk: its branches (on the joints, or evenly spread) and its thorns.
#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/text/NumberText.h"
#include "tools/content/tree/DynamicTreeTrunk.h"
#include "tools/content/tree/DynamicTreeTrunkThorn.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Random;
using engine::Vector3;

// Hangs one branch at the start of each piece from the second on, which is where two pieces meet.
// The first piece gets none because it has no piece before it to turn from. A trunk of fewer than
// two pieces therefore gets no branch.
void DynamicTreeTrunk::CreateBranch_Single_Turn() {
    const auto joints = static_cast<float>(mSwitchList.size());
    for (std::size_t a = 1; a < mPieceList.size(); ++a) {
        auto branch = std::make_unique<DynamicTreeTrunk>();
        CreateBranch_SetBaseData(*branch, mBranchLowBegin + (mBranchHightEnd - mBranchLowBegin) *
                                                                static_cast<float>(a + 1) / joints);
        DynamicTreePiece& piece = *mPieceList[a];
        CreateBranchDirect_Turn(*branch, mPieceList[a - 1]->mRootStartPoint, piece.mRootStartPoint,
                                piece.mTargetPoint);
        // A growth time of 0 lets the trigger fire on the piece's first update after its start.
        // The trigger keeps a plain pointer; mThunkList below owns the branch and must keep it
        // alive as long as the piece.
        piece.AddTrigger({false, 0.0f, branch.get()});
        branch->Init();
        mThunkList.push_back(std::move(branch));
    }
}

void DynamicTreeTrunk::CreateBranch_SetBaseData(DynamicTreeTrunk& branch, float _interp) {
    // The further up the branch sits, the smaller, narrower and quicker it is.
    const float r = 1.0f - _interp;
    branch.mType = eTreeTrunkType::Normal;
    branch.mParent = this;
    branch.mUVHeight = mUVHeight;
    branch.mUVWidth = mUVWidth;
    branch.mRenderData = mRenderData;
    branch.mThornData = mThornData;
    branch.mBranchLowBegin = mBranchLowBegin;
    branch.mBranchHightEnd = mBranchHightEnd;
    branch.mTrunkID = mTrunkID + 1;
    branch.mSwingRange = r * mSwingRange;
    branch.mRootWidth = r * mRootWidth;
    branch.mGrowHeight = r * 0.75f * mGrowHeight;
    branch.mGrowTime = r * mGrowTime;
    // Falls by one per level, so it carries the remaining branching depth down the tree.
    branch.mGrownInheritLayer = mGrownInheritLayer - 1;
    branch.mGrownThunkNumber = Mathf::TruncToInt(0.75f * static_cast<float>(mPieceList.size()));
    branch.mPieceCount = Mathf::TruncToInt(0.75f * static_cast<float>(mPieceCount));
    // Truncation shrinks 5 pieces to 3, then 2, then 1. A parent of one piece would give 0, so the
    // count is held at 1.
    if (branch.mPieceCount < 2) branch.mPieceCount = 1;
}

void DynamicTreeTrunk::CreateBranchDirect_Turn(DynamicTreeTrunk& branch, Vector3 _lastPos,
                                               Vector3 _GrowPos, Vector3 _targetPos) {
    // Out of the joint's outer corner: between the bisector of the turn and the new direction.
    const Vector3 in = (_GrowPos - _lastPos).normalized();
    const Vector3 out = (_targetPos - _GrowPos).normalized();
    const Vector3 bisector = (in - out).normalized();
    branch.mGrowDirect = Vector3::Lerp(bisector, out, Random::Range(0.1f, 0.5f));
    branch.mGrowPos = _GrowPos;
    // Turning the new direction to point up makes the sign of x tell the side: positive is side
    // two, otherwise side one. CreateCollider later uses this to place the branch in the outline.
    const Vector3 turned = Quaternion::FromToRotation(out, Vector3::up) * branch.mGrowDirect;
    branch.mParentLocation = turned.x > 0.0f ? 2 : 1;
}

void DynamicTreeTrunk::CreateBranch_Thorn() {
    if (!mThornData || !mThornData->mIsOpen) return;
    const DynamicTreeData_Thorn& data = *mThornData;
    if (data.mThorn_GrownStep <= 0.0f) {
        // Only the trunk without a parent reports the bad step, so a tree logs it once and not
        // again for every branch.
        if (!mParent) {
            engine::Debug::LogError("DynamicTreeTrunk: thorn step " +
                                    engine::NumberText::Format(data.mThorn_GrownStep) +
                                    " is not above 0; no thorns");
        }
        return;
    }
    // A height of 200 with a step of 30 gives 6 thorns. A trunk shorter than one step gives 0, and
    // the loop with its divisions by count is skipped.
    const int count = Mathf::TruncToInt(mGrowHeight / data.mThorn_GrownStep);
    // A thorn is never wider at its base than the root of the trunk that carries it.
    const float width = std::min(data.mThorn_Width, mRootWidth);
    for (int i = 0; i < count; ++i) {
        auto thorn = std::make_unique<DynamicTreeTrunkThorn>();
        thorn->mParent = this;
        thorn->mUVHeight = mUVHeight;
        thorn->mUVWidth = mUVWidth;
        thorn->mRenderData = mRenderData;
        thorn->mTrunkID = mTrunkID + 1;
        const float share = static_cast<float>(i) / static_cast<float>(count);
        // With phases 0.2 to 0.95 and 6 thorns the spacing is 0.125, so they sit at 0.2, 0.325 and
        // so on up to 0.825; the maximum itself is not reached.
        const float phase = data.mThorn_MinPhase + (data.mThorn_MaxPhase - data.mThorn_MinPhase) /
                                                       static_cast<float>(count) *
                                                       static_cast<float>(i);
        // A thorn starts at its phase, so the time left to the trunk is the limit for its own
        // growth, with half a second at most.
        thorn->mGrowTime = std::min((1.0f - phase) * mGrowTime, 0.5f);
        // Later thorns are smaller.
        const float scale = 1.0f - 0.7f * share;
        thorn->mRootWidth = width * scale;
        thorn->mGrowHeight = data.mThorn_Height * scale;
        CreateThornDirect(*thorn, phase);
        // Has to follow CreateThornDirect, which sets the position and direction used here.
        thorn->mTargetPos = thorn->mGrowPos + thorn->mGrowDirect * thorn->mGrowHeight;
        thorn->Init();
        mThunkList.push_back(std::move(thorn));
    }
}

// Finds the entry that is growing at the given share of the trunk's time, and how far along it is.
// With five entries of 1 second and a time of 5, the value 0.5 means 2.5 seconds: the third entry,
// fraction 0.5. The test is strict, so a value on a boundary belongs to the next entry at fraction
// 0, and an entry that takes no time is passed over and never divides. A value at or past the end
// gives null.
DynamicTreePieceBase* DynamicTreeTrunk::GetPieceByGrownValue(float _gvalue, float& fraction) {
    const float at = _gvalue * mGrowTime;
    float sum = 0.0f;
    for (DynamicTreePieceBase* entry : mRunPieceList) {
        sum += entry->mGrowTime;
        if (sum > at) {
            fraction = (at - (sum - entry->mGrowTime)) / entry->mGrowTime;
            return entry;
        }
    }
    fraction = 0.0f;
    return nullptr;
}

DynamicTreePieceBase* DynamicTreeTrunk::PlaceHanging(DynamicTreeTrunkBase& hanging, float _value) {
    float fraction = 0.0f;
    DynamicTreePieceBase* entry = GetPieceByGrownValue(_value, fraction);
    if (!entry) {
        engine::Debug::LogError("DynamicTreePiece为NULL！");
        hanging.MarkUnplaced();
        return nullptr;
    }
    hanging.mGrowPos = Vector3::Lerp(entry->mRootStartPoint, entry->mTargetPoint, fraction);
    // The same fraction sets the place and the trigger, so the hanging part starts once the entry
    // has grown as far as the point it hangs on.
    entry->AddTrigger({false, fraction, &hanging});
    return entry;
}

void DynamicTreeTrunk::CreateThornDirect(DynamicTreeTrunkThorn& thorn, float _value) {
    const DynamicTreePieceBase* entry = PlaceHanging(thorn, _value);
    if (!entry) return;
    // Straight out to the side of the entry: side two for the first, then alternately.
    const Vector3 direction = entry->Direction();
    const TreeFrame frame(Vector3::zero, direction);
    Vector3 side = frame.TurnIn(TreeFrame::Side(direction));
    // The mirroring is done in the entry's own frame, so it swaps the sides of a slanted trunk
    // too. The sign flips only after a successful placement, and CreateBranchDirect uses the same
    // sign.
    side.x *= static_cast<float>(mTunkLR);
    thorn.mGrowDirect = frame.TurnOut(side);
    mTunkLR = -mTunkLR;
}

// Spreads the branches evenly over the position range: 5 branches between 0.2 and 0.9 get 0.34,
// 0.48, 0.62, 0.76 and 0.9. The random draw only decides which side comes first.
void DynamicTreeTrunk::CreateBranch_Single_Normal() {
    if (Random::Range(0, 100) > 50) mTunkLR = -1;
    const auto count = static_cast<float>(mGrownThunkNumber);
    for (int i = 1; i <= mGrownThunkNumber; ++i) {
        auto branch = std::make_unique<DynamicTreeTrunk>();
        const float value =
            mBranchLowBegin + (mBranchHightEnd - mBranchLowBegin) * static_cast<float>(i) / count;
        CreateBranch_SetBaseData(*branch, value);
        CreateBranchDirect(*branch, value);
        branch->Init();
        mThunkList.push_back(std::move(branch));
    }
}

void DynamicTreeTrunk::CreateBranchDirect(DynamicTreeTrunk& branch, float _value) {
    const DynamicTreePieceBase* entry = PlaceHanging(branch, _value);
    if (!entry) return;
    // Out to the side, leaning up a little, on the side of the alternation.
    const Vector3 direction = entry->Direction();
    const TreeFrame frame(Vector3::zero, direction);
    const Vector3 side = frame.TurnIn(TreeFrame::Side(direction));
    Vector3 leaning = Vector3::Lerp(side, Vector3::up, Random::Range(0.2f, 0.4f));
    leaning.x *= static_cast<float>(mTunkLR);
    branch.mGrowDirect = frame.TurnOut(leaning);
    // Must be read before the sign flips below: -1 is side one and 1 is side two, matching
    // CreateBranchDirect_Turn.
    branch.mParentLocation = mTunkLR <= 0 ? 1 : 2;
    mTunkLR = -mTunkLR;
}
