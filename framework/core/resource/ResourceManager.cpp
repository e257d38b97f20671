/*
 * Stands between the stages' collections and the bundle pool: it keeps one ResourcePackage per
 * bundle name, so several stages share a load, and tells the waiting stages when it ends.
 * RequestResourceBundle adds a stage's clip, the pool's callback LoadBundleCompelete sets the
 * result, and ReleaseResource or ReleaseRegionResource takes clips away. Releasing unloads nothing
 * at once: packages without main clips wait in mDeleteResourceList for ResourceReleasePoll, so a
 * request made in between keeps the bundle. Update must run every frame to drive the file reads,
 * the bundles and the poll.
 */
#include "framework/core/resource/ResourceManager.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "framework/core/ex/Ex.h"
#include "framework/core/resource/SIResource.h"

ResourceManager::ResourceManager()
    : mBundleLoader(std::make_unique<ResourceBundlePool>(mFileLoad)) {
    // This callback and the tick's below capture this, so the manager must stay at one address
    // while they can run.
    mBundleLoader->Init(
        [this](const std::shared_ptr<ResourceBundle>& bundle) { LoadBundleCompelete(bundle); });
    mTimeTick.Init(
        kReleasePollSeconds, [this](TimeTick&) { ResourceReleasePoll(); }, -1, true);
    mTimeTick.Start();
}

ResourceManager::~ResourceManager() {
    mTimeTick.Destory();
}

void ResourceManager::Update() {
    // Files go first: a read that finishes here reaches its callback before the pool's step, which
    // can go on with it in the same frame.
    mFileLoad.CheckForStartLoad();
    mFileLoad.CheckForProgress();
    mBundleLoader->UpdateLoad();
    // Unscaled time of the engine's frame: the poll runs whatever the time scale.
    mTimeTick.Update(engine::Time::unscaledDeltaTime());
}

std::shared_ptr<ResourcePackage> ResourceManager::Package(const std::string& name) const {
    const std::shared_ptr<ResourcePackage>* package = mResourceList.Find(name);
    return package ? *package : nullptr;
}

void ResourceManager::RequestResourceBundle(const RefrenceClip& clip) {
    std::shared_ptr<ResourcePackage> package = Package(clip.mName);
    if (!package) {
        package = std::make_shared<ResourcePackage>();
        package->mProgress = enumResourceProgress::Loading;
        package->mFileName = clip.mName;
        // Stored first: a bundle that failed before comes back inside the request.
        mResourceList.InsertOrAssign(clip.mName, package);
        package->mResourceBundle = mBundleLoader->RequestResourceBundle(clip.mName, clip);
        if (package->mResourceBundle) {
            // Still Loading means the stage must wait for the callback. Otherwise the callback
            // already ran inside the request, with mCollectionList still empty, so this clip is
            // answered here.
            if (package->mProgress == enumResourceProgress::Loading)
                AddClip(clip, *package);
            else
                LoadBundleCompeleteCollection(clip);
            return;
        }
        // Refused by the pool (a name it holds only as a dependency): the request fails.
        package->mProgress = enumResourceProgress::Error;
        // Erased before the stage is told, so a request made from that call starts afresh.
        mResourceList.Erase(clip.mName);
        if (SIResource* si = GetSIResource(clip.mType).get()) si->ResourceLoadCompelete(*package);
        return;
    }
    switch (package->mProgress) {
        // The pool is not asked again for a finished bundle, so the clip is counted here; a later
        // release then has one to remove.
        case enumResourceProgress::Complete:
            package->mResourceBundle->mRefrence->AddMainRefrence(clip);
            LoadBundleCompeleteCollection(clip);
            return;
        case enumResourceProgress::Error:
            LoadBundleCompeleteCollection(clip);
            return;
        default:
            if (!mBundleLoader->RequestResourceBundle(clip.mName, clip)) return;
            AddClip(clip, *package);
            return;
    }
}

void ResourceManager::AddClip(const RefrenceClip& clip, ResourcePackage& package) {
    // One entry per region: a stage that asks twice during the load is told once, since
    // ResourceLoadCompelete reports the package and not the clip.
    const bool present = std::any_of(package.mCollectionList.begin(), package.mCollectionList.end(),
                                     [&](const RefrenceClip& c) { return c.mType == clip.mType; });
    if (!present) package.mCollectionList.push_back(clip);
}

void ResourceManager::LoadBundleCompeleteCollection(const RefrenceClip& clip) {
    const std::shared_ptr<ResourcePackage> package = Package(clip.mName);
    if (!package) {
        Ex::logError("Error!The ResourcePackage is Empty!");
        return;
    }
    // Only collections still in mCollectionList are found, so a stage released during the load
    // ends in the error line below.
    const std::shared_ptr<SIResource> si = GetSIResource(clip.mType);
    if (!si) {
        Ex::logError("Error!The ResourceCollection is Empty!");
        return;
    }
    si->ResourceLoadCompelete(*package);
}

void ResourceManager::LoadBundleCompelete(const std::shared_ptr<ResourceBundle>& bundle) {
    const std::shared_ptr<ResourcePackage> package = Package(bundle->mFileName);
    if (!package) {
        Ex::logError("Error!The ResourcePackage is Empty!");
        return;
    }
    // A failure wrote its line where it was found.
    package->mProgress = bundle->mProgress == enumResourceFileProgress::Complete
                             ? enumResourceProgress::Complete
                             : enumResourceProgress::Error;
    // Progress is set and the list taken out before the calls, so a stage that requests this
    // bundle again from inside one is answered at once and does not change the list being walked.
    const std::vector<RefrenceClip> waiting = std::move(package->mCollectionList);
    package->mCollectionList.clear();
    for (const RefrenceClip& clip : waiting) LoadBundleCompeleteCollection(clip);
    if (package->mProgress == enumResourceProgress::Error) {
        bundle->mRefrence->Clear();
        QueueForRelease(package);
    }
}

