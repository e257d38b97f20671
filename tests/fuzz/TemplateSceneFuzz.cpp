// Templates and scenes: any text gives an object or nothing (with a line), never a crash.

#include "engine/assets/Resources.h"
#include "engine/assets/SceneFile.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    fuzzing::Folders();
    const std::string_view text = fuzzing::AsText(data, size);
    engine::PlayerLoop::Reset();
    fuzzing::WriteResource("Prefab/Fuzz.json", text);
    fuzzing::WriteResource("Scenes/Fuzz.json", text);
    if (engine::GameObject* made = engine::Resources::Load<engine::GameObject>("Prefab/Fuzz"))
        engine::Object::Instantiate(made);
    engine::SceneFile::Load("Fuzz");
    engine::PlayerLoop::Reset();  // drops the loaded template and the scene's objects
    return 0;
}
