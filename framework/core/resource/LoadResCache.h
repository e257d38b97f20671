#pragma once
// A stage's resource cache: the files the stage lists before it starts, and after their batch
// finished, the loaded files by name.
//
// The stage lists files (AddLocal), sends the list to the local-resource service, and its batch
// callback calls InitDictionary, which moves the listed files into the name map (the first file
// of a name wins) and empties the list. The stage's code then reads assets by name.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/scene/GameObject.h"
#include "framework/core/resource/ResourceLocalLoad.h"

class LoadResCache {
public:
    // Lists `file` to load from the path `file`, or from its own path. A name the map already
    // holds is refused with "已经有相同的资源名称:" + name; a name listed twice before a load is
    // listed twice.
    void AddLocal(const std::string& file);
    void AddLocal(const std::string& file, const std::string& path);

    // Forgets a loaded file (the loader's counts stay); false with "删除不存在资源:" + name when
    // the map lacks it.
    bool DeleteRes(const std::string& file);
    void InitDictionary();

    // The loaded asset of that name; null for an unknown name or a file without a load.
    engine::Object* GetRes(std::string_view name) const;
    // The loaded object template of that name and its component T; null when there is none.
    template <typename T>
    T* GetScript(std::string_view name) const {
        auto* prototype = dynamic_cast<engine::GameObject*>(GetRes(name));
        return prototype ? prototype->GetComponent<T>() : nullptr;
    }
    std::shared_ptr<LocalLoadHandle> GetResFile(std::string_view name) const;
    bool HasKey(std::string_view name) const { return mDicRes.Contains(name); }

    // A one-shot scene name for a loading stage.
    void SetChangeScene(std::string sceneName) { mChangeScene = std::move(sceneName); }
    std::string GetSceneNameOnce();

    void Clear();
    void Destory() { Clear(); }

    ResourceLocalFiles mResTable;
    // The last finished batch, stored by the stage's batch callback.
    std::shared_ptr<ResourceLocalRequest> mResRequest;

private:
    engine::OrderedMap<std::string, std::shared_ptr<ResourceLocalFile>> mDicRes;
    std::string mChangeScene;
};
