/*
 * Drives collections of loads from start to callback. LoadResCollect starts the request of each
 * valid entry at once and lists the collection; Update then polls the listed ones, and those found
 * finished get their callback within the same call. A collection and the package its callback
 * receives share one list and one name map, which both let go once the callback returns.
 */
#include "framework/core/resource/ResourcesLoadAsync.h"

#include <algorithm>
#include <exception>

#include "engine/assets/TemplateFile.h"
#include "framework/core/ex/Ex.h"

bool ResTable::isDone() const {
    if (mIsBinary) return mwww && mwww->isDone();
    return mRequest && mRequest->isDone();
}

float ResTable::progress() const {
    if (mIsBinary) return mwww ? mwww->progress() : 0.0f;
    return mRequest ? mRequest->progress() : 0.0f;
}

ResTablePtr ResPackage::GetResource(const std::string& name) const {
    const ResTablePtr* entry = mResDic ? mResDic->Find(name) : nullptr;
    if (!entry) {
        Ex::logError("获取资源:" + name + "失败!");
        return nullptr;
    }
    return *entry;
}

void ResPackage::Destory() {
    // Clearing empties the list and map for the collection too, since they are shared; reset then
    // drops this package's hold, after which entries() must not be called.
    if (mLoadList) mLoadList->clear();
    if (mResDic) mResDic->clear();
    mLoadList.reset();
    mResDic.reset();
}

void ResCollection::LoadRes(const ResTablePtr& entry) {
    if (!entry || entry->name.empty() || entry->mPath.empty()) {
        Ex::logError("资源请求字段不能为空.");
        return;
    }
    mLoadList->push_back(entry);
    if (!mResDic->Contains(entry->name)) mResDic->InsertOrAssign(entry->name, entry);
    // Duplicates count: the names "a", "a", "b" give a total of 3 though the map holds 2.
    mTotalProcess = static_cast<float>(mLoadList->size());
    if (entry->mIsBinary) {
        entry->mwww = engine::WebRequest::Get(entry->mPath);
    } else {
        const engine::AssetKind& kind = entry->mKind ? *entry->mKind : engine::TemplateFile::Kind();
        entry->mRequest = engine::ResourceRequest::Start(entry->mPath, kind);
    }
}

void ResCollection::Update() {
    if (mIsDone || !mLoadList) return;
    float sum = 0.0f;
    std::size_t done = 0;
    for (const ResTablePtr& entry : *mLoadList) {
        sum += entry->progress();
        if (entry->isDone()) ++done;
    }
    mNowProcess = sum;
    if (done < mLoadList->size()) return;
    // The sum has to reach the entry count: 1 + 1 + 0.5 falls short of 3. If every entry was
    // skipped, 0 <= 0 finishes the collection on its first update.
    if (mTotalProcess <= mNowProcess)
        mIsDone = true;
    else
        Ex::logError("资源读取统计出现错误.");
}

void ResCollection::EndCall() {
    if (!mCallBack) return;
    // Lives only for this call, so a callback that needs entries later must copy their pointers.
    ResPackage package(mLoadList, mResDic);
    // Moved out first: the callback runs once, whatever it does.
    const ResLoadCompleteCollection callback = std::move(mCallBack);
    try {
        callback(package);
    } catch (const std::exception& failure) {
        Ex::logError(std::string("资源回调出错! Message:") + failure.what());
    }
    Destory();
}

void ResCollection::Destory() {
    mLoadList.reset();
    mResDic.reset();
    mCallBack = nullptr;
}

std::shared_ptr<ResCollection> ResourcesLoadAsync::LoadResCollect(
    const std::vector<ResTablePtr>& list, ResLoadCompleteCollection callback) {
    if (list.empty()) {
        Ex::logError("资源请求项必须要有值.");
        return nullptr;
    }
    auto collection = std::make_shared<ResCollection>(std::move(callback));
    for (const ResTablePtr& entry : list) collection->LoadRes(entry);
    mCollectList.push_back(collection);
    return collection;
}

std::shared_ptr<ResCollection> ResourcesLoadAsync::LoadResCollect(
    const ResTablePtr& entry, ResLoadCompleteCollection callback) {
    auto collection = std::make_shared<ResCollection>(std::move(callback));
    // A rejected entry still leaves an empty collection, whose callback runs on the next Update
    // with nothing in the package.
    collection->LoadRes(entry);
    mCollectList.push_back(collection);
    return collection;
}

void ResourcesLoadAsync::Update() {
    UpdateResCollection();
    HandleResDone();
}

void ResourcesLoadAsync::UpdateResCollection() {
    for (std::size_t i = 0; i < mCollectList.size(); ++i) {
        const std::shared_ptr<ResCollection> collection = mCollectList[i];
        collection->Update();
        // Running this twice before HandleResDone queues a finished collection twice; the second
        // EndCall then finds no callback and returns.
        if (collection->isDone()) mCollectDeleteList.push_back(collection);
    }
}

void ResourcesLoadAsync::HandleResDone() {
    // Moved out first: a callback may start new collections.
    const auto done = std::move(mCollectDeleteList);
    mCollectDeleteList.clear();
    for (const std::shared_ptr<ResCollection>& collection : done) {
        // Taken off before the callback, so runningCount no longer includes it there.
        std::erase(mCollectList, collection);
        collection->EndCall();
    }
}
