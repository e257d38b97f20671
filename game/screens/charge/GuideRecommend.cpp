/*
 * Answers whether a card's definition stands in a fixed table for the player's current level. Both
 * public calls hand their table and definition to one shared lookup, which reads the level from
 * the common save at each call, so the answer follows the level without any cached state.
 */
#include "game/screens/charge/GuideRecommend.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/data/save/GameSave_Common.h"

namespace {

struct Recommended {
    int level;
    std::vector<std::string> names;
};

const std::vector<Recommended> kWeapons{
    {5, {"deploy_weapon_barbspear2", "deploy_weapon_breakage2"}},
    {6, {"deploy_weapon_barbspear3", "deploy_weapon_breakage3"}},
};

const std::vector<Recommended> kSkills{
    {5, {"deploy_enchan_dartsvh", "deploy_enchan_thump2hits"}},
    {10, {"deploy_enchan_darkeye"}},
    {12, {"deploy_skill_higharmor"}},
    {16, {"deploy_skill_weakfire", "deploy_skill_weaklight", "deploy_skill_weakice"}},
};

bool IsRecommended(const std::vector<Recommended>& table, const engine::MonoBehaviour& definition) {
    const GameSave_Common* common = GameSave_Common::instance();
    if (!common) return false;
    const int level = common->mLevelSave.mLevel;
    const std::string& name = definition.gameObject()->name();
    // A row counts at its exact level, not from that level on: at level 6 the two level 5 weapons
    // no longer match, and at level 7 no weapon does.
    return std::any_of(table.begin(), table.end(), [&](const Recommended& row) {
        return row.level == level &&
               std::find(row.names.begin(), row.names.end(), name) != row.names.end();
    });
}

}  // namespace

bool GuideRecommend::isRecommendWeapon(const LR_WeaponCell& weaponcell,
                                       const BagWeaponSaveStruct&) {
    return IsRecommended(kWeapons, weaponcell);
}

bool GuideRecommend::isRecommendSkill(const LR_SkillCell& skillCell, const BagSkillSaveStruct&) {
    return IsRecommended(kSkills, skillCell);
}
