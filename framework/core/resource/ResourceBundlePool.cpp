/*
 * Loads asset bundles by name, along with the bundles they depend on and the texture bundles for
 * their materials, and frees held bundles once their counts drop to zero. UpdateLoad moves the
 * requests in mLoadList from Wait through file, archive, dependencies and main asset to
 * AllComplete, or to Error. mResourceList keeps the bundles by name, finished and failed ones
 * included. A child's request remembers its parents by name, and the child attaches itself to them
 * when it completes, which is what lets a waiting parent go on.
 */
#include "framework/core/resource/ResourceBundlePool.h"

#include <algorithm>

#include "engine/assets/TemplateFile.h"
#include "engine/assets/Texture2D.h"
#include "engine/reflect/Enums.h"
#include "engine/reflect/JsonReader.h"
#include "engine/render/Material.h"
#include "framework/core/ex/Ex.h"
#include "framework/core/save/JsonRW.h"

using Progress = enumResourceBundleProgress;
using FileProgress = enumResourceFileProgress;

namespace {

// The stamp of a bundle, or nullopt after its one error line.
std::optional<AssetbundleStamp> ReadStamp(const AssetBundle& bundle) {
    // A missing entry leaves json empty and so ends in the same error line as malformed text.
    const std::string* text = bundle.Entry(std::string(AssetbundleStamp::kAssetName) + ".json");
    std::optional<nlohmann::ordered_json> json;
    std::string error;
    if (text) json = JsonRW::Parse(*text, &error);
    AssetbundleStamp stamp;
    engine::JsonReadOptions options;
    // The reader stays quiet so that a bad stamp gives just the one line below.
    options.logErrors = false;
    if (!json || !engine::JsonReader::ReadInto(engine::ObjectView::Of(stamp), *json, options)) {
        Ex::logError("AssetbundleStamp is Error!!");
        return std::nullopt;
    }
    // Later code indexes the stamp's parallel lists and loads by its paths without checking again,
    // so a stamp must pass here before it is stored.
    if (auto fault = stamp.Check()) {
        Ex::logError("AssetbundleStamp of \"" + bundle.name() + "\" is refused: " + *fault);
        return std::nullopt;
    }
    return stamp;
}

template <typename List, typename T>
void EraseFirst(List& list, const T& item) {
    // An item that is not in the list is ignored, so callers need not check first.
    if (auto found = std::find(list.begin(), list.end(), item); found != list.end())
        list.erase(found);
}

// A bundle can be held in three ways at once: as a dependency, as a texture source and by main
// references. It may go only when all three counts are zero.
bool IsHeld(const ResourceBundle& bundle) {
    const ResourceRefrence& refs = *bundle.mRefrence;
    return refs.mDependCount > 0 || refs.mSubCount > 0 || refs.mainCount() > 0;
}

}  // namespace

// Removes one clip whose mType matches, not all of them: after two clips of the same mType were
// added, one release leaves one. False means nothing was removed; only an empty list writes a
// line.
bool ResourceRefrence::ReleaseMainRefrence(const RefrenceClip& clip) {
    if (mMainList.empty()) {
        Ex::logError("Error !The Resource refrence is None!");
        return false;
    }
    const auto found = std::find_if(mMainList.begin(), mMainList.end(),
                                    [&](const RefrenceClip& c) { return c.mType == clip.mType; });
    if (found == mMainList.end()) return false;
    mMainList.erase(found);
    return true;
}

void ResourceRefrence::ReleaseRegionRefrence(const std::string& region) {
    if (mMainList.empty()) {
        Ex::logError("Error !The Resource refrence is None!");
        return;
    }
    // Unlike ReleaseMainRefrence, this drops every clip of the region at once, and a region with
    // no clips passes silently.
    std::erase_if(mMainList, [&](const RefrenceClip& c) { return c.mType == region; });
}

void ResourceRefrence::Clear() {
    mDependCount = 0;
    mSubCount = 0;
    mMainList.clear();
    mType = enumRefrenceType::None;
}

void ResourceBundleRequest::Release() {
    mProgress = Progress::None;
    createRequest.reset();
    mBundleRequest.reset();
    mRootResource.reset();
    if (mFile) {
        // The file object is shared, so its bytes are cleared here to free the memory even if
        // something else still points to it.
        mFile->mData.clear();
        mFile->mDownLoader.reset();
        mFile->mProgress = FileProgress::None;
    }
    mFile.reset();
}

