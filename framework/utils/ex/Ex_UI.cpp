/*
 * Narrows the argument of each public helper to a plain GameObject pointer and passes it, with the
 * helper's name for the error line, to Lookup, which does the null check and the search. The
 * Component overloads start from the object the component sits on, so both overloads of a helper
 * search alike.
 */
#include "framework/utils/ex/Ex_UI.h"

#include "engine/log/Debug.h"
#include "framework/utils/ex/Ex_Transform.h"

using engine::Component;
using engine::GameObject;
using engine::Ref;

// The definition can stay in this source file because Lookup is private and the callers below
// instantiate it for Text, Image and Button.
template <typename T>
T* Ex_UI::Lookup(GameObject* object, std::string_view childName, const char* helper) {
    if (!object) {
        engine::Debug::LogError(std::string("Ex_UI.") + helper + ": the object is null");
        return nullptr;
    }
    if (childName.empty()) return object->GetComponent<T>();
    return Ex_Transform::getChildComp<T>(object->transform(), childName);
}

// A null component becomes a null object here, so it ends in Lookup's error line instead of being
// dereferenced.
engine::Text* Ex_UI::uiText(const Ref<Component>& comp, std::string_view childName) {
    return Lookup<engine::Text>(comp ? comp->gameObject() : nullptr, childName, "uiText");
}

engine::Text* Ex_UI::uiText(const Ref<GameObject>& obj, std::string_view childName) {
    return Lookup<engine::Text>(obj.get(), childName, "uiText");
}

engine::Image* Ex_UI::uiImage(const Ref<Component>& comp, std::string_view childName) {
    return Lookup<engine::Image>(comp ? comp->gameObject() : nullptr, childName, "uiImage");
}

engine::Image* Ex_UI::uiImage(const Ref<GameObject>& obj, std::string_view childName) {
    return Lookup<engine::Image>(obj.get(), childName, "uiImage");
}

engine::Button* Ex_UI::uiButton(const Ref<Component>& comp, std::string_view childName) {
    return Lookup<engine::Button>(comp ? comp->gameObject() : nullptr, childName, "uiButton");
}

engine::Button* Ex_UI::uiButton(const Ref<GameObject>& obj, std::string_view childName) {
    return Lookup<engine::Button>(obj.get(), childName, "uiButton");
}
