#pragma once
// Small content of the fight's machine written by tests: machine templates described cell by
// cell, the link line template, weapon, weapon model, skill and default skill definitions, the
// fill material and affix rows. Each function returns the file's JSON; the path functions give
// where it goes below the resource root ("<path>.json").
//
// A fixture machine puts its cells under "WeaponRoot" (row 1) and "SkillRoot" (other rows), one
// line per link of the cells' next lists (in cell order, then next order) under "LineRoot", each
// line with its fill sprite on the material "Materials/Fill", hidden as the editor tool leaves it.
// Cells carry a box collider for clicks; geometry is plain (one unit between columns and rows).

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/core/values/Vector2I.h"

namespace fight_testing {

using Json = nlohmann::ordered_json;

struct CellSpec {
    std::string name;
    Vector2I pos;
    std::vector<std::string> next;  // names of linked cells; "" is an empty entry
};

struct MachineSpec {
    std::string name = "TestMachine";
    int level = 1;
    std::vector<CellSpec> cells;
};

struct WeaponSpec {
    std::string name;
    int energy = 3;
    float chargeTime = 0.75f;  // seconds
    float coolTime = 0.25f;    // seconds
    std::string harmType = "physics";
    std::string model = "TestModel";  // "" for none
};

struct SkillSpec {
    std::string name;
    int energy = 1;
    std::string harmType = "physics";
};

struct AffixRow {
    std::string id;
    std::string mainType;
    std::string subType;
    std::string enchanres;
};

std::string MachinePath(const MachineSpec& machine);
Json MachineTemplate(const MachineSpec& machine);
Json LinkLineTemplate();
Json FillMaterial();
Json WeaponDefinition(const WeaponSpec& weapon);
// A weapon model; with a controller path, its animator sits on the child "Body".
Json WeaponModel(const std::string& controller = "");
// The weapon states' clips: dh_rc and dh_zhunbei play once (`onceSeconds`), dh_huxi and
// dh_huxi2 loop.
Json WeaponController(float onceSeconds);
Json SkillDefinition(const SkillSpec& skill);
Json AffixTable(const std::vector<AffixRow>& rows);

}  // namespace fight_testing