// Empties the bundle object itself, because others may still hold a pointer to it. Every asset
// loaded from its archive is freed, so the caller must have taken the bundle out of the pool's
// lists first, as Forget does.
void ResourceBundle::Relese() {
    mProgress = FileProgress::None;
    mAssetStamp.reset();
    if (mRequest) mRequest->Release();
    mRequest.reset();
    mOriginalResource = nullptr;
    // Replaced by a fresh record, not reset to null, because IsHeld and the release code
    // dereference mRefrence unchecked.
    mRefrence = std::make_unique<ResourceRefrence>();
    if (mAssetBundle) mAssetBundle->Unload();
    mAssetBundle.reset();
}

std::shared_ptr<ResourceBundle> ResourceBundlePool::Find(const std::string& bundleName) const {
    const BundlePtr* bundle = mResourceList.Find(bundleName);
    return bundle ? *bundle : nullptr;
}

// Registers the bundle under its name and queues its request; loading begins at the next
// CheckForStartLoad. The bundle owns the request, while the request only refers back weakly
// (mRootResource is locked before use), so the two do not keep each other alive. The new bundle
// has no holders yet: the caller adds the reference or count.
ResourceBundlePool::BundlePtr ResourceBundlePool::CreateNewResourceBundle(const std::string& name,
                                                                          enumRefrenceType type) {
    auto bundle = std::make_shared<ResourceBundle>();
    bundle->mProgress = FileProgress::Wait;
    bundle->mFileName = name;
    bundle->mRefrence->mType = type;
    auto request = std::make_shared<ResourceBundleRequest>();
    request->mProgress = Progress::Wait;
    request->mName = name;
    request->mRootResource = bundle;
    bundle->mRequest = request;
    mResourceList.InsertOrAssign(name, bundle);
    mLoadList.push_back(request);
    return bundle;
}

bool ResourceBundlePool::CheckRequestInList(const RequestPtr& request) const {
    return std::find(mLoadList.begin(), mLoadList.end(), request) != mLoadList.end();
}

// Queuing a finished bundle's request again is how a late asker gets served. The request is still
// AllComplete, so CheckForEndLoad passes it to LoadCompleteHandle, which attaches waiting parents
// and reports without loading anything anew. A request still in progress is already listed and is
// not added twice.
void ResourceBundlePool::Enqueue(const RequestPtr& request) {
    if (request && !CheckRequestInList(request)) mLoadList.push_back(request);
}

// Asks for a bundle on behalf of a main reference. The returned bundle is usually still loading;
// mCallBack reports its end. A null return means the name is already in use as a dependency or
// texture source, whose type is fixed when the bundle is made.
std::shared_ptr<ResourceBundle> ResourceBundlePool::RequestResourceBundle(
    const std::string& bundleName, const RefrenceClip& clip) {
    const BundlePtr bundle = Find(bundleName);
    if (!bundle) {
        BundlePtr made = CreateNewResourceBundle(bundleName, enumRefrenceType::Main);
        made->mRefrence->AddMainRefrence(clip);
        return made;
    }
    if (bundle->mRefrence->mType != enumRefrenceType::Main) {
        Ex::logError("Error!!The Refrence type is Error!");
        return nullptr;
    }
    // A known failure is reported before this function returns, and no reference is added to the
    // failed bundle.
    if (bundle->mProgress == FileProgress::Error) {
        if (mCallBack) mCallBack(bundle);
        return bundle;
    }
    bundle->mRefrence->AddMainRefrence(clip);
    Enqueue(bundle->mRequest);
    return bundle;
}

// The order lets a request advance several steps in one update: an asset found ready by
// CheckForProgress is completed by CheckForEndLoad right after it.
void ResourceBundlePool::UpdateLoad() {
    CheckForStartLoad();
    CheckForProgress();
    CheckForEndLoad();
}

void ResourceBundlePool::CheckForStartLoad() {
    // By index, re-reading the size: a refused name completes inside the request.
    for (std::size_t i = 0; i < mLoadList.size(); ++i) {
        const RequestPtr request = mLoadList[i];
        if (request->mProgress != Progress::Wait) continue;
        // Set before the file is requested, because FileReourceCallBack only accepts requests in
        // Loading and may run inside the call below.
        request->mProgress = Progress::Loading;
        if (const BundlePtr bundle = request->mRootResource.lock())
            bundle->mProgress = FileProgress::Loading;
        mFileLoad.RequestResourceFile(
            request->mName,
            [this](const std::shared_ptr<ResourceFile>& file) { FileReourceCallBack(file); });
    }
}

