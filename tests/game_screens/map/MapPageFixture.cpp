/*
 * Gives each map test a game running on its own edited copy of the asset pack, plus shortcuts to
 * move the player and read the cards. The small JSON builders nest: units go into a location,
 * locations into a map, and LevelMap picks the special levels by number. SetUp copies the pack,
 * overwrites files in the copy through Write, and only then points the application at it and
 * starts the game, so that order must stay. Reach and StandAt merely edit the save; the page shows
 * the change after OpenMap, reShow or UpdateChunks. Cards, Card, LookOf and Locations then read
 * the live scene objects back as plain strings.
 */
#include "tests/game_screens/map/MapPageFixture.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "game/data/save/GameSave_Common.h"
#include "game/screens/tabs/uiMainScreen.h"

namespace screens_testing {
namespace {

using Json = nlohmann::ordered_json;

// The explicit Json::array() matters: bare braces would not produce an empty array.
Json Unit(int x, int y, const std::string& kind) {
    return {{"posI", {{"x", x}, {"y", y}}},
            {"enemyCache", kind},
            {"connectValue", 0},
            {"buffs", Json::array()}};
}

Json Location(int index, bool is66, float hpBase, Json units) {
    return {{"pageindex", index},
            {"isFormat66", is66},
            {"mHpBaseValue", hpBase},
            {"units", std::move(units)}};
}

// The currency grows with the level, so level 12 gives 22; section and level must match the file
// name SetUp writes the map under.
Json Map(int section, int level, float exp, Json pages) {
    return {{"mapDesignType", "Main"},
            {"sectionIndex", section},
            {"mapIndex", level},
            {"combatCorrect", 1},
            {"expValue", exp},
            {"currency", 10 + level},
            {"atkPower_low", 8},
            {"atkPower_hight", 12},
            {"totalMapIndex", 1},
            {"evaluates", {15, 30, 60}},
            {"pageList", std::move(pages)}};
}

Json PlainLocation(int index) {
    return Location(index, false, 40.0f, Json::array({Unit(2, 2, "emy_slime")}));
}

// The special cases hold for section 1 only, so level 5 of section 2 is still a plain map. Each
// location's index equals its position in the list; keep that when adding one.
Json LevelMap(int section, int level) {
    Json pages = Json::array({PlainLocation(0)});
    float exp = 300.0f;
    if (section == 1 && level == 5) {
        pages.push_back(Location(1, true, 40.0f,
                                 Json::array({Unit(0, 0, "emy_ghost"), Unit(5, 5, "emy_healer")})));
    } else if (section == 1 && level == 11) {
        pages.push_back(PlainLocation(1));
        pages.push_back(PlainLocation(2));
    } else if (section == 1 && level == 12) {
        pages = Json::array(
            {Location(0, false, 1000.0f,
                      Json::array({Unit(1, 3, "emy_mapfixture"), Unit(3, 1, "emy_nobody")}))});
    } else if (section == 1 && level == 7) {
        exp = 1234.5f;
    }
    return Map(section, level, exp, pages);
}

// Single-name arguments such as {"deploy_weapon_steelgrain"} arrive as one-element arrays, since
// the library turns a braced list of plain values into an array. An empty machine string is
// written out as an empty field, not left out.
Json RewardRow(int level, Json skills, Json weapons, const std::string& machine = "") {
    return {{"id", level},
            {"section", 1},
            {"unlockenchant", std::move(skills)},
            {"weaponunlock", std::move(weapons)},
            {"formationunlock", machine},
            {"weaponget", ""},
            {"money", 0}};
}

// An unopened or empty file makes parse throw, so a wrong path stops SetUp instead of yielding an
// empty document. The ordered type keeps the file's key order when it is dumped again.
Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Json::parse(in);
}

}  // namespace

