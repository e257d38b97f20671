#pragma once
// The asset-bundle pool: loads bundles by file name through the file loader, reads each one's
// stamp (AssetbundleStamp.h), loads the bundles it depends on first and its texture bundles
// after, loads its main asset, counts who holds each bundle and unloads what nobody holds.
//
// A bundle is held as Main (requested by name for a stage, one RefrenceClip per use), as Depend
// (mDependCount: bundles that depend on it) or as Sub (mSubCount: bundles whose materials take
// its texture). Every Main bundle that finishes, loaded or failed, goes to the owner's callback
// (Init); the owner tells failure by the bundle's progress (Error). A request's way:
//   Wait -> Loading (file read) -> CompleteFile -> LoadingData (bundle made from the bytes)
//   -> CompleteBundle (stamp read) -> [LoadingDepend, until every dependency has attached]
//   -> LoadingBundleReource (main asset) -> AllComplete -> done (bundle Complete)
// and Error from any step. Each failure writes one error line where it is found: the file
// loader's (a missing or unreadable file), the bundle's (a damaged archive), "AssetbundleStamp
// is Error!!" (no readable stamp), the stamp's refusal (a path leaving the bundle), "There is No
// ResourceBundle type!" and "LoadAsyncAssetBundle is Error!!" (an unknown kind), the bundle's
// line for a missing main asset. A failed dependency fails the bundles waiting for it, and a
// bundle that depends on an already failed one fails at once.
//
// Main assets by the stamp's type: Texture2D loads a texture, Character, Effect, UI, Scene and
// Prefab an object template, asynchronously; Script, Animation and Sound load their main asset
// at once, whatever its kind (AssetBundle::LoadAssetUntyped).
//
// Releasing a bundle lowers the counts of the bundles it held and unloads each that nobody holds
// any more (dependencies of dependencies too); a bundle that still has another holder stays. A
// Depend or Sub bundle that finishes after all its holders let go is unloaded and forgotten at
// once. Other error lines: "Error!!The Refrence type is Error!" (a bundle known only as a
// dependency or texture asked for by name), "Error! ReleseResource is Empty!" (releasing an
// unknown name), "Error !The Resource refrence is None!" (releasing a clip of a bundle without
// clips), "Error!! DependResource attach Error! Progress:<state>" and "Error!! DependResource
// has Not parent!" (a finished bundle whose waiting parent went away). Main thread only.

#include <boost/describe/enum.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/core/resource/AssetBundle.h"
#include "framework/core/resource/AssetbundleStamp.h"
#include "framework/core/resource/ResourceFileLoader.h"

enum class enumResourceBundleProgress {
    None = 0,
    Wait = 1,
    Loading = 2,
    CompleteFile = 3,
    LoadingData = 4,
    CompleteBundle = 5,
    LoadingDepend = 6,
    LoadingBundleReource = 7,
    AllComplete = 8,
    Error = 9
};
BOOST_DESCRIBE_ENUM(enumResourceBundleProgress, None, Wait, Loading, CompleteFile, LoadingData,
                    CompleteBundle, LoadingDepend, LoadingBundleReource, AllComplete, Error)

enum class enumRefrenceType { None = 0, Main = 1, Depend = 2, Sub = 3 };
BOOST_DESCRIBE_ENUM(enumRefrenceType, None, Main, Depend, Sub)

// One use of a bundle by a stage: the bundle name and the stage's name (its region).
struct RefrenceClip {
    std::string mName;
    std::string mType;
};

class ResourceRefrence {
public:
    void AddMainRefrence(const RefrenceClip& clip) { mMainList.push_back(clip); }
    // Removes the first clip of the same region; false when none matches, or with "Error !The
    // Resource refrence is None!" when there are no clips at all.
    bool ReleaseMainRefrence(const RefrenceClip& clip);
    void ReleaseRegionRefrence(const std::string& region);
    void Clear();
    int mainCount() const { return static_cast<int>(mMainList.size()); }

    enumRefrenceType mType = enumRefrenceType::None;
    std::vector<RefrenceClip> mMainList;
    int mDependCount = 0;
    int mSubCount = 0;
};

struct ResourceBundleRequest;

struct ResourceBundle {
    enumResourceFileProgress mProgress = enumResourceFileProgress::None;
    std::string mFileName;
    std::shared_ptr<AssetBundle> mAssetBundle;
    std::optional<AssetbundleStamp> mAssetStamp;
    std::shared_ptr<ResourceBundleRequest> mRequest;
    engine::Ref<engine::Object> mOriginalResource;
    std::unique_ptr<ResourceRefrence> mRefrence = std::make_unique<ResourceRefrence>();
    std::vector<std::shared_ptr<ResourceBundle>> mDependList;
    std::vector<std::shared_ptr<ResourceBundle>> mSubList;
    int mSubResourceCount = -1;

