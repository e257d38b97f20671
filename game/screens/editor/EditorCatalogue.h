#pragma once
// The palettes' copies of a catalogue folder: every entry of type T (EnemyEditorCache or
// BuffEditorCache) in `folder` ("Editor/EnemyEditorCache/"), in the folder's order, copied under
// `content` and named by the entry's file name, the name that level maps store. A missing folder
// gives no copies. Named finds a copy by that name.

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

struct EditorCatalogue {
    template <typename T>
    static std::vector<T*> CopyAll(const std::string& folder, engine::Transform* content) {
        std::vector<T*> copies;
        if (!content) return copies;
        for (T* entry : engine::Resources::LoadAll<T>(folder)) {
            T* copy = engine::Object::Instantiate(entry->gameObject(), content)
                          ->template GetComponent<T>();
            copy->gameObject()->SetName(entry->gameObject()->name());
            copies.push_back(copy);
        }
        return copies;
    }

    // The first of `entries` of that name, or null.
    template <typename T>
    static T* Named(const std::vector<engine::Ref<T>>& entries, const std::string& name) {
        for (const engine::Ref<T>& entry : entries) {
            if (entry && entry->gameObject()->name() == name) return entry.get();
        }
        return nullptr;
    }
};
