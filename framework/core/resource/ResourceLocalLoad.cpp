/*
 * Turns a list of files into a batch, polls it and reports it when its files are finished.
 * LoadResCollect takes each path's load from mResourceDic or starts it, Update moves finished
 * batches from mRequestListLoad to mRequestListComplete and then calls them back, and DeleteRes
 * gives the counts back. The dictionary is the state the batches share: its mCount must rise by
 * one for each file kept in a batch's mFileList and fall by one for each when that batch is
 * released.
 */
#include "framework/core/resource/ResourceLocalLoad.h"

#include "engine/log/Debug.h"

namespace {

bool IsBadText(const std::string& text) {
    return text.empty() || text.find("\r\n") != std::string::npos;
}

}  // namespace

ResourceLocalLoad::ResourceLocalLoad(std::shared_ptr<LocalLoadSource> source)
    : mSource(std::move(source)) {}

// An empty list returns null and never calls back. A batch whose files were all skipped is still
// returned, with an empty mFileList, and completes at the next Update.
std::shared_ptr<ResourceLocalRequest> ResourceLocalLoad::LoadResCollect(
    const ResourceLocalFiles& files, ResourceLocalCallback callback) {
    if (files.empty()) {
        engine::Debug::LogError("资源请求列表为空。资源请求项必须要有值.");
        return nullptr;
    }
    auto batch = std::make_shared<ResourceLocalRequest>();
    for (const std::shared_ptr<ResourceLocalFile>& file : files) {
        if (IsBadText(file->mFileName)) {
            engine::Debug::LogError("The Resource : " + file->mFileName + " mFileName is Error!");
            continue;
        }
        if (IsBadText(file->mPath)) {
            engine::Debug::LogError("The Resource : " + file->mFileName + " Path is Error!");
            continue;
        }
        LocalFileSave* entry = mResourceDic.Find(file->mPath);
        if (entry) {
            // Two batches naming one path start it once and bring mCount to 2; the first DeleteRes
            // leaves 1 and the load stays, the second reaches 0 and drops the entry.
            ++entry->mCount;
        } else {
            entry = &mResourceDic[file->mPath];
            entry->mCount = 1;
            // Without a source the file has no load, so it counts as finished with no asset.
            if (mSource) entry->mFile = mSource->StartLoad(file->mPath);
        }
        file->mRequest = entry->mFile;
        // Only the files counted here are the batch's, so releasing it lowers no other
        // batch's counts.
        batch->mFileList.push_back(file);
    }
    batch->mProgress = enumResourceFileProgress::Loading;
    batch->loadedCallback = std::move(callback);
    mRequestListLoad.push_back(batch);
    return batch;
}

void ResourceLocalLoad::Update() {
    CheckForProgress();
    CheckComplete();
}

void ResourceLocalLoad::CheckForProgress() {
    for (std::size_t i = 0; i < mRequestListLoad.size();) {
        if (!CheckRequestFileDone(*mRequestListLoad[i])) {
            ++i;
            continue;
        }
        mRequestListComplete.push_back(std::move(mRequestListLoad[i]));
        mRequestListLoad.erase(mRequestListLoad.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ResourceLocalLoad::CheckComplete() {
    // Callbacks may start new batches; those wait for the next poll.
    std::vector<std::shared_ptr<ResourceLocalRequest>> complete = std::move(mRequestListComplete);
    mRequestListComplete.clear();
    for (const std::shared_ptr<ResourceLocalRequest>& batch : complete) {
        if (batch->loadedCallback) batch->loadedCallback(batch);
    }
}

bool ResourceLocalLoad::CheckRequestFileDone(ResourceLocalRequest& batch) {
    if (batch.mProgress != enumResourceFileProgress::Loading) {
        engine::Debug::LogError("资源读取错误!");
        return false;
    }
    for (const std::shared_ptr<ResourceLocalFile>& file : batch.mFileList) {
        const std::shared_ptr<LocalLoadHandle>& load = file->mRequest;
        if (load && !(load->isDone() && load->progress() >= 1.0f)) return false;
    }
    batch.mProgress = enumResourceFileProgress::Complete;
    return true;
}

// Call it once per batch: mFileList is kept, so a second call would lower the counts again, even
// those owed to other batches.
void ResourceLocalLoad::DeleteRes(const std::shared_ptr<ResourceLocalRequest>& batch) {
    if (!batch) return;
    // A released batch never calls back: its owner may be gone.
    std::erase(mRequestListLoad, batch);
    std::erase(mRequestListComplete, batch);
    for (const std::shared_ptr<ResourceLocalFile>& file : batch->mFileList) {
        LocalFileSave* entry = mResourceDic.Find(file->mPath);
        if (!entry) continue;
        // Erasing drops the loader's share of the handle; file->mRequest keeps its own until the
        // file object lets go.
        if (--entry->mCount <= 0) mResourceDic.Erase(file->mPath);
    }
    if (mSource) mSource->UnloadUnusedAssets();
}

int ResourceLocalLoad::UseCount(const std::string& path) const {
    // Find adds no entry for an unknown path, as operator[] would.
    const LocalFileSave* entry = mResourceDic.Find(path);
    return entry ? entry->mCount : 0;
}
