#pragma once
// Lookups of the UI pieces of an object: its text, image or button, or a child's by name. An empty
// child name means the object itself; any other name is a path of child names as
// Ex_Transform::getChildComp takes it. A missing object is an error line and a null result.

#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

struct Ex_UI {
    static engine::Text* uiText(const engine::Ref<engine::Component>& comp,
                                std::string_view childName);
    static engine::Text* uiText(const engine::Ref<engine::GameObject>& obj,
                                std::string_view childName);
    static engine::Image* uiImage(const engine::Ref<engine::Component>& comp,
                                  std::string_view childName);
    static engine::Image* uiImage(const engine::Ref<engine::GameObject>& obj,
                                  std::string_view childName);
    static engine::Button* uiButton(const engine::Ref<engine::Component>& comp,
                                    std::string_view childName);
    static engine::Button* uiButton(const engine::Ref<engine::GameObject>& obj,
                                    std::string_view childName);

private:
    template <typename T>
    static T* Lookup(engine::GameObject* object, std::string_view childName, const char* helper);
};
