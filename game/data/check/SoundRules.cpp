/*
 * Loads the sound bank once and asks it for every path the game names. The fixed SoundConst paths
 * are asked for first, then each JSON template under Prefab is parsed and its object tree searched
 * for the fields in kSoundFields. Both ways end in Need, which adds a fault when the bank has no
 * such event.
 */
#include "game/data/check/SoundRules.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Application.h"
#include "game/data/adapters/sound/SoundConst.h"
#include "platform/audio/SoundBank.h"

namespace {

// name is the JSON key, folder is put in front of its value to form the event path, and
// playedWhenEmpty tells whether an empty value still asks for an event, namely the folder path
// alone.
struct SoundField {
    const char* name;
    const char* folder;
    bool playedWhenEmpty;
};

// Fields are matched by key alone, whatever the component's type, so the one "_sound_hit" entry
// serves weapons and projectiles.
constexpr SoundField kSoundFields[] = {
    {"_sound_fly", SoundConst::kMainFolder, true},
    {"_sound_hit", SoundConst::kMainFolder, true},
    {"_sound_out", SoundConst::kMainFolder, true},
    {"_sound_comeout", SoundConst::kMonsterFolder, false},
    {"_sound_behit", SoundConst::kMonsterFolder, false},
    {"_sound_dead", SoundConst::kMonsterFolder, false},
};

const std::string kBankFile = std::string(platform::SoundBank::kDefaultPath) + ".json";

void Need(const platform::SoundBank& bank, const std::string& path, const std::string& file,
          const std::string& field, ContentFaults& faults) {
    if (!bank.Find(path))
        faults.Add(file, field, "no sound event \"" + path + "\" in " + kBankFile);
}

// Every sound name the components of one template keep (and its children's).
void CheckTemplate(const nlohmann::json& node, const platform::SoundBank& bank,
                   const std::string& file, ContentFaults& faults) {
    if (!node.is_object()) return;
    if (const auto components = node.find("components");
        components != node.end() && components->is_array()) {
        for (const nlohmann::json& component : *components) {
            // find on a JSON value that is not an object gives end() and does not throw, so it may
            // come before the is_object test.
            const auto fields = component.find("fields");
            if (!component.is_object() || fields == component.end() || !fields->is_object())
                continue;
            const std::string type = component.value("type", std::string("?"));
            for (const SoundField& sound : kSoundFields) {
                const auto value = fields->find(sound.name);
                // A field that is absent or not a string is skipped; that differs from an empty
                // string, which the next test handles.
                if (value == fields->end() || !value->is_string()) continue;
                const std::string name = value->get<std::string>();
                if (name.empty() && !sound.playedWhenEmpty) continue;
                Need(bank, sound.folder + name, file, type + "." + sound.name, faults);
            }
        }
    }
    if (const auto children = node.find("children");
        children != node.end() && children->is_array()) {
        // Children are searched to any depth, and their faults carry the same file name as the
        // root's.
        for (const nlohmann::json& child : *children) CheckTemplate(child, bank, file, faults);
    }
}

}  // namespace

void SoundRules::Check(ContentFaults& faults) {
    const platform::SoundBank bank = platform::SoundBank::Load(platform::SoundBank::kDefaultPath);
    for (const char* path : SoundConst::kAll) Need(bank, path, kBankFile, "SoundConst", faults);

    namespace fs = std::filesystem;
    const fs::path root = fs::path(engine::Application::dataPath());
    std::error_code error;
    // Without a Prefab folder the check ends here, with the SoundConst paths already checked.
    if (!fs::is_directory(root / "Prefab", error)) return;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(root / "Prefab", error)) {
        // is_regular_file follows links, so symlinks need their own test.
        if (entry.is_symlink() || !entry.is_regular_file() || entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path());
        // The false argument turns parse exceptions off; a bad file gives a discarded value
        // instead.
        const nlohmann::json templ = nlohmann::json::parse(in, nullptr, false);
        // A file that does not parse is the engine check's fault, reported there.
        if (templ.is_discarded()) continue;
        // The path is given relative to the data folder with forward slashes, such as
        // "Prefab/A.json", so faults read alike on each platform.
        CheckTemplate(templ, bank, entry.path().lexically_relative(root).generic_string(), faults);
    }
}