void ResourceManager::QueueForRelease(const std::shared_ptr<ResourcePackage>& package) {
    if (std::find(mDeleteResourceList.begin(), mDeleteResourceList.end(), package) ==
        mDeleteResourceList.end())
        mDeleteResourceList.push_back(package);
}

void ResourceManager::ReleaseResource(const RefrenceClip& clip) {
    const std::shared_ptr<ResourcePackage> package = Package(clip.mName);
    if (!package) {
        Ex::logError("The Resource :" + clip.mName + " is Not exist,Can,t delete it.");
        return;
    }
    ResourceRefrence& refs = *package->mResourceBundle->mRefrence;
    refs.ReleaseMainRefrence(clip);
    if (refs.mainCount() == 0) QueueForRelease(package);
}

void ResourceManager::ReleaseRegionResource(SIResource& si) {
    const std::string region = si.region();
    const auto live = std::find_if(mCollectionList.begin(), mCollectionList.end(),
                                   [&](const auto& c) { return c.get() == &si; });
    if (live == mCollectionList.end()) {
        Ex::logError("Error! The Deleted ResourceCollection is not exist!");
    } else {
        // Kept alive after its stage leaves, so NoticeCollectionDelete can still reach it when the
        // poll unloads a bundle.
        mDeleteCollectionList.push_back(*live);
        mCollectionList.erase(live);
    }
    std::vector<std::shared_ptr<ResourcePackage>> packages;
    // Copied, so that a change to mResourceList during the calls below cannot disturb the walk.
    for (const auto& [name, package] : mResourceList) packages.push_back(package);
    for (const std::shared_ptr<ResourcePackage>& package : packages) {
        ResourceRefrence& refs = *package->mResourceBundle->mRefrence;
        if (refs.mainCount() == 0) continue;  // nothing of this region to drop
        refs.ReleaseRegionRefrence(region);
        if (refs.mainCount() > 0)
            si.DeleteResource(package->mFileName);
        else
            QueueForRelease(package);
    }
}

void ResourceManager::NoticeCollectionDelete(const ResourcePackage& package) {
    for (const auto& si : mDeleteCollectionList) si->DeleteResource(package.mFileName);
    for (const auto& si : mCollectionList) si->DeleteResource(package.mFileName);
}

void ResourceManager::ResourceReleasePoll() {
    for (std::size_t i = 0; i < mDeleteResourceList.size(); ++i) {
        const std::shared_ptr<ResourcePackage> package = mDeleteResourceList[i];
        if (package->mProgress != enumResourceProgress::Complete) continue;
        const ResourceBundle& bundle = *package->mResourceBundle;
        // The cast keeps the comparison signed: mSubResourceCount starts at -1, which against an
        // unsigned size would become the largest value and pass the >= test.
        const int subs = static_cast<int>(bundle.mSubList.size());
        if (bundle.mSubResourceCount == 0 || bundle.mSubResourceCount >= subs) {
            // The count is read again because a stage may have asked since: a release takes it
            // from 1 to 0 and queues the package, a new request brings it back to 1, and the poll
            // then only drops the queue entry.
            if (bundle.mRefrence->mainCount() == 0) {
                NoticeCollectionDelete(*package);
                mBundleLoader->ReleseResourceBundle(package->mFileName);
                mResourceList.Erase(package->mFileName);
            }
        }
        mDeleteResourceList.erase(mDeleteResourceList.begin() + static_cast<std::ptrdiff_t>(i));
        // At i = 0 this wraps to the largest size_t, and the loop's ++i brings it back to 0, where
        // the next entry now stands.
        --i;
    }
    std::erase_if(mDeleteCollectionList, [](const auto& si) { return si->resourceCount() < 1; });
    engine::Resources::UnloadUnusedAssets();
}

std::shared_ptr<SIResource> ResourceManager::GetSIResource(const std::string& region) const {
    // Should two collections share a region, the one added first is found.
    for (const auto& si : mCollectionList)
        if (si->region() == region) return si;
    return nullptr;
}

void ResourceManager::AddSiResource(const std::shared_ptr<SIResource>& si) {
    si->Init(this);
    mCollectionList.push_back(si);
}

void ResourceManager::RequestBinaryFile(const std::string& name) {
    mFileLoad.RequestResourceFile(
        name, [this](const std::shared_ptr<ResourceFile>& file) { BinaryFileLoadCompelete(file); });
}

void ResourceManager::BinaryFileLoadCompelete(const std::shared_ptr<ResourceFile>& file) {
    // The file is dropped when no collection has been made through GetSIResourceBinary.
    if (mResCollectData) mResCollectData->LoadCompelete(file);
}

// The stage counts only on the first call; later calls return the same collection, whatever stage
// they pass.
std::shared_ptr<SIResourceBinary> ResourceManager::GetSIResourceBinary(IServiceStage* stage) {
    if (!mResCollectData) {
        mResCollectData = std::make_shared<SIResourceBinary>(stage);
        mResCollectData->Init(this);
    }
    return mResCollectData;
}

void ResourceManager::Test_ShowInfo() const {
    for (const auto& [name, package] : mResourceList) Ex::logError("AllResource:" + name);
    for (const auto& si : mCollectionList) Ex::logError("AllCollection:" + si->region());
    for (const auto& package : mDeleteResourceList)
        Ex::logError("AllDeleteResource:" + package->mFileName);
    for (const auto& si : mDeleteCollectionList)
        Ex::logError("AllDeleteCollection:" + si->region());
}
