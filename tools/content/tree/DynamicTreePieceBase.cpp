/*
 * Shared steps of the growing pieces: adding a vertex pair, placing vertices, advancing time, and
 * starting what hangs on a piece. Vertices are written into the tree's common buffer through
 * stored indices.
 */
#include "tools/content/tree/DynamicTreePieceBase.h"

#include <algorithm>

#include "framework/core/timer/TimeMgr.h"
#include "tools/content/tree/DynameicDataCreater.h"
#include "tools/content/tree/DynamicTreeTrunk.h"

using engine::Vector3;

Vector3 DynamicTreePieceBase::Direction() const {
    const Vector3 direction = (mTargetPoint - mRootStartPoint).normalized();
    // Start and target can coincide, leaving no direction; the trunk's own growth direction then
    // stands in.
    if (direction != Vector3::zero) return direction;
    return mThunkGrowDirect.normalized();
}

int DynamicTreePieceBase::AppendPair(DynameicDataCreater& buffer, ThunkMeshData& data) const {
    const int m = buffer.vertexCount();
    buffer.AddVertex({0.0f, 0.0f});
    buffer.AddVertex({1.0f, 0.0f});
    // Joins the new pair to the pair just before it, which must already be in the buffer. With m =
    // 2 the triangles are 0, 2, 3 and 0, 3, 1.
    buffer.mTriangles.insert(buffer.mTriangles.end(), {m - 2, m, m + 1, m - 2, m + 1, m - 1});
    data.mVecticeNumber += 2;
    data.mTrianglesNumber += 6;
    return m;
}

void DynamicTreePieceBase::PutPair(int one, int two, Vector3 point) const {
    mRenderData->mVertices[static_cast<std::size_t>(one)] = point;
    mRenderData->mVertices[static_cast<std::size_t>(two)] = point;
}

void DynamicTreePieceBase::PlaceVertex(int index, Vector3 point) const {
    const auto at = static_cast<std::size_t>(index);
    const Vector3 vertex(point.x, point.y, mTrunkParent->Depth());
    mRenderData->mVertices[at] = vertex;
    mRenderData->mUVs[at] = mTrunkParent->Frame().UV(vertex, mUVWidth, mUVHeight);
}

float DynamicTreePieceBase::Advance(float& runTime) const {
    runTime += TimeMgr::deltaTime();
    // A piece without growth time is complete at once, which also avoids dividing by zero.
    if (mGrowTime <= 0.0f) return 1.0f;
    return std::min(runTime / mGrowTime, 1.0f);
}

void DynamicTreePieceBase::FireTriggers(float growthCycle) {
    for (DynamicPieceTrigger& trigger : mTriggerList) {
        if (trigger.mIsDone || trigger.mGrowthTime > growthCycle) continue;
        // Marked so that later frames do not start the same trunk again.
        trigger.mIsDone = true;
        trigger.mTrunkBase->Start();
    }
}

void DynamicTreePieceBase::FinishTween() {
    // State 1 ends as 3 and state 2 as 4; both count as finished in the pieces' Update.
    if (mState == 1) mState = 3;
    if (mState == 2) mState = 4;
}
