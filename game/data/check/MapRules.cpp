/*
 * Checks the main-line maps from two sides: each map file found on disk is loaded and tested
 * against its own path, the tables and the templates it names, and then each level that the tuning
 * object counts is looked up as a map. Control narrows from the map to its pages, to the units on
 * a page and to a unit's hit points and buffs. The location text grows along the way, so a fault
 * can read "pageList[0].units[3].buffs[1]._buffName". The first side catches bad or misplaced
 * files, the second catches files that are not there.
 */
#include "game/data/check/MapRules.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include "engine/assets/ContentValidator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/ObjectView.h"
#include "engine/reflect/Value.h"
#include "engine/text/NumberText.h"
#include "game/data/map/GameTool_MapEditor.h"
#include "game/data/map/MapDesign.h"
#include "game/data/resource/GameTool_Resource.h"

namespace {

// Compared with the full reflected type name and also printed in the faults, so it must match the
// name under which the component is described.
constexpr const char* kEnemyKind = "LREnemy";

struct MapFile {
    int section = 0;
    int level = 0;
    std::string file;  // below the resource root, with its extension
};

// The files named as main-line maps, by section, then level.
std::vector<MapFile> MainMapFiles() {
    std::vector<MapFile> maps;
    const std::filesystem::path folder = std::filesystem::path(engine::Application::dataPath()) /
                                         GameTool_Resource::Level_Main_Section;
    std::error_code error;
    // A missing folder gives an empty list instead of an exception, thanks to the error code. The
    // level count in Check then still reports the maps it expects.
    if (!std::filesystem::is_directory(folder, error)) return maps;
    // The whole relative path must match, so "s1/MapDesign12.json" gives section 1 and level 12,
    // and files with other names are ignored. The limit of six digits keeps std::stoi below within
    // the range of int.
    static const std::regex name(R"(s(\d{1,6})/MapDesign(\d{1,6})\.json)");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        // The generic form uses forward slashes on every platform, which the pattern needs.
        const std::string relative = entry.path().lexically_relative(folder).generic_string();
        std::smatch match;
        if (!entry.is_regular_file() || !std::regex_match(relative, match, name)) continue;
        maps.push_back({std::stoi(match[1]), std::stoi(match[2]),
                        GameTool_Resource::Level_Main_Section + relative});
    }
    // Directory iteration has no fixed order. Sorting by number keeps the report the same from run
    // to run and puts level 2 before level 10, which sorting by text would not.
    std::sort(maps.begin(), maps.end(), [](const MapFile& a, const MapFile& b) {
        return std::pair{a.section, a.level} < std::pair{b.section, b.level};
    });
    return maps;
}

// The hit-point rate of the enemy kind on the template's root (the fight's LREnemy, read by
// its field name: the kind is a fight component above this layer), or none without one.
std::optional<float> HitPointRate(const engine::GameObject& enemy) {
    for (const auto& component : enemy.components()) {
        const engine::ObjectView view = engine::ObjectView::Of(*component);
        if (!view.type || view.type->fullName() != kEnemyKind) continue;
        const engine::FieldInfo* field = view.type->FindField("_hpRate");
        if (!field) return std::nullopt;
        const engine::Value value = field->GetValue(view);
        // A value of another type than float does not count as a rate; the walk then goes on to
        // the next component.
        if (const float* rate = value.As<float>()) return *rate;
    }
    return std::nullopt;
}

// An enemy of the unit's kind starts with trunc(_hpRate × the page's base) hit points; one that
// starts without any is dead before the board begins.
void CheckHitPoints(const MD_SubPages& page, const MD_GridUnit& unit, const std::string& file,
                    const std::string& at, ContentFaults& faults) {
    const EnemyEditorCache* entry = GameTool_MapEditor::GetEnemyCache(unit.enemyCache);
    if (!entry || !entry->mEnemy) return;
    const std::optional<float> rate = HitPointRate(*entry->mEnemy);
    if (!rate) {
        faults.Add(file, at + ".enemyCache",
                   "the enemy template " + entry->mEnemy->name() + " has no " + kEnemyKind);
        return;
    }
    // Truncation makes small products fail: a rate of 0.3 on a base of 3 gives 0.9, so 0 hit
    // points and a fault, while 0.5 on a base of 2 gives exactly 1 and passes.
    const int hp = engine::Mathf::TruncToInt(*rate * page.mHpBaseValue);
    if (hp <= 0)
        faults.Add(file, at + ".enemyCache",
                   "the enemy starts with " + std::to_string(hp) + " hit points (" + kEnemyKind +
                       "._hpRate " + engine::NumberText::Format(*rate) + " × mHpBaseValue " +
                       engine::NumberText::Format(page.mHpBaseValue) + "); it needs at least 1");
}

