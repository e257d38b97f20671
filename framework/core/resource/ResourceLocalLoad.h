#pragma once
// The shared loader of local resources: loads files in batches, sharing one load between every
// batch that names the same path and counting its users.
//
// A batch is Loading until every file is finished (no load handle, or a handle that is done with
// a progress of 1), then Complete; the loader's per-frame Update moves finished batches out and
// calls their callbacks, in start order, in the frame in which their last file finished. A
// batch keeps its own list of the caller's file objects that it counted (skipped files are not
// among them), so that releasing it lowers exactly its own counts, even after the caller
// emptied its list. Releasing lowers each path's count,
// drops the load when it reaches 0, and then always asks for unused assets to be unloaded; a
// batch released before it completed never calls back.
//
// Errors are log lines: an empty list ("资源请求列表为空。资源请求项必须要有值.", no batch), a
// file with a bad name or path ("The Resource : {name} mFileName is Error!" / " Path is
// Error!", skipped: it counts as finished), a pending batch that is not Loading ("资源读取错误!"
// at every poll). A batch without a callback completes without one. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/core/resource/LocalLoadSource.h"
#include "framework/core/resource/ResourceFileProgress.h"

// One file of a batch: the name the stage's cache will hold it under, the resource path to
// load, and the load once the batch is started. Shared between the cache and its batches.
struct ResourceLocalFile {
    std::string mFileName;
    std::string mPath;
    std::shared_ptr<LocalLoadHandle> mRequest;
};

using ResourceLocalFiles = std::vector<std::shared_ptr<ResourceLocalFile>>;

// One batch.
struct ResourceLocalRequest {
    enumResourceFileProgress mProgress = enumResourceFileProgress::None;
    std::function<void(const std::shared_ptr<ResourceLocalRequest>&)> loadedCallback;
    ResourceLocalFiles mFileList;
};

using ResourceLocalCallback = std::function<void(const std::shared_ptr<ResourceLocalRequest>&)>;

// The loader's entry for one path: its one load and how many batch files use it.
struct LocalFileSave {
    std::shared_ptr<LocalLoadHandle> mFile;
    int mCount = 0;
};

class ResourceLocalLoad {
public:
    explicit ResourceLocalLoad(std::shared_ptr<LocalLoadSource> source);
    ResourceLocalLoad(const ResourceLocalLoad&) = delete;
    ResourceLocalLoad& operator=(const ResourceLocalLoad&) = delete;

    std::shared_ptr<ResourceLocalRequest> LoadResCollect(const ResourceLocalFiles& files,
                                                         ResourceLocalCallback callback);
    // CheckForProgress, then CheckComplete.
    void Update();
    void CheckForProgress();
    void CheckComplete();
    bool CheckRequestFileDone(ResourceLocalRequest& batch);
    void DeleteRes(const std::shared_ptr<ResourceLocalRequest>& batch);

    // How many batch files use the load of `path` (0 when it is not loaded).
    int UseCount(const std::string& path) const;

private:
    std::shared_ptr<LocalLoadSource> mSource;
    engine::OrderedMap<std::string, LocalFileSave> mResourceDic;
    std::vector<std::shared_ptr<ResourceLocalRequest>> mRequestListLoad;
    std::vector<std::shared_ptr<ResourceLocalRequest>> mRequestListComplete;
};
