/*
 * Tracks which load batches a stage still holds: a batch joins the list once the loader returns it
 * and leaves on release, and teardown hands the remaining ones back to the loader.
 */
#include "framework/core/resource/SIResourceLocal.h"

#include <algorithm>

std::shared_ptr<ResourceLocalRequest> SIResourceLocal::LoadRes(const ResourceLocalFiles& files,
                                                               ResourceLocalCallback callback) {
    if (!mLoader) return nullptr;
    std::shared_ptr<ResourceLocalRequest> batch =
        mLoader->LoadResCollect(files, std::move(callback));
    if (batch) mResList.push_back(batch);
    return batch;
}

void SIResourceLocal::DeleteRes(const std::shared_ptr<ResourceLocalRequest>& batch) {
    std::erase(mResList, batch);
    if (mLoader) mLoader->DeleteRes(batch);
}

void SIResourceLocal::Destory() {
    ServiceInterfaceBase::Destory();
    // The member list is emptied first, so the loop walks a local vector that no change to
    // mResList can disturb.
    std::vector<std::shared_ptr<ResourceLocalRequest>> held = std::move(mResList);
    mResList.clear();
    if (mLoader) {
        for (const std::shared_ptr<ResourceLocalRequest>& batch : held) mLoader->DeleteRes(batch);
    }
    mLoader.reset();
}