void ResourceBundlePool::FileReourceCallBack(const std::shared_ptr<ResourceFile>& file) {
    for (const RequestPtr& request : mLoadList) {
        // Files are matched by name among the requests still listed, so a file that arrives after
        // its request was forgotten finds no taker.
        if (request->mName != file->mFileName || request->mProgress != Progress::Loading) continue;
        request->mFile = file;
        // Only the request is marked on failure; CheckForProgress then removes it and passes the
        // error to its bundle and parents.
        request->mProgress =
            file->mProgress == FileProgress::Complete ? Progress::CompleteFile : Progress::Error;
    }
}

void ResourceBundlePool::CheckForProgress() {
    // Indexes are used because handling a request can change the list. After an erase, --i makes
    // the loop visit the entry that moved into the gap; at index 0 the unsigned value wraps round
    // and ++i brings it back to 0.
    for (std::size_t i = 0; i < mLoadList.size(); ++i) {
        const RequestPtr request = mLoadList[i];
        switch (request->mProgress) {
            case Progress::LoadingData:
                if (request->createRequest && request->createRequest->isDone() &&
                    request->createRequest->progress() >= 1.0f)
                    request->mProgress = Progress::CompleteBundle;
                break;
            case Progress::LoadingBundleReource:
                // Having no asset request counts as finished. If no asset was set either,
                // LoadCompleteHandle turns that into a failure.
                if (!request->mBundleRequest || (request->mBundleRequest->isDone() &&
                                                 request->mBundleRequest->progress() >= 1.0f))
                    request->mProgress = Progress::AllComplete;
                break;
            case Progress::Error:
                // The failure wrote its line where it was found.
                EraseFirst(mLoadList, request);
                // The step back comes before the handler, which may run the callback.
                --i;
                HandleErrorBundle(request);
                break;
            default:
                break;
        }
    }
}

void ResourceBundlePool::CheckForEndLoad() {
    // The size is read again on each turn, so requests queued by a completion are visited in this
    // same pass. A dependency that was already loaded can therefore attach to its parent in the
    // same update.
    for (std::size_t i = 0; i < mLoadList.size(); ++i) {
        const RequestPtr request = mLoadList[i];
        const BundlePtr bundle = request->mRootResource.lock();
        // The bundle object is gone, so nobody is left to receive the result.
        if (!bundle) {
            EraseFirst(mLoadList, request);
            --i;
            continue;
        }
        switch (request->mProgress) {
            case Progress::AllComplete:
                // Must be set before LoadCompleteHandle: texture sources attach only to a parent
                // that is Complete.
                bundle->mProgress = FileProgress::Complete;
                EraseFirst(mLoadList, request);
                --i;
                LoadCompleteHandle(request);
                break;
            case Progress::CompleteFile:
                // The archive bytes are moved out of the file, not copied. Without a file, an
                // empty archive is passed on and the bundle creation decides the outcome.
                request->createRequest = AssetBundle::LoadFromMemoryAsync(
                    request->mName, request->mFile ? std::move(request->mFile->mData) : "");
                request->mProgress = Progress::LoadingData;
                break;
            case Progress::CompleteBundle:
                TakeBundle(request);
                break;
            default:
                break;
        }
    }
}

// Takes the unpacked archive, checks its stamp and chooses the next step: wait for dependencies,
// or load the main asset at once. The caller has made sure that the bundle still exists. A failure
// here only marks the request, which stays listed until CheckForProgress cleans it up in the next
// update.
void ResourceBundlePool::TakeBundle(const RequestPtr& request) {
    const BundlePtr bundle = request->mRootResource.lock();
    request->mFile.reset();
    bundle->mAssetBundle = request->createRequest ? request->createRequest->assetBundle() : nullptr;
    request->createRequest.reset();
    // A damaged archive wrote its line when it was read.
    if (!bundle->mAssetBundle) return Fail(*request);
    std::optional<AssetbundleStamp> stamp = ReadStamp(*bundle->mAssetBundle);
    if (!stamp) return Fail(*request);
    bundle->mAssetStamp = std::move(stamp);
    if (!bundle->mAssetStamp->mDependName.empty()) {
        request->mProgress = Progress::LoadingDepend;
        // Both states are set before the dependencies are requested, since a dependency attaches
        // only to a parent in DependLoading and a failed one overwrites the states with Error.
        bundle->mProgress = FileProgress::DependLoading;
        RequestDependResource(request, *bundle->mAssetStamp);
        return;
    }
    // Set before the call because LoadAsyncAssetBundle may itself move the request on to
    // AllComplete; setting it afterwards would undo that.
    request->mProgress = Progress::LoadingBundleReource;
    if (!LoadAsyncAssetBundle(*bundle)) {
        Ex::logError("LoadAsyncAssetBundle is Error!!");
        Fail(*request);
    }
}

