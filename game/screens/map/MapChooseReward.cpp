#include "game/screens/map/MapChooseReward.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/ButtonMethods.h"

CF_REFLECT(MapChooseReward);

namespace {

[[maybe_unused]] const bool kRewardMethods =
    (engine::ButtonMethods::Register<MapChooseReward>("BtnClick", &MapChooseReward::BtnClick),
     true);

}  // namespace

void MapChooseReward::BtnClick() {
    if (_resname.empty()) return;
}
