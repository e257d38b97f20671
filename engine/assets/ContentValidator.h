#pragma once
// The content validator: every scene (Scenes/*.json) and every template below the template
// folders (Prefab/**/*.json by default) of the resource root is walked, and each name it refers
// to must exist: each component's type is a registered component type, each field name is a
// field of it, each asset path loads as the asset its field holds ("Sprites/x" in a
// Ref<Sprite>, "Materials/x" in a list of materials), each {"asset": path} is a template, each
// {"ref": id} an id of the same file, each template instance of a scene ({"template": path}) a
// template. Afterwards the file is loaded as a whole, so what the loader refuses is reported too.
// One line per fault:
//   Scenes/Sample.json: Canvas/Panel component 1 (engine.Image) field "sprite": no Sprite at
//   "Sprites/gone"
// Checks of the layers above build on this with their own folders and rules. The loads' lines
// reach no console while the check runs; the faults say it in their own words.

#include <string>
#include <vector>

#include "engine/log/Debug.h"

namespace engine {

struct ContentValidator {
    // The faults below the resource root that Application::SetPaths set: the scenes', then each
    // template folder's in the order given, each in file order.
    static std::vector<std::string> CheckAll(const std::vector<std::string>& templateFolders = {
                                                 "Prefab"});

    // While one lives, the log's lines reach no console and no capture hook; the last error
    // line is kept, for a fault to quote. Checks that load content run under one.
    class QuietLog {
    public:
        QuietLog();
        ~QuietLog();
        QuietLog(const QuietLog&) = delete;
        QuietLog& operator=(const QuietLog&) = delete;

        const std::string& lastError() const { return lastError_; }

    private:
        Debug::Hook previous_;
        std::string lastError_;
    };
};

}  // namespace engine