void MapPageFixture::SetUp() {
    ScreensFixture::SetUp();
    const auto pack = std::filesystem::path(CF_SOURCE_DIR) / "assets";
    const auto copy = scratch() / "pack";
    // A copy left by an earlier run has to go first, because the copy call below reports an error
    // for a file that already exists.
    std::filesystem::remove_all(copy);
    std::filesystem::copy(pack, copy, std::filesystem::copy_options::recursive);
    // Write resolves its paths against root_, so this must be set before the first Write.
    root_ = copy.string();

    Json info = ReadJson(copy / "Vals" / "Vals_LevelInfo.json");
    // One entry per section: 25 levels in the first, 20 in the second. The maps written below have
    // to agree with these counts.
    info["components"][0]["fields"]["mMainMaxLevel"] = {25, 20};
    Write("Vals/Vals_LevelInfo.json", info.dump(1));
    // Clears the pack's own main maps, so that no map from there can fill the gap at 1-14 or add
    // further levels.
    std::filesystem::remove_all(copy / "Maps" / "main");
    for (int level = 1; level <= 25; ++level) {
        // The level count still includes 14, so the page looks for this map and logs an error,
        // which the paging test expects.
        if (level == 14) continue;
        Write("Maps/main/s1/MapDesign" + std::to_string(level) + ".json",
              LevelMap(1, level).dump(1));
    }
    for (int level = 1; level <= 20; ++level) {
        Write("Maps/main/s2/MapDesign" + std::to_string(level) + ".json",
              LevelMap(2, level).dump(1));
    }
    const Json five = {"deploy_enchan_thump2hits", "deploy_enchan_bounce", "deploy_enchan_echo",
                       "deploy_enchan_hail", "deploy_enchan_shock"};
    Write("Config_Json/mainlevelReward.json",
          Json::array({RewardRow(1, {"deploy_enchan_thump2hits"}, {"deploy_weapon_steelgrain"},
                                 "BaseEnchantMachine,1"),
                       RewardRow(15, five, Json::array()),
                       RewardRow(16, Json::array(), {"deploy_weapon_frostspear"})})
              .dump(1));

    // The fixture enemy is the slime's prefab with chosen numbers written over it; fields not
    // listed here keep the slime's values.
    Json enemy = ReadJson(copy / "Prefab" / "Enemy" / "Enemy_Slime.json");
    Json& fields = enemy["components"][0]["fields"];
    fields["_hpRate"] = 1.5;
    fields["_armor"] = 7;
    fields["_void"] = 3;
    fields["_rsiFire"] = 10;
    fields["_rsiIce"] = -20;
    fields["_rsiLight"] = 30;
    Write("Prefab/Enemy/Enemy_MapFixture.json", enemy.dump(1));
    // The cache entry is what links the name used by level 12's unit to the prefab written just
    // above. No entry is written for emy_nobody.
    Write("Editor/EnemyEditorCache/emy_mapfixture.json",
          Json({{"components",
                 {{{"type", "EnemyEditorCache"},
                   {"fields",
                    {{"mEnemy", {{"asset", "Prefab/Enemy/Enemy_MapFixture"}}},
                     {"mEditorIcon", "Sprites/Game/Enemy/slime_ghost"}}}}}}})
              .dump(1));

    // Comes after all the writes: the start of the game must find the edited copy, not the
    // original pack.
    engine::Resources::UnloadAll();
    engine::Application::SetPaths(copy, dataFolder());
    StartGame();
    Common().mPlayerSave.mGuideIndex = 12;  // the guide is over
    Step(2);
    // Sounds and log lines from starting up are dropped, so a test that compares the whole log
    // sees only what it caused itself.
    TakeSounds();
    log_.clear();
}

// Creates missing folders, which the maps need because SetUp has removed Maps/main with its
// section folders. The temporary stream closes at the end of its statement, so the file is
// complete before anything reads it.
void MapPageFixture::Write(const std::string& relative, std::string_view text) const {
    const auto file = std::filesystem::path(root_) / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Returns a reference, so there is nothing to hand back without a page: the failure is recorded
// for the report and the process then stops.
uiPageMap& MapPageFixture::Page() {
    uiPageMap* page = uiPageMap::Current();
    if (!page) {
        ADD_FAILURE() << "the main screen has no map page";
        std::abort();
    }
    return *page;
}

// Overwrites all four values, so Reach(1, 16) also resets experience to 0 and the step to -1
// through the defaults.
void MapPageFixture::Reach(int section, int level, float exps, int step) {
    CurrentLevelInfo& farthest = Common().mLevelSave.mRunMaxLevelInfo;
    farthest.mMaxLevelSection = section;
    farthest.mMaxLevel = level;
    farthest.mExps = exps;
    farthest.mSepLevel = step;
}

// May differ from the level given to Reach: this one chooses the page and the card scrolled to,
// the other the looks.
void MapPageFixture::StandAt(int section, int level) {
    Common().mLevelSave.mSection = section;
    Common().mLevelSave.mLevel = level;
}

void MapPageFixture::OpenMap() {
    TabBar().GetTab(eGameTopTable::Map)->ClickEvent();
    Step();
}

// The order is that of the children under the content root. Inactive children are left out, and so
// are cards already marked for destruction, which stay in the hierarchy for a while and would
// otherwise be listed beside their replacements.
std::vector<std::string> MapPageFixture::Cards() {
    std::vector<std::string> names;
    engine::Transform* parent = Page().ContextRoot->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        if (child->activeSelf() && !child->IsDestroyPending()) names.push_back(child->name());
    }
    return names;
}

// Compares whole names, so 1-1 is not mistaken for 1-11. Only cards of the page being shown can be
// found; asking for another one ends the process.
MapChooseChunk& MapPageFixture::Card(int section, int level) {
    const std::string name = "Map" + std::to_string(section) + "-" + std::to_string(level);
    for (const engine::Ref<MapChooseChunk>& card : Page().mapChooseList) {
        if (card && card->gameObject()->name() == name) return *card;
    }
    ADD_FAILURE() << "no card " << name;
    std::abort();
}

std::string MapPageFixture::LookOf(const MapChooseChunk& card) {
    const bool locked = card.mUnActiveRoot->activeSelf();
    const bool reached = card.mActiveRoot->activeSelf();
    const bool current = card.mSelectRoot->activeSelf();
    // The three flags add up as 0 or 1. Exactly one root may be shown; none or two at once gives
    // "mixed", which no expectation matches.
    if (locked + reached + current != 1) return "mixed";
    return locked ? "locked" : reached ? "reached" : "current";
}

// Hidden buttons are skipped without a placeholder, so positions in the text count shown buttons
// only. Three shown buttons with the last one marked give "0 0 1"; no shown button gives an empty
// string.
std::string MapPageFixture::Locations(const std::vector<engine::Ref<UISpriteSwaps>>& buttons) {
    std::string looks;
    for (const engine::Ref<UISpriteSwaps>& button : buttons) {
        if (!button->gameObject()->activeSelf()) continue;
        const bool fought = button->mSpriteObjs[1]->activeSelf();
        looks += std::string(looks.empty() ? "" : " ") + (fought ? "1" : "0");
    }
    return looks;
}

}  // namespace screens_testing