void CheckUnits(const MD_SubPages& page, const std::string& file, const std::string& where,
                ContentFaults& faults) {
    // Positions count from 0, so the valid range on each axis is 0 to 4, or 0 to 5 on the larger
    // board. A position of (5, 2) is a fault only on the smaller one.
    const int size = page.isFormat66 ? 6 : 5;
    for (std::size_t u = 0; u < page.units.size(); ++u) {
        const MD_GridUnit& unit = page.units[u];
        const std::string at = ContentFaults::Indexed(where + ".units", u);
        if (unit.posI.x < 0 || unit.posI.x >= size || unit.posI.y < 0 || unit.posI.y >= size)
            faults.Add(file, at + ".posI",
                       unit.posI.ToString() + " is off the page's " + std::to_string(size) + "×" +
                           std::to_string(size) + " board");
        // Hit points are looked at only when the catalogue entry was found, so a wrong name gives
        // one fault, not a second one that follows from it.
        if (auto missing = ContentFaults::EnemyEntryMissing(unit.enemyCache))
            faults.Add(file, at + ".enemyCache", *missing);
        else
            CheckHitPoints(page, unit, file, at, faults);
        for (std::size_t b = 0; b < unit.buffs.size(); ++b) {
            if (auto missing = ContentFaults::BuffEntryMissing(unit.buffs[b]._buffName))
                faults.Add(file, ContentFaults::Indexed(at + ".buffs", b) + "._buffName", *missing);
        }
    }
}

void CheckMap(const MapFile& at, const MapDesign& map, const ContentTables& tables,
              ContentFaults& faults) {
    // The expected number comes from the file's path, so a map copied to a new place with its old
    // numbers inside is caught here.
    const auto differs = [&](const char* field, int value, const char* place, int expected) {
        if (value != expected)
            faults.Add(at.file, field,
                       std::to_string(value) + ", but the map is at " + place + " " +
                           std::to_string(expected));
    };
    differs("sectionIndex", map.sectionIndex, "section", at.section);
    differs("mapIndex", map.mapIndex, "level", at.level);
    if (map.pageList.empty()) faults.Add(at.file, "pageList", "no page");
    if (auto missing = ContentFaults::RoomMissing(at.level)) faults.Add(at.file, "room", *missing);
    for (std::size_t p = 0; p < map.pageList.size(); ++p) {
        const std::string where = ContentFaults::Indexed("pageList", p);
        // Pages are numbered from 0, in the order of the list: the second page must carry
        // pageindex 1. Moving a page means renumbering those it passes.
        if (map.pageList[p].pageindex != static_cast<int>(p))
            faults.Add(at.file, where + ".pageindex",
                       std::to_string(map.pageList[p].pageindex) + ", but the page is at " +
                           std::to_string(p));
        CheckUnits(map.pageList[p], at.file, where, faults);
    }
    // Starts at 1 because each entry is compared with the one before it, so an empty or
    // single-entry list passes. Equal neighbours pass too; with 30, 45, 40 the fault is put on
    // evaluates[2].
    for (std::size_t e = 1; e < map.evaluates.size(); ++e) {
        if (map.evaluates[e] < map.evaluates[e - 1])
            faults.Add(at.file, ContentFaults::Indexed("evaluates", e),
                       "below the entry before it; the speed grades go fastest first");
    }
    // totalMapIndex is a number of its own and is not compared with the file's level. It has to
    // lead both to a table row and to a map of section 1, and each is reported separately.
    if (!tables.HasCapacityRow(map.totalMapIndex))
        faults.Add(at.file, "totalMapIndex",
                   "no fightingCapacity row " + std::to_string(map.totalMapIndex));
    if (auto missing = ContentFaults::MapMissing(1, map.totalMapIndex))
        faults.Add(at.file, "totalMapIndex", *missing + " (the item factory reads section 1)");
}

}  // namespace

void MapRules::Check(const ContentTables& tables, const Vals_LevelInfo* levels,
                     ContentFaults& faults) {
    for (const MapFile& at : MainMapFiles()) {
        // A fresh log for each map, so that lastError() below speaks of this file and not of one
        // loaded before it.
        engine::ContentValidator::QuietLog log;
        // Resource paths carry no extension while the fault lines do, so ".json" is cut off only
        // for the load.
        const std::string path = at.file.substr(0, at.file.size() - std::string(".json").size());
        const MapDesign* map = engine::Resources::Load<MapDesign>(path);
        if (!map) {
            faults.Add(at.file, "", "does not load: " + log.lastError());
            continue;
        }
        CheckMap(at, *map, tables, faults);
    }
    // The files have been checked by now; only the count below needs the tuning object.
    if (!levels) return;
    for (int section = 1; section <= levels->GetMaxSections(); ++section) {
        for (int level = 1; level <= levels->GetMaxLevels(section); ++level) {
            // Sections and levels count from 1 but the list from 0, so a map missing from section
            // 2 is reported at mMainMaxLevel[1].
            if (auto missing = ContentFaults::MapMissing(section, level))
                faults.Add(std::string(Vals_LevelInfo::kPath) + ".json",
                           ContentFaults::Indexed("mMainMaxLevel", section - 1), *missing);
        }
    }
}
