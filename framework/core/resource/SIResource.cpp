/*
 * Records what one stage has asked of the resource manager and routes the answers back. A request
 * stores its callback under the bundle name before calling the manager; the answer arrives through
 * ResourceLoadCompelete or LoadCompelete, which take the waiting callbacks out before running
 * them. Bundle releases spend stored clips one at a time, and Destory locks the interface for
 * good.
 */
#include "framework/core/resource/SIResource.h"

#include "framework/core/ex/Ex.h"

namespace {

constexpr const char* kInvalid = "Error!The Collection is invalid!";
constexpr const char* kDeletedTwice = "Error!The ResourceCollection aready deleted!";

}  // namespace

void SIResource::RequestResourceBundle(const std::string& bundleName,
                                       ResourceTableCallback onLoaded) {
    if (mIsLock || !mManager) {
        Ex::logError(kInvalid);
        return;
    }
    SIResourceSave* save = mResourceList.Find(bundleName);
    if (!save) {
        SIResourceSave made;
        made.mFileName = bundleName;
        made.mTabel = std::make_shared<ResourceTable>();
        made.mTabel->mFileName = bundleName;
        made.mTabel->mRegion = region();
        // Later requests for the name reuse this table, so their callbacks receive the same
        // object.
        save = &(mResourceList[bundleName] = std::move(made));
    }
    // Stored before the manager is called, because an answer given inside that call runs only the
    // callbacks already in this list.
    save->mCallBackList.push_back(std::move(onLoaded));
    const RefrenceClip clip{bundleName, region()};
    save->mClipList.push_back(clip);
    // The manager may answer at once (a bundle already loaded or failed).
    mManager->RequestResourceBundle(clip);
}

void SIResource::ReleaseResource(const std::string& bundleName) {
    if (mIsLock || !mManager) {
        Ex::logError(kInvalid);
        return;
    }
    SIResourceSave* save = mResourceList.Find(bundleName);
    if (!save) {
        Ex::logError("ReleseResource is Error! The " + bundleName + " is not exist!");
        return;
    }
    // The save outlives its last clip, which tells a spent name from one never asked: two requests
    // allow two releases, and a third ends here.
    if (save->mClipList.empty()) {
        Ex::logError("ReleseResource is Error! The " + bundleName + "  Refrence is 0!");
        return;
    }
    const RefrenceClip clip = save->mClipList.front();
    save->mClipList.erase(save->mClipList.begin());
    mManager->ReleaseResource(clip);
}

void SIResource::ResourceLoadCompelete(const ResourcePackage& package) {
    SIResourceSave* save = mResourceList.Find(package.mFileName);
    if (!save) {
        Ex::logError("Error! this is no ResourceTable!");
        return;
    }
    // A failed bundle answers too, with a table without an asset; its line was written where
    // the failure was found.
    const bool loaded =
        package.mProgress == enumResourceProgress::Complete && package.mResourceBundle;
    // The shared table is overwritten, so a failure also takes the asset from anyone who kept the
    // table from an earlier answer.
    save->mTabel->mResource = loaded ? package.mResourceBundle->mOriginalResource : nullptr;
    // Held here because a callback may destroy the interface and the save with it; save is not
    // touched once the callbacks start.
    const std::shared_ptr<ResourceTable> table = save->mTabel;
    // Moved out first: a callback may request or release again.
    const std::vector<ResourceTableCallback> callbacks = std::move(save->mCallBackList);
    save->mCallBackList.clear();
    for (const ResourceTableCallback& callback : callbacks)
        if (callback) callback(table);
}

void SIResource::ClearAllReource() {
    for (auto& [name, save] : mResourceList) {
        save.mCallBackList.clear();
        save.mClipList.clear();
        // Empties the table itself, so whoever still holds it loses the asset too.
        save.mTabel->Release();
    }
    mResourceList.clear();
}

void SIResource::Destory() {
    if (mIsLock) {
        Ex::logError(kDeletedTwice);
        return;
    }
    // Set first, so that a request or release arriving during the steps below is refused.
    mIsLock = true;
    // Clips go without a ReleaseResource each; the manager is told once for the whole region,
    // which is why mManager is cleared last.
    ClearAllReource();
    if (mManager) mManager->ReleaseRegionResource(*this);
    SIResourceBase::Destory();
    mManager = nullptr;
}

void SIResourceBinary::RequestBinaryFile(const std::string& bundleName,
                                         ResourceFileCallback onLoaded) {
    if (mIsLock || !mManager) {
        Ex::logError(kInvalid);
        return;
    }
    if (mResourceList.Contains(bundleName)) {
        Ex::logError("The ResourceData is exiest!");
        return;
    }
    // Saved before the manager is asked, since LoadCompelete ignores a file whose name has no
    // save.
    mResourceList.InsertOrAssign(bundleName, SIResourceBinarySave{bundleName, std::move(onLoaded)});
    mManager->RequestBinaryFile(bundleName);
}

void SIResourceBinary::LoadCompelete(const std::shared_ptr<ResourceFile>& file) {
    SIResourceBinarySave* save = mResourceList.Find(file->mFileName);
    if (!save) return;
    // A failed read answers too (with the file in Error), so that the name can be asked again.
    const ResourceFileCallback callback = std::move(save->mCallBack);
    // Erasing destroys the save, so the callback was moved out before; erasing ahead of the call
    // lets it request the same name from inside.
    mResourceList.Erase(file->mFileName);
    if (callback) callback(file);
}

void SIResourceBinary::Destory() {
    if (mIsLock) {
        Ex::logError(kDeletedTwice);
        return;
    }
    mIsLock = true;
    SIResourceBase::Destory();
    mManager = nullptr;
}
