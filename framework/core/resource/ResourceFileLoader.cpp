/*
 * Moves each request from the waiting list to the loading list and out to its callback through
 * Finish. CheckForStartLoad fills the free read slots and CheckForProgress takes out the reads
 * that ended. A request leaves its list before its callback runs, so a callback may request more
 * files while a pass is under way.
 */
#include "framework/core/resource/ResourceFileLoader.h"

#include "framework/core/ex/Ex.h"
#include "framework/core/resource/ResourcePath.h"

// A free slot starts the read inside this call, and a refused name or a read already finished
// calls onLoaded before it returns, so the caller must be ready for the callback first.
void ResourceFileLoader::RequestResourceFile(const std::string& fileName,
                                             ResourceFileCallback onLoaded) {
    auto file = std::make_shared<ResourceFile>();
    file->mProgress = enumResourceFileProgress::Wait;
    file->mFileName = fileName;
    mRequestListWait.push_back({std::move(onLoaded), std::move(file)});
    UpdateLoad();
}

void ResourceFileLoader::UpdateLoad() {
    CheckForStartLoad();
    CheckForProgress();
}

void ResourceFileLoader::Finish(const ResourceFileRequest& request) {
    if (request.loadedCallback) request.loadedCallback(request.mResourceFile);
}

void ResourceFileLoader::CheckForStartLoad() {
    // With 12 valid names requested, 10 are read and 2 wait until a finished read frees a slot.
    while (!mRequestListWait.empty() && mRequestListLoad.size() < MaxIOCount) {
        ResourceFileRequest request = std::move(mRequestListWait.front());
        mRequestListWait.erase(mRequestListWait.begin());
        const std::string& name = request.mResourceFile->mFileName;
        if (name.empty() || name.find("\r\n") != std::string::npos) {
            Ex::logError("The Resource Path is Error!");
            request.mResourceFile->mProgress = enumResourceFileProgress::Error;
            Finish(request);
            return;
        }
        const std::string address = ResourcePath::URI(name);
        Ex::log("path:" + address);
        request.mResourceFile->mDownLoader = engine::WebRequest::Get(address);
        request.mResourceFile->mProgress = enumResourceFileProgress::Loading;
        mRequestListLoad.push_back(std::move(request));
    }
}

void ResourceFileLoader::CheckForProgress() {
    for (std::size_t i = 0; i < mRequestListLoad.size();) {
        ResourceFile& file = *mRequestListLoad[i].mResourceFile;
        const std::shared_ptr<engine::WebRequest> read = file.mDownLoader;
        // The error is tested first, so a read that ended with one never counts as Complete.
        if (read && !read->error().empty()) {
            Ex::logError(read->error());
            file.mProgress = enumResourceFileProgress::Error;
        } else if (read && read->isDone() && read->progress() == 1.0f) {
            file.mProgress = enumResourceFileProgress::Complete;
            file.mData = read->text();
        } else if (read) {
            ++i;
            continue;
        } else {
            file.mProgress = enumResourceFileProgress::Error;
        }
        file.mDownLoader.reset();
        // Moved out first: the callback may request more files.
        ResourceFileRequest finished = std::move(mRequestListLoad[i]);
        // The next entry moves into slot i, so i stays.
        mRequestListLoad.erase(mRequestListLoad.begin() + static_cast<std::ptrdiff_t>(i));
        Finish(finished);
    }
}
