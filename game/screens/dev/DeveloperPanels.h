#pragma once
// The gate of the developer panels (the debug canvas, the cheat panel and its form, template
// "Prefab/UI/DeveloperPanels"): they reach a player only in a game started with --developer,
// which switches them on before the run. The shell's main screen then opens them once, under the
// top UI root, when it binds; switched off (the default) the template is never instantiated and
// nothing opens them.
//
//   DeveloperPanels::Enable(options.developer);                // the executable, before the run
//   DeveloperPanels::OpenUnder(topUIRoot);                     // the main screen's binding

#include "engine/scene/GameObject.h"

struct DeveloperPanels {
    static constexpr const char* kTemplate = "Prefab/UI/DeveloperPanels";

    static void Enable(bool enabled);
    static bool Enabled();
    // The panels' new root under `parent`, drawn by the scene's UI camera; null when switched
    // off, without a parent, or when the template cannot be loaded (the loader's line).
    static engine::GameObject* OpenUnder(engine::GameObject* parent);
};
