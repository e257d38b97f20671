/*
 * Grows a single triangle by moving only its top. CreateMesh reserves the three vertices, Start
 * places them and launches the tween, and Update advances it until the callback sets a state above
 * 2. Start needs the indices from CreateMesh and the position, direction and target set by the
 * parent.
 */
#include "tools/content/tree/DynamicTreeTrunkThorn.h"

#include <algorithm>

#include "framework/core/timer/TimeMgr.h"
#include "tools/content/tree/DynameicDataCreater.h"

using engine::Vector3;

namespace {

const engine::Color kTopColor(0.35f, 0.35f, 0.35f, 1.0f);

}  // namespace

void DynamicTreeTrunkThorn::Start() {
    mState = 1;
    const Vector3 half = TreeFrame::Side(mGrowDirect) * (mRootWidth * 0.5f);
    PlaceVertex(mVecticeOneIndex, mGrowPos - half);
    PlaceVertex(mVecticeTwoIndex, mGrowPos + half);
    // The top begins in the middle of the base, so the triangle starts flat and opens as the tween
    // runs.
    PlaceVertex(mVecticeTopIndex, mGrowPos);
    const Event_Vector3Tween callback = [this](Vector3 value, bool done) {
        TweenCallBack(value, done);
    };
    mVectorTween.Start(mGrowPos, mTargetPos, mGrowTime, callback, EaseType::linear);
    mRunTime = 0.0f;
    mGrowthCycle = 0.0f;
}

void DynamicTreeTrunkThorn::CreateMesh(DynameicDataCreater& buffer) {
    const int m = buffer.vertexCount();
    mVecticeOneIndex = buffer.AddVertex({0.0f, 0.0f});
    mVecticeTwoIndex = buffer.AddVertex({1.0f, 0.0f});
    mVecticeTopIndex = buffer.AddVertex({0.5f, 0.5f}, kTopColor);
    buffer.mTriangles.insert(buffer.mTriangles.end(), {m, m + 2, m + 1});
}

bool DynamicTreeTrunkThorn::Update() {
    if (!placed()) return true;
    if (mState == 0) return false;
    if (mState > 2) return true;
    mRunTime += TimeMgr::deltaTime();
    // Without a grow time the cycle counts as complete, which also avoids dividing by zero.
    mGrowthCycle = mGrowTime > 0.0f ? std::min(mRunTime / mGrowTime, 1.0f) : 1.0f;
    mVectorTween.Update();
    return false;
}

void DynamicTreeTrunkThorn::TweenCallBack(Vector3 _value, bool isDone) {
    PlaceVertex(mVecticeTopIndex, _value);
    // The UVs of all three follow the thorn's own frame.
    const TreeFrame frame = Frame();
    // Start sets positions only, so the base vertices get their UVs here as well. With root width
    // 20 and UV width 50, they lie at -0.2 and 0.2 across.
    for (const int index : {mVecticeOneIndex, mVecticeTwoIndex, mVecticeTopIndex}) {
        const auto at = static_cast<std::size_t>(index);
        mRenderData->mUVs[at] = frame.UV(mRenderData->mVertices[at], mUVWidth, mUVHeight);
    }
    if (isDone) {
        // State 1 becomes 3, which the second test does not match, so only one change happens.
        if (mState == 1) mState = 3;
        if (mState == 2) mState = 4;
    }
}

void DynamicTreeTrunkThorn::PlaceVertex(int index, Vector3 point) const {
    mRenderData->mVertices[static_cast<std::size_t>(index)] = Vector3(point.x, point.y, Depth());
}
