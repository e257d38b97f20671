#pragma once
// A stand-alone loader of collections: the caller hands it named entries, each an engine
// resource path loaded asynchronously (as mKind, an object template unless set) or an address
// read as bytes (mIsBinary, engine::WebRequest); the owner calls Update every frame, which sums
// the entries' progress into nowProcess (0 up to totalProcess, the number of entries) and, in
// the update in which every entry is done, calls the callback once with a package from which
// the results are taken by name (the first entry of a name wins the map; both are loaded).
//
// Error lines: "资源请求项必须要有值." (an empty list), "资源请求字段不能为空." (an entry
// without a name or path, skipped), "资源读取统计出现错误." (every entry done but the progress
// short, checked again next update), "资源回调出错! Message:" + the failure's text (a callback
// that threw; the loader goes on), "获取资源:" + name + "失败!" (GetResource of an unknown name).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/assets/WebRequest.h"
#include "engine/core/OrderedMap.h"

struct ResTable {
    std::string name;
    std::string mPath;
    bool mIsBinary = false;
    const engine::AssetKind* mKind = nullptr;  // null: an object template
    std::shared_ptr<engine::ResourceRequest> mRequest;
    std::shared_ptr<engine::WebRequest> mwww;

    bool isDone() const;
    float progress() const;
};

using ResTablePtr = std::shared_ptr<ResTable>;

class ResPackage {
public:
    ResPackage(std::shared_ptr<std::vector<ResTablePtr>> list,
               std::shared_ptr<engine::OrderedMap<std::string, ResTablePtr>> map)
        : mLoadList(std::move(list)), mResDic(std::move(map)) {}
    ResTablePtr GetResource(const std::string& name) const;
    const std::vector<ResTablePtr>& entries() const { return *mLoadList; }
    void Destory();

private:
    std::shared_ptr<std::vector<ResTablePtr>> mLoadList;
    std::shared_ptr<engine::OrderedMap<std::string, ResTablePtr>> mResDic;
};

using ResLoadCompleteCollection = std::function<void(ResPackage&)>;
using ResLoadCompleteSingle = std::function<void(ResTable&)>;

class ResCollection {
public:
    explicit ResCollection(ResLoadCompleteCollection callback) : mCallBack(std::move(callback)) {}

    void LoadRes(const ResTablePtr& entry);
    void Update();
    void EndCall();
    void Destory();

    bool isDone() const { return mIsDone; }
    float totalProcess() const { return mTotalProcess; }
    float nowProcess() const { return mNowProcess; }
    float process() const { return 0.0f; }

private:
    bool mIsDone = false;
    // Shared with the package the callback receives.
    std::shared_ptr<std::vector<ResTablePtr>> mLoadList =
        std::make_shared<std::vector<ResTablePtr>>();
    std::shared_ptr<engine::OrderedMap<std::string, ResTablePtr>> mResDic =
        std::make_shared<engine::OrderedMap<std::string, ResTablePtr>>();
    ResLoadCompleteCollection mCallBack;
    float mTotalProcess = 0.0f;
    float mNowProcess = 0.0f;
};

class ResourcesLoadAsync {
public:
    std::shared_ptr<ResCollection> LoadResCollect(const std::vector<ResTablePtr>& list,
                                                  ResLoadCompleteCollection callback);
    std::shared_ptr<ResCollection> LoadResCollect(const ResTablePtr& entry,
                                                  ResLoadCompleteCollection callback);
    void Update();
    void UpdateResCollection();
    void HandleResDone();

    std::size_t runningCount() const { return mCollectList.size(); }

private:
    std::vector<std::shared_ptr<ResCollection>> mCollectList;
    std::vector<std::shared_ptr<ResCollection>> mCollectDeleteList;
};