// Starts loading the main asset with the kind that the stamp's type calls for. False means the
// type has no loader, as with None; a missing asset still returns true and comes to light in
// LoadCompleteHandle.
bool ResourceBundlePool::LoadAsyncAssetBundle(ResourceBundle& bundle) {
    const AssetbundleStamp& stamp = *bundle.mAssetStamp;
    ResourceBundleRequest& request = *bundle.mRequest;
    using Type = enumAssetbundleStampType;
    switch (stamp.mType) {
        case Type::Texture2D:
            request.mBundleRequest =
                bundle.mAssetBundle->LoadAssetAsync(stamp.mMainPre, engine::Texture2D::Kind());
            return true;
        case Type::Character:
        case Type::Effect:
        case Type::UI:
        case Type::Scene:
        case Type::Prefab:
            request.mBundleRequest =
                bundle.mAssetBundle->LoadAssetAsync(stamp.mMainPre, engine::TemplateFile::Kind());
            return true;
        case Type::Script:
        case Type::Animation:
        case Type::Sound:
            // These types load at once, with the kind chosen by the entry found, so there is no
            // request to wait for and the state jumps straight to AllComplete.
            bundle.mOriginalResource = bundle.mAssetBundle->LoadAssetUntyped(stamp.mMainPre);
            request.mProgress = Progress::AllComplete;
            return true;
        default:
            Ex::logError("There is No ResourceBundle type!");
            return false;
    }
}

// Makes the parent hold each named bundle, creating those the pool lacks. Each name adds one to
// the matching count and one parent entry, so a name listed twice is held twice and later attaches
// twice. This keeps the counts in step with mDependList and mSubList when the parent is released.
void ResourceBundlePool::RequestHeldResource(const RequestPtr& parent,
                                             const std::vector<std::string>& names,
                                             enumRefrenceType type) {
    const bool depend = type == enumRefrenceType::Depend;
    for (const std::string& name : names) {
        BundlePtr held = Find(name);
        if (held && held->mProgress == FileProgress::Error) {
            // A failed dependency never attaches, so the parent cannot finish; a failed texture
            // source only leaves its material as it is.
            if (depend) Fail(*parent);
            continue;
        }
        // A bundle that already exists keeps its original type; a main bundle that is also a
        // dependency stays Main and gains a count.
        if (!held) held = CreateNewResourceBundle(name, type);
        Enqueue(held->mRequest);
        (depend ? held->mRefrence->mDependCount : held->mRefrence->mSubCount) += 1;
        (depend ? held->mRequest->mDependParentNames : held->mRequest->mSubParentNames)
            .push_back(parent->mName);
    }
}

void ResourceBundlePool::RequestDependResource(const RequestPtr& parent,
                                               const AssetbundleStamp& stamp) {
    RequestHeldResource(parent, stamp.mDependName, enumRefrenceType::Depend);
}

void ResourceBundlePool::RequestSubResource(const RequestPtr& parent,
                                            const AssetbundleStamp& stamp) {
    RequestHeldResource(parent, stamp.mSubReourceName, enumRefrenceType::Sub);
}

// Only marks the states. The cleanup comes from CheckForProgress and so needs the request to be in
// mLoadList; a request already taken out must be given to HandleErrorBundle directly.
void ResourceBundlePool::Fail(ResourceBundleRequest& request) {
    request.mProgress = Progress::Error;
    if (const BundlePtr bundle = request.mRootResource.lock())
        bundle->mProgress = FileProgress::Error;
}

