/*
 * Turns the strip between two directions. Start launches a tween or, without a grow time, places
 * both edges and finishes at once; Update steps the clock, the tween and the triggers, and the
 * tween's callback moves the vertices. CreateMesh must run first, since placement uses the indices
 * it stores.
 */
#include "tools/content/tree/DynamicTreePieceSwitch.h"

#include "tools/content/tree/DynameicDataCreater.h"
#include "tools/content/tree/TreeFrame.h"

using engine::Vector3;

void DynamicTreePieceSwitch::ReverseStart() {
    // Without a grow time there is no tween to end state 2, so the joint goes straight to 4.
    mState = mGrowTime > 0.0f ? 2 : 4;
}

void DynamicTreePieceSwitch::Start() {
    mState = 1;
    if (mGrowTime > 0.0f) {
        const Event_Vector3Tween callback = [this](Vector3 value, bool done) {
            TweenCallBack(value, done);
        };
        mVectorTween.Start(mRootStartPoint, mTargetPoint, mGrowTime, callback, EaseType::linear);
        mRunTime = 0.0f;
        mGrowthCycle = 0.0f;
        return;
    }
    mState = 3;
    const Vector3 half = TreeFrame::Side(mPreDirect) * (mSwitchWidth * 0.5f);
    PlaceVertex(mVecticeOneIndex, mRootStartPoint - half);
    PlaceVertex(mVecticeTwoIndex, mRootStartPoint + half);
    mRunTime = mGrowTime;
    // A full cycle fires the triggers here, because Update returns early in state 3 and would
    // never reach them.
    mGrowthCycle = 1.0f;
    UpdateTrigger();
}

void DynamicTreePieceSwitch::CreateMesh(DynameicDataCreater& buffer, ThunkMeshData& data) {
    mVecticeOneIndex = AppendPair(buffer, data);
    mVecticeTwoIndex = mVecticeOneIndex + 1;
}

bool DynamicTreePieceSwitch::Update() {
    if (mState == 0) return false;
    if (mState > 2) return true;
    mGrowthCycle = Advance(mRunTime);
    mVectorTween.Update();
    UpdateTrigger();
    return false;
}

void DynamicTreePieceSwitch::SetVeciceToPoint(Vector3 point) {
    PutPair(mVecticeOneIndex, mVecticeTwoIndex, point);
}

void DynamicTreePieceSwitch::TweenCallBack(Vector3 _value, bool isDone) {
    const Vector3 half = TreeFrame::Side(mPreDirect) * (mSwitchWidth * 0.5f);
    // Going up from (0, 0) with width 10, side one is anchored at (-5, 0). The tip starts at (0,
    // 0), so side two starts at (5, 0), where the old edge ended, and turns without a jump.
    const auto swing = [&](Vector3 anchor) {
        return anchor + (_value - anchor).normalized() * mSwitchWidth;
    };
    const auto vertex = [this](int index) {
        return mRenderData->mVertices[static_cast<std::size_t>(index)];
    };
    Vector3 one = vertex(mVecticeOneIndex);
    Vector3 two = vertex(mVecticeTwoIndex);
    if (mAchorSide == 2) {
        two = mRootStartPoint + half;
        one = swing(two);
    } else if (mAchorSide == 1) {
        one = mRootStartPoint - half;
        two = swing(one);
    }
    PlaceVertex(mVecticeOneIndex, one);
    PlaceVertex(mVecticeTwoIndex, two);
    if (isDone) FinishTween();
}

void DynamicTreePieceSwitch::UpdateTrigger() {
    FireTriggers(mGrowthCycle);
}
