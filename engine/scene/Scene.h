#pragma once
// A loaded scene: the root objects it owns, in order.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

    // Takes a detached object as the last root and activates it if it is active itself.
    GameObject* AddRoot(std::unique_ptr<GameObject> object);

    // Destroys every root object at once, sending the disable and destroy notifications.
    void Clear();

private:
    friend class Transform;
    friend class GameObject;
    friend class Object;

    std::unique_ptr<GameObject> TakeRoot(GameObject* object);
    void InsertRoot(std::unique_ptr<GameObject> object, int index);
    int IndexOf(const GameObject* object) const;

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// The loaded scenes: the active one, where new objects go, and the one that holds the objects
// that survive scene loads.
class SceneManager {
public:
    static Scene& GetActiveScene();
    static Scene& PersistentScene();
    // The active scene first, then the persistent one.
    static std::vector<Scene*> LoadedScenes();
    // Replaces the active scene by an empty one of that name (the scene's content is loaded by
    // the asset layer); objects that survive scene loads stay.
    static Scene& ReplaceActiveScene(std::string name);
    // Reads the scene file "Scenes/<name>" at once (engine/assets/SceneFile.h, which defines
    // this: the scene folder knows no files) and, at the start of the next frame, replaces the
    // active scene by its objects; so the script that asked finishes its frame among the old
    // objects. A missing or broken scene file is an error line and leaves the current scene
    // alone.
    static void LoadScene(std::string_view name);
    // The same load, giving the switch as an operation: progress() 0 and isDone() false until
    // the frame whose start replaces the scene, then 1 and true. Null after the error line of a
    // missing or broken scene file.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Frees every scene and object (between tests, at shutdown).
    static void Reset();
};

}  // namespace engine