// Ends a failed load: unloads the archive, drops the waiting parents' holds and fails the parents
// that depend on it. Failure thus climbs one level at a time, each parent being handled when
// CheckForProgress reaches its request. Parents that wanted only a texture are left as they are.
void ResourceBundlePool::HandleErrorBundle(const RequestPtr& request) {
    const BundlePtr bundle = request->mRootResource.lock();
    if (!bundle) return;
    bundle->mProgress = FileProgress::Error;
    if (bundle->mAssetBundle) bundle->mAssetBundle->Unload();
    bundle->mAssetBundle.reset();
    // Moved out first: failing a parent may come back here.
    const std::vector<std::string> parents = std::move(request->mDependParentNames);
    request->mDependParentNames.clear();
    request->mSubParentNames.clear();
    // The parents counted here never got this bundle into their lists, so they will not give these
    // holds back themselves.
    bundle->mRefrence->mDependCount = 0;
    bundle->mRefrence->mSubCount = 0;
    for (const std::string& name : parents) {
        const BundlePtr parent = Find(name);
        // A parent in another state is no longer waiting for dependencies and must not be failed
        // by this one.
        if (parent && parent->mRequest && parent->mProgress == FileProgress::DependLoading)
            Fail(*parent->mRequest);
    }
    // The failed bundle stays known, so that later requests of its name fail at once.
    if (bundle->mRefrence->mType == enumRefrenceType::Main && mCallBack) mCallBack(bundle);
}

// Runs for a first completion and again whenever a finished request is queued anew. It collects
// the asset, asks for the texture sources, attaches the bundle to its waiting parents and reports
// main bundles. The report does not wait for the texture sources, whose textures reach the
// materials later.
void ResourceBundlePool::LoadCompleteHandle(const RequestPtr& request) {
    const BundlePtr bundle = request->mRootResource.lock();
    if (!bundle) return;
    // The count is negative only until the texture sources have been looked at, so a finished
    // bundle that comes through again does not request and count them twice.
    if (!bundle->mOriginalResource && bundle->mSubResourceCount < 0) {
        if (request->mBundleRequest) bundle->mOriginalResource = request->mBundleRequest->asset();
        bundle->mSubResourceCount = static_cast<int>(bundle->mAssetStamp->mSubReourceName.size());
        if (bundle->mSubResourceCount > 0) RequestSubResource(request, *bundle->mAssetStamp);
    }
    request->mBundleRequest.reset();
    if (!bundle->mOriginalResource) {
        // The bundle's line named the missing asset.
        Fail(*request);
        // Called directly because CheckForEndLoad has already taken the request off the list,
        // where CheckForProgress would otherwise find the error.
        HandleErrorBundle(request);
        return;
    }
    ReourceDependHandle(*bundle);
    ReourceSubHandle(*bundle);
    switch (bundle->mRefrence->mType) {
        case enumRefrenceType::Main:
            if (mCallBack) mCallBack(bundle);
            break;
        case enumRefrenceType::Depend:
        case enumRefrenceType::Sub:
            // Nobody waits for it any more.
            ReleaseIfUnheld(bundle);
            break;
        default:
            break;
    }
}

// Hands a finished bundle to each parent that waited for it. A parent that was released or failed
// in the meantime will never release its hold, so that hold is taken off here; a hold that does
// attach stays counted until the parent goes. With holders at 2 and one parent gone, 1 remains.
void ResourceBundlePool::AttachToParents(std::vector<std::string>& parentNames, int& holders,
                                         enumResourceFileProgress parentState,
                                         const std::function<void(ResourceBundle&)>& attach) {
    // Moved out first: attaching may start more loads.
    const std::vector<std::string> parents = std::move(parentNames);
    parentNames.clear();
    for (const std::string& name : parents) {
        const BundlePtr parent = Find(name);
        if (!parent) {
            holders = std::max(0, holders - 1);
            Ex::logError("Error!! DependResource has Not parent!");
            continue;
        }
        if (parent->mProgress != parentState) {
            Ex::logError("Error!! DependResource attach Error! Progress:" +
                         std::string(engine::Enums::NameOf(parent->mProgress).value_or("")));
            holders = std::max(0, holders - 1);
            continue;
        }
        attach(*parent);
    }
}

