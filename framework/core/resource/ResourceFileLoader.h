#pragma once
// Whole-file reads for the asset-bundle pipeline: each requested name is read from its address
// (ResourcePath::URI) with an engine byte request, at most MaxIOCount (10) at a time, the rest
// waiting in request order; each finished read goes to its caller's callback with the file,
// Complete with its bytes or Error without.
//
// Every request ends in its callback: a name that is empty or holds "\r\n" is refused with
// "The Resource Path is Error!" and completes with Error at once (the rest of that pass waits
// for the next); a read that fails writes the engine's reason to the error log and completes
// with Error. Each read started writes "path:" + its address to the debug log. Reads finish
// during Update (the owner calls it every frame) or during a new
// request. Main thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/WebRequest.h"
#include "framework/core/resource/ResourceFileProgress.h"

struct ResourceFile {
    enumResourceFileProgress mProgress = enumResourceFileProgress::None;
    std::string mFileName;
    std::string mData;  // the file's bytes once Complete
    std::shared_ptr<engine::WebRequest> mDownLoader;
};

using ResourceFileCallback = std::function<void(const std::shared_ptr<ResourceFile>&)>;

struct ResourceFileRequest {
    ResourceFileCallback loadedCallback;
    std::shared_ptr<ResourceFile> mResourceFile;
};

class ResourceFileLoader {
public:
    static constexpr std::size_t MaxIOCount = 10;

    void RequestResourceFile(const std::string& fileName, ResourceFileCallback onLoaded);
    void Update() { UpdateLoad(); }
    void UpdateLoad();
    void CheckForStartLoad();
    void CheckForProgress();

    std::size_t waitingCount() const { return mRequestListWait.size(); }
    std::size_t loadingCount() const { return mRequestListLoad.size(); }

private:
    static void Finish(const ResourceFileRequest& request);

    std::vector<ResourceFileRequest> mRequestListWait;
    std::vector<ResourceFileRequest> mRequestListLoad;
};
