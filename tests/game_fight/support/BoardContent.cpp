/*
 * Composes the JSON of the enemy board's test content and hands each finished text to the caller's
 * writer, so the code here opens no file itself. Small helpers build clips, sprites, child nodes
 * and whole enemy templates, which WriteBoardContent combines under fixed relative paths. The
 * files name each other by path without the ".json" ending: a catalogue entry points to a
 * template, and a template to its controller. Renaming one therefore means changing the text that
 * refers to it as well. BoardMap is separate: it returns the map's text and leaves the writing to
 * its caller.
 */
#include "tests/game_fight/support/BoardContent.h"

#include <nlohmann/json.hpp>

namespace fight_testing {

namespace {

using nlohmann::ordered_json;

ordered_json Clip(const std::string& name, float length, const std::string& mode) {
    return {{"name", name}, {"length", length}, {"wrapMode", mode}};
}

// The argument sets the length of "dh_rc" alone, so the 1 s and 3 s controllers differ in nothing
// else and a test can compare come-out times directly.
ordered_json EnemyController(float comeOut) {
    return {{"name", "Enemy"},
            {"clips",
             {Clip("dh_huxi", 1.0f, "Loop"), Clip("dh_shouji", 0.25f, "Once"),
              Clip("dh_rc", comeOut, "Once"), Clip("dh_si", 0.5f, "Once"),
              Clip("dh_jineng", 0.75f, "Once")}}};
}

ordered_json Sprite() {
    return {{"type", "SpriteRenderer"}, {"fields", ordered_json::object()}};
}

ordered_json Child(const std::string& name, float y) {
    return {{"name", name}, {"transform", {{"localPosition", {{"x", 0}, {"y", y}, {"z", 0}}}}}};
}

// An enemy template; `controller` empty for one without an animator, `sound` for one that plays
// nothing.
ordered_json EnemyTemplate(float hpRate, const std::string& controller, const std::string& sound) {
    // The ids 2 and 3 given to "Render" and "Skeleton" are the targets of the "ref" values in the
    // LREnemy fields below, so the numbers must be changed in pairs.
    ordered_json render = {{"name", "Render"}, {"id", 2}};
    render["components"] = ordered_json::array({Sprite()});
    if (!controller.empty()) {
        render["components"].push_back(
            {{"type", "Animator"}, {"fields", {{"controller", controller}}}});
        render["components"].push_back({{"type", "AnimationCall"}});
    }
    render["children"] = ordered_json::array({{{"name", "Shade"}, {"components", {Sprite()}}}});
    ordered_json children = ordered_json::array({render, {{"name", "Skeleton"}, {"id", 3}}});
    // An enemy without an animator also goes without both position nodes, which gives the tests a
    // template where these lookups find nothing.
    if (!controller.empty()) {
        children.push_back(Child("hppos", 12.0f));
        children.push_back(Child("hitpos", 6.0f));
    }
    // The sound prefix is expanded to three names, so "Test" gives "Test_Appear", "Test_Hit" and
    // "Test_Dead". An empty prefix must give empty names, not a bare "_Hit".
    return {{"components",
             {{{"type", "LREnemy"},
               {"fields",
                {{"_hpRate", hpRate},
                 {"_armor", 3},
                 {"_void", 4},
                 {"_rsiFire", 10},
                 {"_rsiIce", -20},
                 {"_rsiLight", 30},
                 {"mRenderObj", {{"ref", 2}}},
                 {"mSkeletonObj", {{"ref", 3}}},
                 {"_sound_comeout", sound.empty() ? "" : sound + "_Appear"},
                 {"_sound_behit", sound.empty() ? "" : sound + "_Hit"},
                 {"_sound_dead", sound.empty() ? "" : sound + "_Dead"}}}}}},
            {"children", children}};
}

// Takes the bare template name: "Enemy_Slow" becomes the asset path "Prefab/Enemy/Enemy_Slow".
ordered_json Entry(const std::string& enemy) {
    return {{"components",
             {{{"type", "EnemyEditorCache"},
               {"fields", {{"mEnemy", {{"asset", "Prefab/Enemy/" + enemy}}}}}}}}};
}

void WriteJson(const ContentWriter& write, const std::string& relative, const ordered_json& json) {
    write(relative, json.dump(1));
}

}  // namespace

void WriteBoardContent(const ContentWriter& write) {
    WriteJson(write, "Animations/Test/Enemy_1s.json", EnemyController(1.0f));
    WriteJson(write, "Animations/Test/Enemy_3s.json", EnemyController(3.0f));
    WriteJson(write, "Animations/Test/Remains.json",
              {{"name", "Remains"},
               {"clips",
                {Clip("dh_rc", 0.5f, "Once"), Clip("dh_huxi", 1.0f, "Loop"),
                 Clip("dh_tc", 0.5f, "Once")}}});
    WriteJson(write, "Prefab/Enemy/Enemy_Test.json",
              EnemyTemplate(1.5f, "Animations/Test/Enemy_1s", "Test"));
    WriteJson(write, "Prefab/Enemy/Enemy_Slow.json",
              EnemyTemplate(1.5f, "Animations/Test/Enemy_3s", ""));
    WriteJson(write, "Prefab/Enemy/Enemy_Still.json", EnemyTemplate(1.0f, "", ""));
    WriteJson(write, "Editor/EnemyEditorCache/emy_test.json", Entry("Enemy_Test"));
    WriteJson(write, "Editor/EnemyEditorCache/emy_slow.json", Entry("Enemy_Slow"));
    WriteJson(write, "Editor/EnemyEditorCache/emy_still.json", Entry("Enemy_Still"));
    // The heart bar's component refers to id 1, the "Heart" child, whose own child "bar" carries
    // the sprite.
    WriteJson(write, "Prefab/Utils/EmyHeartHp.json",
              {{"components", {{{"type", "EmyHeartHp"}, {"fields", {{"mHeartHp", {{"ref", 1}}}}}}}},
               {"children",
                {{{"name", "Heart"},
                  {"id", 1},
                  {"children", {{{"name", "bar"}, {"components", {Sprite()}}}}}}}}});
    WriteJson(
        write, "Prefab/Utils/SkeletonBody.json",
        {{"components",
          {Sprite(),
           {{"type", "Animator"}, {"fields", {{"controller", "Animations/Test/Remains"}}}}}}});
    for (const int sub : {1, 2}) {
        WriteJson(
            write, "Prefab/Room/Room1_" + std::to_string(sub) + ".json",
            {{"components",
              {{{"type", "StageRoom"}, {"fields", {{"mMapIndex", 1}, {"mSubIndex", sub}}}}}}});
    }
}

// A page's index is its position in `pages`, so the order of the vector is the order of the map.
// The section is fixed at 1 and `level` goes into "mapIndex"; an empty vector gives an empty page
// list.
std::string BoardMap(int level, const std::vector<PageSpec>& pages) {
    ordered_json pageList = ordered_json::array();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        ordered_json units = ordered_json::array();
        for (const UnitSpec& unit : pages[p].units) {
            ordered_json buffs = ordered_json::array();
            // Zero counts as a revive value and writes a buff; the default of -1 leaves "buffs" as
            // an empty list, which is still written.
            if (unit.revive >= 0.0f)
                buffs.push_back({{"_buffName", "BDC_Revive"}, {"_value", unit.revive}});
            units.push_back({{"posI", {{"x", unit.pos.x}, {"y", unit.pos.y}}},
                             {"enemyCache", unit.kind},
                             {"buffs", buffs}});
        }
        pageList.push_back({{"pageindex", p},
                            {"isFormat66", pages[p].is66},
                            {"mHpBaseValue", pages[p].hpBase},
                            {"units", units}});
    }
    return ordered_json{{"sectionIndex", 1}, {"mapIndex", level}, {"pageList", pageList}}.dump(1);
}

}  // namespace fight_testing
