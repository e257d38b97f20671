#pragma once
// A copy of an object tree that belongs to no scene yet, for a reader that puts it in place
// itself (a scene's template instance, TemplateFile.h):
//
//   std::unique_ptr<GameObject> copy = DetachedCopy::Of(*Resources::Load<GameObject>(path));
//
// The copy is the one Instantiate makes (Object.h): every component made anew by its registered
// type with the source's current field values, references inside the tree turned to the copy,
// names, tags, layers, active and enabled flags and local placements copied. Unlike Instantiate
// the root keeps the source's name and its local placement, and nothing wakes: Awake and
// OnEnable run when the owner adds the copy to an active hierarchy. Null, with Instantiate's
// error line, for a component type the registry cannot create. Defined with Instantiate
// (Instantiate.cpp).

#include <memory>

namespace engine {

class GameObject;

struct DetachedCopy {
    static std::unique_ptr<GameObject> Of(const GameObject& source);
};

}  // namespace engine
