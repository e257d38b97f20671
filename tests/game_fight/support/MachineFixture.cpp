/*
 * Turns plain specs into JSON content: templates are trees of nodes with components and children,
 * definitions are sets of fields. Within a template, nodes point at each other by number: the
 * target carries an "id" and the field holds {"ref": id}, so both sides must use the same number
 * and no two nodes may share one. MachineTemplate reserves an id for each cell, then builds cells
 * and lines with helpers that draw further ids from the same counter. Nothing here touches the
 * disk; the caller stores the returned value.
 */
#include "tests/game_fight/support/MachineFixture.h"

#include <map>

#include "game/data/formula/GameTool_Vals.h"

namespace fight_testing {

namespace {

Json Ref(int id) {
    return Json{{"ref", id}};
}

Json Position(float x, float y) {
    return Json{{"localPosition", {{"x", x}, {"y", y}, {"z", 0}}}};
}

Json Sprite(int order) {
    return Json{{"type", "SpriteRenderer"}, {"fields", {{"sortingOrder", order}}}};
}

Json Text() {
    return Json{{"type", "TextMesh"}};
}

// Ids: cells and lines get blocks of ten, so each part of a cell has its own id.
struct Ids {
    // Starts above the ids 1 to 3 that MachineTemplate fixes for its roots, so the two ranges
    // cannot meet. Numbers then run on without gaps: a weapon cell draws three for its parts, a
    // skill cell seven, a line five including its own.
    int next = 100;
    int Take() { return next++; }
};

// Asks the game's own position rule, so the list a cell lands in agrees with the type the game
// derives from the same position.
bool IsWeaponRow(Vector2I pos) {
    return GameTool_Vals::GetGridTypeFromPos(pos) == eChargyGridType::Weapon;
}

Json WeaponCell(const CellSpec& cell, int id, const Json& next, Ids& ids) {
    // Part ids are kept in variables because each is used twice: in the field that refers to the
    // part and on the child node itself.
    const int bar = ids.Take();
    const int text = ids.Take();
    const int root = ids.Take();
    Json fields{{"mUniquePos", {{"x", cell.pos.x}, {"y", cell.pos.y}}},
                {"mGridType", "Weapon"},
                {"mNextNode", next},
                {"mEnergyRoot", Ref(bar)},
                {"mEnergyValue", Ref(text)},
                {"mWeaponRoot", Ref(root)}};
    // The row is negated, so higher rows lie further down: cell (2, 3) stands at (2, -3).
    return Json{
        {"name", cell.name},
        {"id", id},
        {"transform", Position(static_cast<float>(cell.pos.x), static_cast<float>(-cell.pos.y))},
        {"components",
         {{{"type", "BoxCollider"}}, {{"type", "ChaWeaponGrid"}, {"fields", fields}}}},
        {"children",
         {{{"name", "EnergyBar"}, {"id", bar}, {"components", {Sprite(1)}}},
          {{"name", "EnergyText"}, {"id", text}, {"components", {Text()}}},
          {{"name", "WeaponRoot"}, {"id", root}}}}};
}

Json SkillCell(const CellSpec& cell, int id, const Json& next, Ids& ids) {
    const int back = ids.Take();
    const int icon = ids.Take();
    const int hits = ids.Take();
    const int hitsText = ids.Take();
    Json pips = Json::array();
    Json pipRefs = Json::array();
    // Refs and nodes are pushed in step, so entry 0 of mEnergyTrays is "Pips1" and entry 2 is
    // "Pips3".
    for (int count = 1; count <= 3; ++count) {
        const int pip = ids.Take();
        pipRefs.push_back(Ref(pip));
        pips.push_back({{"name", "Pips" + std::to_string(count)},
                        {"id", pip},
                        {"components", {{{"type", "ChaSkillGridEnergyTray"}}}}});
    }
    Json fields{{"mUniquePos", {{"x", cell.pos.x}, {"y", cell.pos.y}}},
                {"mGridType", "Skill"},
                {"mNextNode", next},
                {"mBack", Ref(back)},
                {"mIcon", Ref(icon)},
                {"mHitsRoot", Ref(hits)},
                {"mHitsValue", Ref(hitsText)},
                {"mEnergyTrays", pipRefs}};
    // The icon's sorting order 2 draws it in front of the back, which has 1.
    Json children{
        {{"name", "Back"}, {"id", back}, {"components", {Sprite(1)}}},
        {{"name", "Icon"}, {"id", icon}, {"components", {Sprite(2)}}},
        {{"name", "Hits"},
         {"id", hits},
         {"children", {{{"name", "HitsText"}, {"id", hitsText}, {"components", {Text()}}}}}}};
    for (const Json& pip : pips) children.push_back(pip);
    return Json{
        {"name", cell.name},
        {"id", id},
        {"transform", Position(static_cast<float>(cell.pos.x), static_cast<float>(-cell.pos.y))},
        {"components", {{{"type", "BoxCollider"}}, {{"type", "ChaSkillGrid"}, {"fields", fields}}}},
        {"children", children}};
}

// `from` and `to` arrive as finished JSON, a Ref or null, so one builder serves both a machine's
// links and the unattached template.
Json Line(int id, const Json& from, const Json& to, Ids& ids) {
    const int rotate = ids.Take();
    const int line = ids.Take();
    const int fill = ids.Take();
    const int breaks = ids.Take();
    Json fields{{"mRotateObj", Ref(rotate)},    {"mLineObj", Ref(line)}, {"mChargeImg", Ref(fill)},
                {"mBreakEftRoot", Ref(breaks)}, {"mFromGrid", from},     {"mToGrid", to}};
    // The material is named by its path, so FillMaterial's content has to be stored under exactly
    // this name.
    Json fillSprite{{"type", "SpriteRenderer"}, {"fields", {{"materials", {"Materials/Fill"}}}}};
    // Fill hangs below Line and Line below Rotate, so turning Rotate carries both; Breaks is its
    // sibling and does not turn with it.
    return Json{{"name", "Line" + std::to_string(id)},
                {"id", id},
                {"components", {{{"type", "ChaLinkLine"}, {"fields", fields}}}},
                {"children",
                 {{{"name", "Rotate"},
                   {"id", rotate},
                   {"children",
                    {{{"name", "Line"},
                      {"id", line},
                      {"children",
                       {{{"name", "Fill"},
                         {"id", fill},
                         {"active", false},
                         {"components", {fillSprite}}}}}}}}},
                  {{"name", "Breaks"}, {"id", breaks}}}}};
}

}  // namespace

// "TestMachine" at level 1 gives "Prefab/ChargeFormation/TestMachine/ChargeMachine1"; the
// extension is left to the writer.
std::string MachinePath(const MachineSpec& machine) {
    return "Prefab/ChargeFormation/" + machine.name + "/ChargeMachine" +
           std::to_string(machine.level);
}

Json MachineTemplate(const MachineSpec& machine) {
    Ids ids;
    std::map<std::string, int> cellIds;
    // A first pass over the cells, so that a link can name a cell listed later. Names are the keys
    // and must be unique within a machine.
    for (const CellSpec& cell : machine.cells) cellIds[cell.name] = ids.Take();
    // Json::array() keeps a list that receives nothing as []; a default Json would be written as
    // null.
    Json weapons = Json::array();
    Json skills = Json::array();
    Json weaponRefs = Json::array();
    Json skillRefs = Json::array();
    Json lines = Json::array();
    Json lineRefs = Json::array();
    // Example: weapon cell A links to skill cell B. A is 100 and B 101; the line takes 102 and its
    // parts 103 to 106, then A's parts are 107 to 109 and B's 110 to 116.
    for (const CellSpec& cell : machine.cells) {
        Json next = Json::array();
        for (const std::string& name : cell.next) {
            // An empty name keeps its place as null but gets no line: {"", "S1"} makes two entries
            // in mNextNode and one line.
            if (name.empty()) {
                next.push_back(nullptr);
                continue;
            }
            // at() throws std::out_of_range for a name no cell has, so a misspelt link ends the
            // build here.
            next.push_back(Ref(cellIds.at(name)));
            const int line = ids.Take();
            lineRefs.push_back(Ref(line));
            lines.push_back(Line(line, Ref(cellIds.at(cell.name)), Ref(cellIds.at(name)), ids));
        }
        const int id = cellIds.at(cell.name);
        if (IsWeaponRow(cell.pos)) {
            weapons.push_back(WeaponCell(cell, id, next, ids));
            weaponRefs.push_back(Ref(id));
        } else {
            skills.push_back(SkillCell(cell, id, next, ids));
            skillRefs.push_back(Ref(id));
        }
    }
    Json res{{"mLineRoot", Ref(3)},   {"mAllWeapons", weaponRefs}, {"mAllSkill", skillRefs},
             {"mAllLines", lineRefs}, {"mWeaponRadius", 0.5},      {"mSkillRadius", 0.4}};
    // Name and index repeat the parts of MachinePath, and the counts come from the finished lists,
    // so this must follow the loop.
    Json stamp{{"mEnchantName", machine.name},
               {"mIndex", machine.level},
               {"mRunRoot", Ref(1)},
               {"mEditRoot", Ref(2)},
               {"mWeaponCount", weapons.size()},
               {"mSkillCount", skills.size()}};
    // Ids 1, 2 and 3 must match the Refs above. WeaponRoot and SkillRoot carry none because no
    // field refers to them.
    return Json{{"components", {{{"type", "ChargeMachineTopStamp"}, {"fields", stamp}}}},
                {"children",
                 {{{"name", "ChargeMachineRes"},
                   {"id", 1},
                   {"components", {{{"type", "ChargeMachineRes"}, {"fields", res}}}},
                   {"children",
                    {{{"name", "LineRoot"}, {"id", 3}, {"children", lines}},
                     {{"name", "WeaponRoot"}, {"children", weapons}},
                     {{"name", "SkillRoot"}, {"children", skills}}}}},
                  {{"name", "ChargeMachineResEditor"}, {"id", 2}, {"active", false}}}}};
}

// A fresh counter may start at 100 again, since ids need to be unique only within one template.
Json LinkLineTemplate() {
    Ids ids;
    return Line(1, nullptr, nullptr, ids);
}

Json FillMaterial() {
    return Json{{"shader", "sprite-cutoff"}};
}

Json WeaponDefinition(const WeaponSpec& weapon) {
    Json fields{{"_name", weapon.name},
                {"_Energy", weapon.energy},
                {"_ChargeTime", weapon.chargeTime},
                {"_CoolTime", weapon.coolTime},
                {"_prefabName", weapon.model},
                {"_harmType", weapon.harmType},
                {"_AbilityObj", nullptr}};
    return Json{{"components", {{{"type", "LR_WeaponCell"}, {"fields", fields}}}}};
}

Json WeaponModel(const std::string& controller) {
    Json model{{"components", {{{"type", "LR_WeaponModel"}}}}};
    // Without a controller the model stays a single node with no "children" entry, hence no sprite
    // or animator.
    if (!controller.empty()) {
        model["children"] = {
            {{"name", "Body"},
             {"components",
              {Sprite(20), {{"type", "Animator"}, {"fields", {{"controller", controller}}}}}}}};
    }
    return model;
}

// Only the one-shot clips take the caller's length; the loops stay at 1 second.
Json WeaponController(float onceSeconds) {
    const auto clip = [](const char* name, float length, const char* mode) {
        return Json{{"name", name}, {"length", length}, {"wrapMode", mode}};
    };
    return Json{{"name", "Weapon"},
                {"clips",
                 {clip("dh_huxi", 1.0f, "Loop"), clip("dh_rc", onceSeconds, "Once"),
                  clip("dh_zhunbei", onceSeconds, "Once"), clip("dh_huxi2", 1.0f, "Loop")}}};
}

Json SkillDefinition(const SkillSpec& skill) {
    Json fields{{"_name", skill.name}, {"_Energy", skill.energy}, {"_harmType", skill.harmType}};
    return Json{{"components", {{{"type", "LR_SkillCell"}, {"fields", fields}}}}};
}

Json AffixTable(const std::vector<AffixRow>& rows) {
    Json table = Json::array();
    for (const AffixRow& row : rows) {
        // The id doubles as the description, and the fields AffixRow lacks get the same fixed
        // values in each row.
        table.push_back({{"id", row.id},
                         {"desc", row.id},
                         {"mainType", row.mainType},
                         {"subType", row.subType},
                         {"enchanres", row.enchanres},
                         {"upgradeGroup", {1}},
                         {"activeType", Json::array()},
                         {"activePb", Json::array()}});
    }
    return table;
}

}  // namespace fight_testing