void ResourceBundlePool::ReourceDependHandle(ResourceBundle& bundle) {
    const BundlePtr self = Find(bundle.mFileName);
    AttachToParents(bundle.mRequest->mDependParentNames, bundle.mRefrence->mDependCount,
                    FileProgress::DependLoading, [&](ResourceBundle& parent) {
                        parent.mDependList.push_back(self);
                        // The parent goes on only with its last dependency: with two names in
                        // mDependName, the first attachment makes the size 1 and returns, the
                        // second makes it 2 and starts the main asset.
                        if (parent.mDependList.size() < parent.mAssetStamp->mDependName.size())
                            return;
                        // Set first, as in TakeBundle, so that an immediate load can overwrite it
                        // with AllComplete.
                        parent.mRequest->mProgress = Progress::LoadingBundleReource;
                        if (!LoadAsyncAssetBundle(parent)) {
                            Ex::logError("LoadAsyncAssetBundle is Error!!");
                            Fail(*parent.mRequest);
                        }
                    });
}

void ResourceBundlePool::ReourceSubHandle(ResourceBundle& bundle) {
    const BundlePtr self = Find(bundle.mFileName);
    AttachToParents(bundle.mRequest->mSubParentNames, bundle.mRefrence->mSubCount,
                    FileProgress::Complete, [&](ResourceBundle& parent) {
                        SetSubReourceProperty(parent, bundle);
                        parent.mSubList.push_back(self);
                        parent.mSubResourceCount += 1;
                    });
}

// Sets the source's texture on each material the stamp pairs with it. There is no early exit,
// because one texture bundle may serve several entries: the same name at positions 0 and 2 sets
// mMaterial[0] and mMaterial[2]. A material the bundle lacks is skipped, and an asset that is no
// Texture2D is passed as null.
void ResourceBundlePool::SetSubReourceProperty(ResourceBundle& mainBundle,
                                               ResourceBundle& subBundle) {
    const AssetbundleStamp& stamp = *mainBundle.mAssetStamp;
    for (std::size_t i = 0; i < stamp.mSubReourceName.size(); ++i) {
        if (stamp.mSubReourceName[i] != subBundle.mFileName) continue;
        auto* material = mainBundle.mAssetBundle->LoadAsset<engine::Material>(stamp.mMaterial[i]);
        if (!material) continue;
        auto* texture = dynamic_cast<engine::Texture2D*>(subBundle.mOriginalResource.get());
        material->SetTexture(stamp.mPropertyName[i], texture);
    }
}

// Frees the named bundle without looking at its own counts; only the bundles it holds are kept
// while others need them.
void ResourceBundlePool::ReleseResourceBundle(const std::string& bundleName) {
    const BundlePtr bundle = Find(bundleName);
    if (!bundle) {
        Ex::logError("Error! ReleseResource is Empty!");
        return;
    }
    ReleaseDependAndSubReource(*bundle);
    Forget(bundle);
}

void ResourceBundlePool::ReleaseDependAndSubReource(ResourceBundle& bundle) {
    // The lists are emptied before anything is released, because the release goes down through the
    // held bundles and must not give the same hold back twice.
    const std::vector<BundlePtr> depends = std::move(bundle.mDependList);
    const std::vector<BundlePtr> subs = std::move(bundle.mSubList);
    bundle.mDependList.clear();
    bundle.mSubList.clear();
    for (const BundlePtr& held : depends) {
        // A dependency shared by two parents goes from 2 to 1 with the first and stays loaded; the
        // second brings it to 0, and it is freed unless a texture or main reference still holds
        // it.
        held->mRefrence->mDependCount = std::max(0, held->mRefrence->mDependCount - 1);
        ReleaseIfUnheld(held);
    }
    for (const BundlePtr& held : subs) {
        held->mRefrence->mSubCount = std::max(0, held->mRefrence->mSubCount - 1);
        ReleaseIfUnheld(held);
    }
}

// Frees an unheld bundle and then, through its own lists, whatever it alone was holding.
void ResourceBundlePool::ReleaseIfUnheld(const BundlePtr& bundle) {
    if (IsHeld(*bundle)) return;
    ReleaseDependAndSubReource(*bundle);
    Forget(bundle);
}

void ResourceBundlePool::Forget(const BundlePtr& bundle) {
    // The pointers are compared as well as the name, so that a newer bundle registered under the
    // same name is not removed by mistake.
    if (const BundlePtr* listed = mResourceList.Find(bundle->mFileName);
        listed && *listed == bundle)
        mResourceList.Erase(bundle->mFileName);
    // Has to come before Relese, which resets mRequest and would leave nothing to look for in the
    // list.
    EraseFirst(mLoadList, bundle->mRequest);
    bundle->Relese();
}
