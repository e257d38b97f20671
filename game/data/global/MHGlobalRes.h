#pragma once
// The static stage's resource module: it owns the static stage's loading cache and answers the
// static stage's resource-cache request with it (ToolInterface::GetStaticResCahce). The cache is
// made in Initialize and lives with the static stage, the whole run.

#include <boost/describe/class.hpp>
#include <memory>

#include "framework/core/resource/LoadResCache.h"
#include "framework/core/stage/ModuleHandlerBase.h"
#include "framework/core/stage/StageRequests.h"

class MHGlobalRes : public ModuleHandlerBase {
public:
    bool mIsLoadedRes = false;  // never used
    std::unique_ptr<LoadResCache> mLoadingCache;

    LoadResCache* LoadingCache() const { return mLoadingCache.get(); }
    void LoadingCache(std::unique_ptr<LoadResCache> cache) { mLoadingCache = std::move(cache); }

    void Initialize(StageBase* stage) override;
    void GetResCache(ITS_Stage_GetResCahce& request) { request.mResource = mLoadingCache.get(); }
    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        ModuleHandlerBase::ListInterfaceMethods(methods);
        methods.Add<&MHGlobalRes::GetResCache>();
    }

    BOOST_DESCRIBE_CLASS(MHGlobalRes, (ModuleHandlerBase), (), (), ())
};
