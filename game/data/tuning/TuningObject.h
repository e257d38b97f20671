#pragma once
// The tuning objects are components on editor-made templates under "Vals/", one object per
// class, held in a static of its class: loaded on first use and again whenever the one held is
// gone (after Resources::UnloadAll, say).
//
//   static Vals_Game* Inst() { return TuningObject<Vals_Game>::Inst(kPath); }
//
// A missing template gives null and one line: "<path>: no tuning object".

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "game/data/resource/GameTool_Resource.h"

template <typename T>
struct TuningObject {
    static T* Inst(std::string_view path) {
        static engine::Ref<T> held;
        if (!held)
            held = GameTool_Resource::LoadTemplateComponent<T>(
                path, std::string(path) + ": no tuning object");
        return held.get();
    }
};
