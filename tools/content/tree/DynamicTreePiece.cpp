/*
 * Grows one straight piece by moving its two tip vertices along a tween. Start arms the tween,
 * each Update sets the width and advances it, and TweenCallBack places the vertices. State 0 is
 * waiting, and above 2 is finished; Update returns true only from the frame after the one that
 * finishes.
 */
#include "tools/content/tree/DynamicTreePiece.h"

#include "engine/math/Mathf.h"
#include "tools/content/tree/DynameicDataCreater.h"
#include "tools/content/tree/TreeFrame.h"

using engine::Vector3;

void DynamicTreePiece::Start() {
    mState = 1;
    const Event_Vector3Tween callback = [this](Vector3 value, bool done) {
        TweenCallBack(value, done);
    };
    mVectorTween.Start(mRootStartPoint, mTargetPoint, mGrowTime, callback, EaseType::linear);
    mDirect = Direction();
    mRunTime = 0.0f;
    mGrowthCycle = 0.0f;
}

void DynamicTreePiece::CreateMesh(DynameicDataCreater& buffer, ThunkMeshData& data) {
    mVecticeOneIndex = AppendPair(buffer, data);
    mVecticeTwoIndex = mVecticeOneIndex + 1;
}

bool DynamicTreePiece::Update() {
    if (mState == 0) return false;
    if (mState > 2) return true;
    mGrowthCycle = Advance(mRunTime);
    // Set before the tween advances because TweenCallBack reads it. A width of 92 is stored as 46,
    // the offset to each side.
    mRunWidth = engine::Mathf::Lerp(mRootBeginWidth, mRootEndWidth, mGrowthCycle) * 0.5f;
    mVectorTween.Update();
    FireTriggers(mGrowthCycle);
    return false;
}

void DynamicTreePiece::SetVeciceToPoint(Vector3 point) {
    PutPair(mVecticeOneIndex, mVecticeTwoIndex, point);
}

void DynamicTreePiece::TweenCallBack(Vector3 _value, bool isDone) {
    const Vector3 side = TreeFrame::Side(mDirect);
    PlaceVertex(mVecticeOneIndex, _value - side * mRunWidth);
    PlaceVertex(mVecticeTwoIndex, _value + side * mRunWidth);
    if (isDone) FinishTween();
}
