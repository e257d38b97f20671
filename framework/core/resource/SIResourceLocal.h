#pragma once
// A stage's interface to the shared local-resource loader: starts batches for the stage, keeps
// the ones not yet released, and releases them all when the stage goes. SILocalRes answers the
// current normal stage's IT_ requests, SILocalResStatic the static stage's ITS_ requests.

#include <memory>
#include <vector>

#include "framework/core/resource/LocalResourceRequests.h"
#include "framework/core/resource/ResourceLocalLoad.h"
#include "framework/core/service/ServiceInterfaceBase.h"

class SIResourceLocal : public ServiceInterfaceBase {
public:
    using ServiceInterfaceBase::ServiceInterfaceBase;

    void Init(std::shared_ptr<ResourceLocalLoad> loader) { mLoader = std::move(loader); }
    std::shared_ptr<ResourceLocalRequest> LoadRes(const ResourceLocalFiles& files,
                                                  ResourceLocalCallback callback);
    void DeleteRes(const std::shared_ptr<ResourceLocalRequest>& batch);
    // Unregisters, forgets the stage and releases every batch it still holds.
    void Destory() override;

    const std::vector<std::shared_ptr<ResourceLocalRequest>>& batches() const { return mResList; }

protected:
    std::shared_ptr<ResourceLocalLoad> mLoader;
    std::vector<std::shared_ptr<ResourceLocalRequest>> mResList;
};

class SILocalRes final : public SIResourceLocal {
public:
    using SIResourceLocal::SIResourceLocal;

    void RequestLocalFile(IT_Resource_RequestLocal& r) {
        r.mAheadRes = LoadRes(r.mResTable, r.mCallBack);
    }
    void ReleaseResource(IT_Resource_ReleaseLocalResource& r) { DeleteRes(r.mRequest); }

    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        SIResourceLocal::ListInterfaceMethods(methods);
        methods.Add<&SILocalRes::RequestLocalFile>();
        methods.Add<&SILocalRes::ReleaseResource>();
    }
};

class SILocalResStatic final : public SIResourceLocal {
public:
    using SIResourceLocal::SIResourceLocal;

    void RequestLocalFile(ITS_Resource_RequestLocal& r) { LoadRes(r.mResTable, r.mCallBack); }
    void ReleaseResource(ITS_Resource_ReleaseLocalResource& r) { DeleteRes(r.mRequest); }

    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        SIResourceLocal::ListInterfaceMethods(methods);
        methods.Add<&SILocalResStatic::RequestLocalFile>();
        methods.Add<&SILocalResStatic::ReleaseResource>();
    }
};
