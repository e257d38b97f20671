#pragma once
// Where an object is, and which objects hang below it. The Transform owns its children's
// GameObjects; a root object is owned by its scene (or, outside every scene, by whoever made it).

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class GameObject;
class Scene;

class Transform final : public Component {
public:
    Transform* parent() const { return parent_; }
    // Moves the object under `parent` (null: the root of its scene). With worldPositionStays the
    // world position, rotation and scale are kept; otherwise the local values are. A parent in
    // the object's own subtree is refused with an error line.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(children_.size()); }
    // Null, with an error line, when the index is out of range.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Moves every child to the root of the scene, keeping its world placement.
    void DetachChildren();
    // "a/b/c": one level per name, each the first child with that exact name, inactive included.
    Transform* Find(std::string_view path) const;
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;

    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

protected:
    const char* RemovalRefusal() const override { return "a Transform cannot be removed"; }

private:
    friend class GameObject;
    friend class Scene;

    std::unique_ptr<GameObject> TakeChild(GameObject* child);
    void InsertChild(std::unique_ptr<GameObject> child, int index);

    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine
