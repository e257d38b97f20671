// The other JSON asset files (curves, animator controllers, sprite side files) and text assets:
// any bytes give an asset or nothing, never a crash, and a text asset holds exactly its bytes.

#include <filesystem>

#include "engine/anim/ControllerAsset.h"
#include "engine/anim/CurveAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/loop/PlayerLoop.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    const fuzzing::Scratch& folders = fuzzing::Folders();
    static const bool image = [&] {
        std::filesystem::create_directories(folders.root / "Sprites");
        std::filesystem::copy_file(
            std::filesystem::path(CF_SOURCE_DIR) / "tests/fixtures/images/rgba4x2.png",
            folders.root / "Sprites/fuzz.png", std::filesystem::copy_options::overwrite_existing);
        return true;
    }();
    (void)image;
    const std::string_view bytes = fuzzing::AsText(data, size);
    engine::PlayerLoop::Reset();
    fuzzing::WriteResource("Tuning/fuzz.json", bytes);
    fuzzing::WriteResource("Sprites/fuzz.sprite.json", bytes);
    fuzzing::WriteResource("Text/fuzz.txt", bytes);
    engine::Resources::Load<engine::CurveAsset>("Tuning/fuzz");
    engine::Resources::Load<engine::ControllerAsset>("Tuning/fuzz");
    engine::Resources::Load<engine::Sprite>("Sprites/fuzz");
    const engine::TextAsset* text = engine::Resources::Load<engine::TextAsset>("Text/fuzz");
    fuzzing::Require(text && text->text() == bytes, "a text asset holds its file's bytes");
    engine::PlayerLoop::Reset();
    return 0;
}
