/*
 * Keeps a stage's files in two steps: AddLocal collects them in mResTable, and InitDictionary
 * moves them into mDicRes, which the lookups read. Until InitDictionary runs, GetRes and
 * GetResFile do not see a listed file.
 */
#include "framework/core/resource/LoadResCache.h"

#include <algorithm>

#include "engine/log/Debug.h"

void LoadResCache::AddLocal(const std::string& file) {
    AddLocal(file, file);
}

void LoadResCache::AddLocal(const std::string& file, const std::string& path) {
    // Only the map is checked, not the pending list.
    if (mDicRes.Contains(file)) {
        engine::Debug::LogError("已经有相同的资源名称:" + file);
        return;
    }
    mResTable.push_back(
        std::make_shared<ResourceLocalFile>(ResourceLocalFile{file, path, nullptr}));
}

bool LoadResCache::DeleteRes(const std::string& file) {
    if (!mDicRes.Contains(file)) {
        engine::Debug::LogError("删除不存在资源:" + file);
        return false;
    }
    mDicRes.Erase(file);
    // A pending entry of the same name goes too, otherwise the next InitDictionary would bring the
    // name back.
    const auto listed = std::find_if(mResTable.begin(), mResTable.end(),
                                     [&](const auto& entry) { return entry->mFileName == file; });
    if (listed != mResTable.end()) mResTable.erase(listed);
    return true;
}

void LoadResCache::InitDictionary() {
    for (const std::shared_ptr<ResourceLocalFile>& file : mResTable) {
        // Files without a name and later duplicates are dropped when the list is cleared.
        if (!file->mFileName.empty() && !mDicRes.Contains(file->mFileName))
            mDicRes.InsertOrAssign(file->mFileName, file);
    }
    mResTable.clear();
}

engine::Object* LoadResCache::GetRes(std::string_view name) const {
    const std::shared_ptr<LocalLoadHandle> load = GetResFile(name);
    return load ? load->asset() : nullptr;
}

std::shared_ptr<LocalLoadHandle> LoadResCache::GetResFile(std::string_view name) const {
    const std::shared_ptr<ResourceLocalFile>* file = mDicRes.Find(name);
    return file ? (*file)->mRequest : nullptr;
}

std::string LoadResCache::GetSceneNameOnce() {
    std::string name = std::move(mChangeScene);
    // A moved-from string has an unspecified value, so it is cleared to make the second call
    // return an empty name.
    mChangeScene.clear();
    return name;
}

void LoadResCache::Clear() {
    mDicRes.clear();
    mResTable.clear();
    mResRequest.reset();
}
