/*
 * Answers a tap on a reward icon by looking up its skill definition by name and opening the skill
 * popup on it.
 */
#include "game/screens/map/MapChooseReward.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/screens/charge/FCanvas_SkillsInfo.h"

CF_REFLECT(MapChooseReward);

namespace {

[[maybe_unused]] const bool kRewardMethods =
    (engine::ButtonMethods::Register<MapChooseReward>("BtnClick", &MapChooseReward::BtnClick),
     true);

}  // namespace

void MapChooseReward::BtnClick() {
    if (_resname.empty()) return;
    LR_SkillCell* skill = GameTool_Resource::GetLocalRes_Skill(_resname);
    FCanvas_SkillsInfo* popup = FCanvas_SkillsInfo::Instance();
    if (!skill || !popup) return;
    // The popup is shown first and filled after; its hide callback is null, so closing it reports
    // nothing back here.
    popup->Show(nullptr);
    popup->Set(*skill, nullptr, FCanvas_SkillsInfo::kFromMachineCell);
}
