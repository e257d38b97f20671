/*
 * Carries out the ready-made steps. The Start overrides set the Start phase themselves because
 * they replace the base version, while ThreadSyncLock keeps the base Start and counts arrivals in
 * StartFill.
 */
#include "framework/core/pipe/ThreadSteps.h"

#include <algorithm>

#include "framework/core/ex/Ex.h"

void ThreadEmpty::Start() {
    mGeneralPhase = eGeneralPhase::Start;
    End();
}

void ThreadSingleMethod::Start() {
    mGeneralPhase = eGeneralPhase::Start;
    if (mStart) mStart();
}

void ThreadExtendMethod::Start() {
    mGeneralPhase = eGeneralPhase::Start;
    if (mStart) mStart();
}

void ThreadExtendMethod::Update() {
    if (!mUpdate || mUpdate()) End();
}

void ThreadSyncLock::AddThreadIndex(int y) {
    if (std::find(mThreadIndex.begin(), mThreadIndex.end(), y) != mThreadIndex.end()) {
        Ex::logError("Error! The Thread Index is Repetition");
        return;
    }
    mThreadIndex.push_back(y);
}

void ThreadSyncLock::StartFill(PHElementContainer& element) {
    if (auto lane = std::find(mThreadIndex.begin(), mThreadIndex.end(), element.y);
        lane != mThreadIndex.end()) {
        mThreadIndex.erase(lane);
    }
    // With lanes 0 and 1 listed, the first arrival leaves one entry and the barrier stays in
    // Start; the second empties the list.
    if (mThreadIndex.empty()) End();
}