    // Drops the stamp, the request, the main asset and the counts, and unloads the bundle with
    // every asset loaded from it.
    void Relese();
};

struct ResourceBundleRequest {
    enumResourceBundleProgress mProgress = enumResourceBundleProgress::None;
    std::weak_ptr<ResourceBundle> mRootResource;
    std::shared_ptr<AssetBundleCreateRequest> createRequest;
    std::shared_ptr<AssetBundleRequest> mBundleRequest;
    std::shared_ptr<ResourceFile> mFile;
    std::string mName;
    std::vector<std::string> mSubParentNames;
    std::vector<std::string> mDependParentNames;

    void Release();
};

using ResourceBundleCallback = std::function<void(const std::shared_ptr<ResourceBundle>&)>;

class ResourceBundlePool {
public:
    explicit ResourceBundlePool(ResourceFileLoader& loader) : mFileLoad(loader) {}
    ResourceBundlePool(const ResourceBundlePool&) = delete;
    ResourceBundlePool& operator=(const ResourceBundlePool&) = delete;

    void Init(ResourceBundleCallback callback) { mCallBack = std::move(callback); }

    // The bundle of that name, recording the clip; null for a name held only as a dependency
    // or texture. A failed bundle goes back to the owner's callback at once.
    std::shared_ptr<ResourceBundle> RequestResourceBundle(const std::string& bundleName,
                                                          const RefrenceClip& clip);
    void ReleseResourceBundle(const std::string& bundleName);

    void Update() { UpdateLoad(); }
    void UpdateLoad();
    void CheckForStartLoad();
    void CheckForProgress();
    void CheckForEndLoad();

    std::shared_ptr<ResourceBundle> Find(const std::string& bundleName) const;
    const engine::OrderedMap<std::string, std::shared_ptr<ResourceBundle>>& bundles() const {
        return mResourceList;
    }
    std::size_t loadingCount() const { return mLoadList.size(); }

private:
    using BundlePtr = std::shared_ptr<ResourceBundle>;
    using RequestPtr = std::shared_ptr<ResourceBundleRequest>;

    BundlePtr CreateNewResourceBundle(const std::string& name, enumRefrenceType type);
    bool CheckRequestInList(const RequestPtr& request) const;
    void Enqueue(const RequestPtr& request);
    void FileReourceCallBack(const std::shared_ptr<ResourceFile>& file);
    // Holds each named bundle for `parent` as a dependency or a texture source, making it when
    // unknown and counting the holder.
    void RequestHeldResource(const RequestPtr& parent, const std::vector<std::string>& names,
                             enumRefrenceType type);
    void RequestDependResource(const RequestPtr& parent, const AssetbundleStamp& stamp);
    void RequestSubResource(const RequestPtr& parent, const AssetbundleStamp& stamp);
    bool LoadAsyncAssetBundle(ResourceBundle& bundle);
    void TakeBundle(const RequestPtr& request);
    void LoadCompleteHandle(const RequestPtr& request);
    // A failed request: its bundle fails, a Main one reaches the owner, the bundles waiting for
    // it as a dependency fail too.
    void HandleErrorBundle(const RequestPtr& request);
    // Attaches a finished bundle to each parent named waiting for it in `parentState`; a parent
    // gone or in another state lowers `holders` (never below 0) with its error line.
    void AttachToParents(std::vector<std::string>& parentNames, int& holders,
                         enumResourceFileProgress parentState,
                         const std::function<void(ResourceBundle&)>& attach);
    void ReourceDependHandle(ResourceBundle& bundle);
    void ReourceSubHandle(ResourceBundle& bundle);
    void SetSubReourceProperty(ResourceBundle& mainBundle, ResourceBundle& subBundle);
    void ReleaseDependAndSubReource(ResourceBundle& bundle);
    // Unloads a bundle nobody holds and forgets it, with what it held in turn.
    void ReleaseIfUnheld(const BundlePtr& bundle);
    void Forget(const BundlePtr& bundle);
    static void Fail(ResourceBundleRequest& request);

    engine::OrderedMap<std::string, BundlePtr> mResourceList;
    std::vector<RequestPtr> mLoadList;
    ResourceFileLoader& mFileLoad;
    ResourceBundleCallback mCallBack;
};
