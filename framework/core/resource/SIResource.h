#pragma once
// The stage interfaces of the asset-bundle pipeline. SIResourceInterface serves one normal
// stage (the IT_Resource_ bundle records), SIResourceStaticInterface the static stage (the ITS_
// ones); both keep, per bundle name, a save with the stage's clips and waiting callbacks.
// SIResourceBinary reads raw files for the static stage (ITS_Resource_RequestBinaryFile). A
// region is the name of the stage served ("" without one).
//
// Error lines: "Error!The Collection is invalid!" (a request to a destroyed interface),
// "ReleseResource is Error! The <name> is not exist!", "ReleseResource is Error! The <name>
// Refrence is 0!" (two spaces before "Refrence"), "Error! this is no ResourceTable!" (a
// completion for a name never asked), "Error!The ResourceCollection aready deleted!" (a second
// Destory), "The ResourceData is exiest!" (a raw file asked twice while pending).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/core/resource/ResourceBundleRequests.h"
#include "framework/core/resource/ResourceManager.h"
#include "framework/core/service/ServiceInterfaceBase.h"

class SIResourceBase : public ServiceInterfaceBase {
public:
    using ServiceInterfaceBase::ServiceInterfaceBase;
    virtual int resourceCount() const { return 0; }
    virtual void Init(ResourceManager* manager) { mManager = manager; }
    bool isDestroyed() const { return mIsLock; }

protected:
    ResourceManager* mManager = nullptr;
    bool mIsLock = false;
};

struct SIResourceSave {
    std::string mFileName;
    std::shared_ptr<ResourceTable> mTabel;
    std::vector<RefrenceClip> mClipList;
    std::vector<ResourceTableCallback> mCallBackList;
};

class SIResource : public SIResourceBase {
public:
    using SIResourceBase::SIResourceBase;

    void RequestResourceBundle(const std::string& bundleName, ResourceTableCallback onLoaded);
    void ReleaseResource(const std::string& bundleName);
    void ResourceLoadCompelete(const ResourcePackage& package);
    void DeleteResource(const std::string& filename) { mResourceList.Erase(filename); }
    void ClearAllReource();
    void Destory() override;
    int resourceCount() const override { return static_cast<int>(mResourceList.size()); }
    const SIResourceSave* Save(const std::string& bundleName) const {
        return mResourceList.Find(bundleName);
    }

private:
    engine::OrderedMap<std::string, SIResourceSave> mResourceList;
};

// The interface answering one pair of request records.
template <typename RequestRecord, typename ReleaseRecord>
class SIResourceFor final : public SIResource {
public:
    using SIResource::SIResource;
    void IRequest(RequestRecord& r) { RequestResourceBundle(r.bundleName, r.onLoaded); }
    void IRelease(ReleaseRecord& r) { ReleaseResource(r.bundleName); }
    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        SIResource::ListInterfaceMethods(methods);
        methods.Add<&SIResourceFor::IRequest>();
        methods.Add<&SIResourceFor::IRelease>();
    }
};

using SIResourceInterface =
    SIResourceFor<IT_Resource_RequestResourceBundle, IT_Resource_ReleaseResource>;
using SIResourceStaticInterface =
    SIResourceFor<ITS_Resource_RequestResourceBundle, ITS_Resource_ReleaseResource>;

struct SIResourceBinarySave {
    std::string mFileName;
    ResourceFileCallback mCallBack;
};

class SIResourceBinary final : public SIResourceBase {
public:
    using SIResourceBase::SIResourceBase;

    void RequestBinaryFile(const std::string& bundleName, ResourceFileCallback onLoaded);
    // The waiting callback of the file's name gets the file, loaded or failed.
    void LoadCompelete(const std::shared_ptr<ResourceFile>& file);
    void Destory() override;
    void BindStage(IServiceStage* stage) { mStageRoot = stage; }

    void IRequest(ITS_Resource_RequestBinaryFile& r) {
        RequestBinaryFile(r.bundleName, r.onLoaded);
    }
    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        SIResourceBase::ListInterfaceMethods(methods);
        methods.Add<&SIResourceBinary::IRequest>();
    }

private:
    engine::OrderedMap<std::string, SIResourceBinarySave> mResourceList;
};
