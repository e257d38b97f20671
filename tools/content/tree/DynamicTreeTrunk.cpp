/*
 * Builds a trunk as plain geometry first, then grows it. Init makes the pieces, cuts a joint out
 * of the foot of each, chains both into the run list and hangs branches and thorns on it;
 * CreateMesh then reserves the vertices, which Start gathers on the base. Update steps the current
 * entry and moves on when its state says it is done, while the hanging parts are stepped
 * alongside. The calls must come in that order, as each uses what the one before stored.
 */
#include "tools/content/tree/DynamicTreeTrunk.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

using engine::Mathf;
using engine::Vector3;

void DynamicTreeTrunk::Init() {
    mPieceHeight = mPieceCount > 0 ? mGrowHeight / static_cast<float>(mPieceCount) : 0.0f;
    mPieceList.clear();
    mSwitchList.clear();
    mRunPieceList.clear();
    mThunkList.clear();
    mRunTreePiece = nullptr;
    // The order matters: joints are measured from finished pieces and move their start points, and
    // the run list needs both lists complete.
    CreateLogicData();
    CreateLogicDataPieceSwitch();
    for (std::size_t k = 0; k < mPieceList.size(); ++k) {
        mRunPieceList.push_back(mSwitchList[k].get());
        mRunPieceList.push_back(mPieceList[k].get());
    }
    // The layer count is what ends the recursion of branches building branches.
    if (mGrownInheritLayer > 0) CreateBranch_Single_Turn();
    CreateBranch_Thorn();
    mState = 0;
}

void DynamicTreeTrunk::CreateLogicData() {
    const int n = mPieceCount;
    for (int k = 0; k < n; ++k) {
        auto piece = std::make_unique<DynamicTreePiece>();
        const DynamicTreePiece* last = k > 0 ? mPieceList.back().get() : nullptr;
        piece->mID = k;
        piece->mGrowTime = mGrowTime / static_cast<float>(n);
        piece->mLogicHeight = mGrowHeight / static_cast<float>(n);
        piece->mRootBeginWidth = last ? last->mRootEndWidth : mRootWidth;
        // The width falls evenly from root to top. Root width 100, decay 0.2 and 5 pieces give end
        // widths of 84, 68, 52, 36 and 20. The floor of 0 keeps a negative decay from turning the
        // strip inside out.
        piece->mRootEndWidth =
            std::max(0.0f, Mathf::Lerp(mRootWidth, mRootWidth * mWidthDecay,
                                       static_cast<float>(k + 1) / static_cast<float>(n)));
        piece->mRootStartPoint = last ? last->mTargetPoint : mGrowPos;
        piece->mThunkGrowDirect = mGrowDirect;
        piece->mUVHeight = mUVHeight;
        piece->mUVWidth = mUVWidth;
        piece->mRenderData = mRenderData;
        piece->mTrunkParent = this;
        CreateRandomDir(*piece);
        piece->Init();
        mPieceList.push_back(std::move(piece));
    }
}

void DynamicTreeTrunk::CreateRandomDir(DynamicTreePiece& _piece) {
    // The sway pulls back towards the trunk's axis by half the offset the piece starts at.
    const TreeFrame frame = Frame();
    const Vector3 p = frame.ToLocal(_piece.mRootStartPoint);
    // This is the target's position across the trunk, not a step from the start. With a swing
    // range of 250, a start at 0 gives -125 to 125 and a start at 100 gives -175 to 75, so the
    // sway stays within 250 of the axis however many pieces follow.
    const float x =
        engine::Random::Range(-0.5f * mSwingRange - 0.5f * p.x, 0.5f * mSwingRange - 0.5f * p.x);
    _piece.mTargetPoint = frame.ToWorld(Vector3(x, p.y + _piece.mLogicHeight, 0.0f));
}

void DynamicTreeTrunk::CreateLogicDataPieceSwitch() {
    for (std::size_t k = 0; k < mPieceList.size(); ++k) {
        DynamicTreePiece& piece = *mPieceList[k];
        auto joint = std::make_unique<DynamicTreePieceSwitch>();
        joint->mID = static_cast<int>(k);
        joint->mThunkGrowDirect = mGrowDirect;
        joint->mUVHeight = mUVHeight;
        joint->mUVWidth = mUVWidth;
        joint->mRenderData = mRenderData;
        joint->mTrunkParent = this;
        joint->mSwitchWidth = piece.mRootBeginWidth;
        CreateSwitchData(k > 0 ? mPieceList[k - 1].get() : nullptr, piece, *joint);
        // The joint takes its share of the piece's height, and as much of its grow time.
        const float share =
            piece.mLogicHeight != 0.0f ? joint->mLogicHeight / piece.mLogicHeight : 0.0f;
        // A joint 10 high in a piece of 40 high and 1 second has a share of 0.25: it gets 0.25
        // seconds and leaves the piece 0.75 seconds and a height of 30. The sum is unchanged, so
        // the trunk still takes its own grow time.
        joint->mGrowTime = piece.mGrowTime * share;
        piece.mGrowTime *= 1.0f - share;
        piece.mLogicHeight *= 1.0f - share;
        mSwitchList.push_back(std::move(joint));
    }
}

