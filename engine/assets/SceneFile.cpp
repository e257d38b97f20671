#include "engine/assets/SceneFile.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/JsonReadAhead.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateFile.h"
#include "engine/core/AsyncOperation.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

const AssetKind& SceneKind() {
    static const AssetKind kind{"Scene", {".json"}, nullptr};
    return kind;
}

// The scene switch, made at the start of the frame after LoadScene.
class SceneSwitch final : public AsyncOperation {
public:
    static std::shared_ptr<AsyncOperation> Start(std::string name,
                                                 std::vector<std::unique_ptr<GameObject>> roots) {
        std::shared_ptr<SceneSwitch> change(new SceneSwitch(std::move(name), std::move(roots)));
        Track(change);
        return change;
    }

private:
    SceneSwitch(std::string name, std::vector<std::unique_ptr<GameObject>> roots)
        : name_(std::move(name)), roots_(std::move(roots)) {}

    // Every root is in the scene before the first wakes: each goes in inactive, then each gets
    // its own active flag back, in order, which wakes it.
    void Advance() override {
        Finish();
        Scene& scene = SceneManager::ReplaceActiveScene(name_);
        std::vector<std::pair<Ref<GameObject>, bool>> added;
        for (auto& root : roots_) {
            const bool active = root->activeSelf();
            root->SetActive(false);
            added.emplace_back(scene.AddRoot(std::move(root)), active);
        }
        roots_.clear();
        for (const auto& [root, active] : added) {
            if (root) root->SetActive(active);
        }
    }

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// The templates that the scene's instances below `object` name, each once, in the order the
// build comes to them (an object is an instance or has children, as TemplateFile reads it).
void InstancedTemplates(const Json& object, std::vector<std::string>& paths) {
    if (!object.is_object()) return;
    if (const auto path = object.find("template"); path != object.end()) {
        if (path->is_string() && std::find(paths.begin(), paths.end(),
                                           path->get_ref<const std::string&>()) == paths.end()) {
            paths.push_back(path->get<std::string>());
        }
        return;
    }
    const auto children = object.find("children");
    if (children == object.end() || !children->is_array()) return;
    for (const Json& child : *children) InstancedTemplates(child, paths);
}

// The files of the templates that the build will read afresh (those not loaded yet), to be
// read and parsed while the trees before them are built.
std::vector<std::filesystem::path> FilesToReadAhead(const std::vector<const Json*>& roots) {
    std::vector<std::string> paths;
    for (const Json* root : roots) InstancedTemplates(*root, paths);
    std::vector<std::filesystem::path> files;
    for (const std::string& path : paths) {
        if (Resources::IsLoaded(path, TemplateFile::Kind())) continue;
        if (auto file = Resources::FileOf(path, TemplateFile::Kind())) {
            files.push_back(std::move(*file));
        }
    }
    return files;
}

}  // namespace

bool SceneFile::Load(std::string_view name) {
    return LoadAsync(name) != nullptr;
}

std::optional<SceneFile::Roots> SceneFile::Build(std::string_view name) {
    const auto file = Resources::Locate("Scenes/" + std::string(name), SceneKind());
    if (!file) return std::nullopt;
    const auto json = file->ReadJson();
    if (!json) return std::nullopt;
    const auto roots = json->find("roots");
    if (!json->is_object() || json->size() != 1 || roots == json->end() || !roots->is_array()) {
        Debug::LogError("Resources: \"" + file->shownName() +
                        "\": a scene is a JSON object with only a \"roots\" array");
        return std::nullopt;
    }
    std::vector<const Json*> rootForms;
    for (const Json& root : *roots) rootForms.push_back(&root);
    const JsonReadAhead ahead(FilesToReadAhead(rootForms));
    return TemplateFile::BuildTrees(rootForms, *file, "GameObject", true);
}

std::shared_ptr<AsyncOperation> SceneFile::LoadAsync(std::string_view name) {
    auto trees = Build(name);
    if (!trees) return nullptr;
    return SceneSwitch::Start(std::string(name), std::move(*trees));
}

// Declared with the scenes (engine/scene/Scene.h), defined here where scene files are read.
void SceneManager::LoadScene(std::string_view name) {
    SceneFile::Load(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return SceneFile::LoadAsync(name);
}

}  // namespace engine
