#pragma once
// The front of the asset-bundle pipeline. Stages ask for bundles by name through their
// interfaces (SIResource); the manager keeps one package per bundle name, asks the pool for the
// bundle, remembers which regions (stage names) wait for it, and when it is done hands each
// waiting region's interface the package, whose interface calls its callbacks with a table of
// the main asset. Every request ends in its callbacks: a failed bundle gives a table without an
// asset, and a bundle already loaded answers at once.
//
// Releases are queued and carried out by a poll every 0.5 s of unscaled time, which also frees
// unused engine assets. A second path reads raw files for the static stage (SIResourceBinary).
// Per frame, Update advances the file loader, the pool and the poll's tick, in that order.
//
// Error lines: "Error!The ResourcePackage is Empty!", "Error!The ResourceCollection is Empty!"
// (a completion finds no package or no interface for a region), "The Resource :<name> is Not
// exist,Can,t delete it." (releasing an unknown name), "Error! The Deleted ResourceCollection is
// not exist!" (an interface destroyed twice over), "The Collection is Exist!" (a second
// interface for one region). Main thread only.

#include <boost/describe/enum.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/core/resource/ResourceBundlePool.h"
#include "framework/core/resource/ResourceFileLoader.h"
#include "framework/core/timer/TimeTick.h"

class SIResource;
class SIResourceBinary;
class IServiceStage;

enum class enumResourceProgress { None = 0, Loading = 1, Complete = 2, Error = 3 };
BOOST_DESCRIBE_ENUM(enumResourceProgress, None, Loading, Complete, Error)

// What a stage receives: the bundle name, the stage's name and the main asset (empty when the
// bundle failed).
struct ResourceTable {
    std::string mFileName;
    std::string mRegion;
    engine::Ref<engine::Object> mResource;
    void Release() {
        mRegion.clear();
        mResource = nullptr;
    }
};

struct ResourcePackage {
    enumResourceProgress mProgress = enumResourceProgress::None;
    std::string mFileName;
    std::shared_ptr<ResourceBundle> mResourceBundle;
    // At most one clip per region waiting for the load to finish.
    std::vector<RefrenceClip> mCollectionList;
};

class ResourceManager {
public:
    static constexpr float kReleasePollSeconds = 0.5f;

    ResourceManager();
    ~ResourceManager();
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    void Update();
    void RequestResourceBundle(const RefrenceClip& clip);
    void ReleaseResource(const RefrenceClip& clip);
    void ReleaseRegionResource(SIResource& si);
    void AddClip(const RefrenceClip& clip, ResourcePackage& package);
    void LoadBundleCompeleteCollection(const RefrenceClip& clip);
    void LoadBundleCompelete(const std::shared_ptr<ResourceBundle>& bundle);
    void ResourceReleasePoll();
    void NoticeCollectionDelete(const ResourcePackage& package);
    std::shared_ptr<SIResource> GetSIResource(const std::string& region) const;
    void AddSiResource(const std::shared_ptr<SIResource>& si);
    void RequestBinaryFile(const std::string& name);
    void BinaryFileLoadCompelete(const std::shared_ptr<ResourceFile>& file);
    // The one binary-file interface, bound to `stage` when it is made.
    std::shared_ptr<SIResourceBinary> GetSIResourceBinary(IServiceStage* stage);
    // "AllResource:", "AllCollection:", "AllDeleteResource:", "AllDeleteCollection:" lines.
    void Test_ShowInfo() const;

    ResourceFileLoader& fileLoader() { return mFileLoad; }
    ResourceBundlePool& bundlePool() { return *mBundleLoader; }
    std::shared_ptr<ResourcePackage> Package(const std::string& name) const;
    std::size_t deleteQueueCount() const { return mDeleteResourceList.size(); }

private:
    void QueueForRelease(const std::shared_ptr<ResourcePackage>& package);

    ResourceFileLoader mFileLoad;
    std::unique_ptr<ResourceBundlePool> mBundleLoader;
    std::shared_ptr<SIResourceBinary> mResCollectData;
    engine::OrderedMap<std::string, std::shared_ptr<ResourcePackage>> mResourceList;
    std::vector<std::shared_ptr<SIResource>> mCollectionList;
    std::vector<std::shared_ptr<ResourcePackage>> mDeleteResourceList;
    std::vector<std::shared_ptr<SIResource>> mDeleteCollectionList;
    TimeTick mTimeTick;
};