void DynamicTreeTrunk::CreateSwitchData(DynamicTreePiece* last, DynamicTreePiece& now,
                                        DynamicTreePieceSwitch& joint) {
    // The previous piece already starts at its own joint's target, so this is its final direction.
    joint.mPreDirect = last ? last->Direction() : mGrowDirect;
    joint.mTargetDirect = now.Direction();
    const Vector3 s1 = TreeFrame::Side(joint.mPreDirect);
    const Vector3 s2 = TreeFrame::Side(joint.mTargetDirect);
    const float f = now.mRootBeginWidth * 0.5f;
    const Vector3 p = now.mRootStartPoint;
    const TreeFrame frame = Frame();
    // Points a and b are the old and new edges on side one, c and d those on side two; the side
    // whose new edge would dip below the old one is the hinge. Going up at (0, 0) with width 20
    // and turning to (0.6, 0.8), c is (10, 0) and d is (8, -6), so side two is the hinge, the
    // target is (2, 6) and the joint's height is 6.
    const Vector3 a = frame.ToLocal(p - s1 * f);
    const Vector3 b = frame.ToLocal(p - s2 * f);
    const Vector3 c = frame.ToLocal(p + s1 * f);
    const Vector3 d = frame.ToLocal(p + s2 * f);
    const Vector3 s2Local = frame.TurnIn(s2);
    // The new strip's edge on the hinge's side starts where the old one ended.
    if (a.y > b.y) {
        joint.mAchorSide = 1;
        const Vector3 target = a + s2Local * f;
        joint.mLogicHeight = target.y - a.y;
        joint.mTargetPoint = frame.ToWorld(target);
    } else if (c.y > d.y) {
        joint.mAchorSide = 2;
        const Vector3 target = c - s2Local * f;
        joint.mLogicHeight = target.y - a.y;
        joint.mTargetPoint = frame.ToWorld(target);
    } else {
        joint.mAchorSide = 0;
        joint.mLogicHeight = 0.0f;
        joint.mTargetPoint = now.mTargetPoint;
    }
    // The joint must copy the piece's start before the next line moves it.
    joint.mRootStartPoint = now.mRootStartPoint;
    now.mRootStartPoint = joint.mTargetPoint;
}

void DynamicTreeTrunk::CreateMesh(DynameicDataCreater& buffer) {
    mThunkMeshData = ThunkMeshData();
    mThunkMeshData.mVecticeBegin = buffer.vertexCount();
    mThunkMeshData.mTrianglesBegin = static_cast<int>(buffer.mTriangles.size());
    mVecticeOneIndex = buffer.AddVertex({0.0f, 0.0f});
    mVecticeTwoIndex = buffer.AddVertex({1.0f, 0.0f});
    // Run order is required, since each pair is joined to the pair before it. A trunk of 5 pieces
    // takes 2 + 10 × 2 = 22 vertices before anything that hangs on it.
    for (DynamicTreePieceBase* entry : mRunPieceList) entry->CreateMesh(buffer, mThunkMeshData);
    for (const auto& hanging : mThunkList) hanging->CreateMesh(buffer);
}

void DynamicTreeTrunk::StartSetBasePoint() {
    const Vector3 half = TreeFrame::Side(mGrowDirect) * (mRootWidth * 0.5f);
    const auto place = [this](int index, Vector3 point) {
        mRenderData->mVertices[static_cast<std::size_t>(index)] =
            Vector3(point.x, point.y, Depth());
    };
    place(mVecticeOneIndex, mGrowPos - half);
    place(mVecticeTwoIndex, mGrowPos + half);
    // Entries still waiting lie collapsed on the base instead of stretching the strip to the
    // origin.
    for (DynamicTreePieceBase* entry : mRunPieceList) entry->SetVeciceToPoint(mGrowPos);
}

void DynamicTreeTrunk::Start() {
    if (mRunPieceList.empty()) {
        engine::Debug::LogError("DynamicTreeTrunk: no pieces to grow; not started");
        return;
    }
    mState = 1;
    // The strip is gathered on its base first, so that a first joint done at once (no turn)
    // keeps the edges it places.
    StartSetBasePoint();
    mRunTreePiece = mRunPieceList.front();
    mRunTreePiece->Start();
}

void DynamicTreeTrunk::ReverseStart() {
    mState = 2;
    const std::size_t at = mPieceList.size();
    if (at == 0) return;
    mRunTreePiece = mRunPieceList[at - 1];
    mRunTreePiece->ReverseStart();
}

bool DynamicTreeTrunk::Update() {
    // Nothing to grow (unplaced, or no pieces) counts as finished.
    if (!placed() || mRunPieceList.empty()) return true;
    if (mState == 0) return false;
    if (mRunTreePiece) mRunTreePiece->Update();
    // The entry's state is read rather than its Update result, which is still false in the frame
    // its tween ends; the next entry can so start in that same frame.
    if (mState == 1 && (!mRunTreePiece || mRunTreePiece->mState > 2)) {
        const auto waiting =
            std::find_if(mRunPieceList.begin(), mRunPieceList.end(),
                         [](const DynamicTreePieceBase* entry) { return entry->mState == 0; });
        mRunTreePiece = waiting != mRunPieceList.end() ? *waiting : nullptr;
        if (mRunTreePiece) mRunTreePiece->Start();
    }
    bool finished = mRunTreePiece == nullptr;
    // The call stands left of the && so that each hanging part is stepped even when the trunk
    // itself is not finished. One still waiting for its trigger returns false and keeps the trunk
    // unfinished.
    for (const auto& hanging : mThunkList) finished = hanging->Update() && finished;
    return finished;
}
