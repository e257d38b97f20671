/*
 * Looks up the scene objects and components the game needs and stores them in the global data.
 * SceneCheck does the searching: Root finds a root object by name, and Below and On take a
 * component from an object already found. A failed lookup yields null, logs its line and marks the
 * scene as not whole. Bind runs through all lookups before it reads that mark, so one run reports
 * the separate faults together.
 */
#include "game/shell/stage/GameSceneBinding.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "game/data/adapters/sound/SoundManager_FMod.h"
#include "game/data/global/MHGlobalData.h"
#include "game/fight/views/camera/GameFightCameraMgr.h"

namespace {

constexpr int kBrokenSceneExitCode = 1;

class SceneCheck {
public:
    // A root object of the loaded scenes, woken or not: the binding runs in the launcher's
    // Awake, while the roots after it are not yet active.
    engine::GameObject* Root(const char* name) {
        // The first match wins, in the order of the loaded scenes and of the roots within each, so
        // a second root of the same name is not seen.
        for (const engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
            for (const auto& root : scene->roots()) {
                if (root->name() == name) return root.get();
            }
        }
        Fault(std::string(" has no object \"") + name + "\"");
        return nullptr;
    }

    // The component T of the object `name` below `root`.
    template <typename T>
    T* Below(engine::GameObject* root, const char* name, const char* typeName) {
        // A null root was already reported by Root, so nothing more is logged; a missing camera
        // root gives one error line, not three.
        if (!root) return nullptr;
        const std::string place = std::string("\"") + name + "\" under \"" + root->name() + "\"";
        // The object is looked for before its component so that the log can tell a missing object
        // from one that lacks the component.
        if (!Ex_GameObject::FindGameObject(root, name)) {
            Fault(" has no object " + place);
            return nullptr;
        }
        T* found = Ex_GameObject::FindComponentInChild<T>(root, name);
        if (!found) Fault("'s " + place + " has no " + typeName);
        return found;
    }

    // The component T on the object itself, children not searched. A null object was reported by
    // the lookup that returned it.
    template <typename T>
    T* On(engine::GameObject* object, const char* typeName) {
        if (!object) return nullptr;
        T* found = object->GetComponent<T>();
        if (!found) Fault("'s \"" + object->name() + "\" has no " + typeName);
        return found;
    }

    bool whole() const { return whole_; }

private:
    // The text is joined straight onto "The game scene", so it has to begin with " has" or "'s".
    // The mark is not set back to true, so a single fault decides the result of Bind.
    void Fault(const std::string& what) {
        engine::Debug::LogError("The game scene" + what + "; the game stops");
        whole_ = false;
    }

    bool whole_ = true;
};

}  // namespace

bool GameSceneBinding::Bind(MHGlobalData& data) {
    SceneCheck scene;
    data.mGameLauncher = scene.Root("GameLauncher");
    data.mCameraRoot = scene.Root("GameCameraRoot");
    data.mTopFightMode = scene.Root("TopFightMode");
    data.mTopUI = scene.Root("TopUI");
    data.mUICamera = scene.Below<engine::Camera>(data.mCameraRoot.get(), "UICamera", "Camera");
    data.mGamePlayCamera = scene.Below<GameFightCameraMgr>(data.mCameraRoot.get(), "FightCamera",
                                                           "GameFightCameraMgr");
    data.mSoundMgr =
        scene.On<SoundManager_FMod>(scene.Root("SoundManager_FMod"), "SoundManager_FMod");
    // Quit is only a request here: the function goes on and returns false, with null in the fields
    // whose lookup failed.
    if (!scene.whole()) engine::Application::Quit(kBrokenSceneExitCode);
    return scene.whole();
}
