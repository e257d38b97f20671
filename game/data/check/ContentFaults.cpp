/*
 * Turns a name or a level number into the path its template, map or room would have, asks the
 * resource loaders for it, and words the fault when nothing comes back. The name lookups share
 * TemplateMissing, which also requires the right component, so a template of another kind counts
 * as missing. The lookups are static and record nothing. The caller decides which file and field a
 * fault belongs to and passes the words to Add, which keeps the lines in the order they arrive.
 */
#include "game/data/check/ContentFaults.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/data/defs/ChargeMachineTopStamp.h"
#include "game/data/defs/LR_FlightPath.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/editor/BuffEditorCache.h"
#include "game/data/editor/EnemyEditorCache.h"
#include "game/data/map/GameTool_MapEditor.h"
#include "game/data/map/MapDesign.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/resource/StageRoomIndex.h"

namespace {

// Nothing when the template at `path` has a T; else what is wrong, naming `what` it should be.
template <typename T>
std::optional<std::string> TemplateMissing(const std::string& path, const std::string& what) {
    // Only the presence of the component matters here; its fields are left to the rules that read
    // them.
    if (GameTool_Resource::LoadTemplateComponent<T>(path)) return std::nullopt;
    return "no " + what + " \"" + path + "\"";
}

}  // namespace

void ContentFaults::Add(const std::string& file, const std::string& field,
                        const std::string& what) {
    mLines.push_back(file + ": " + (field.empty() ? "" : field + ": ") + what);
}

std::string ContentFaults::Indexed(const std::string& name, std::size_t index) {
    return name + "[" + std::to_string(index) + "]";
}

std::optional<std::string> ContentFaults::SkillMissing(const std::string& name) {
    return TemplateMissing<LR_SkillCell>(GameTool_Resource::lrSkillPath + name, "skill template");
}

std::optional<std::string> ContentFaults::WeaponMissing(const std::string& name) {
    return TemplateMissing<LR_WeaponCell>(GameTool_Resource::lrWeaponPath + name,
                                          "weapon template");
}

std::optional<std::string> ContentFaults::WeaponModelMissing(const std::string& name) {
    return TemplateMissing<LR_WeaponModel>(GameTool_Resource::WeaponModel + name, "weapon model");
}

std::optional<std::string> ContentFaults::MachineMissing(const std::string& name, int level) {
    // The level is part of the file name inside a folder per machine: level 2 of machine "A" is
    // looked up as "A/ChargeMachine2" below the machine path. Each level therefore needs its own
    // lookup.
    return TemplateMissing<ChargeMachineTopStamp>(
        GameTool_Resource::lrChargeMachinePath + name + "/ChargeMachine" + std::to_string(level),
        "machine template");
}

std::optional<std::string> ContentFaults::EnemyEntryMissing(const std::string& name) {
    return TemplateMissing<EnemyEditorCache>(GameTool_MapEditor::EnemyBuffPath + name,
                                             "enemy catalogue entry");
}

std::optional<std::string> ContentFaults::BuffEntryMissing(const std::string& name) {
    return TemplateMissing<BuffEditorCache>(GameTool_MapEditor::EditorBuffPath + name,
                                            "buff catalogue entry");
}

std::optional<std::string> ContentFaults::MapMissing(int section, int level) {
    const std::string path = GameTool_Resource::MainMapPath(section, level);
    // Both answers are needed: a map that exists but fails to load is reported with the same words
    // as an absent one.
    if (engine::Resources::Exists<MapDesign>(path) && engine::Resources::Load<MapDesign>(path))
        return std::nullopt;
    return "no map \"" + path + "\"";
}

std::optional<std::string> ContentFaults::TemplateFileMissing(const std::string& path) {
    if (GameTool_Resource::LoadTemplate(path, {})) return std::nullopt;
    return "no template \"" + path + "\"";
}

std::optional<std::string> ContentFaults::RoomMissing(int level) {
    // The room comes from the level number alone, through the map and sub index that OfLevel
    // derives, so levels that give the same pair share one room template.
    const StageRoomIndex room = StageRoomIndex::OfLevel(level);
    return TemplateFileMissing(GameTool_Resource::lrRoomPath +
                               StageRoomIndex::RoomName(room.mMapIndex, room.mSubIndex));
}
