/*
 * Turns the view templates of the data layer into typed components. Each lookup passes its
 * template's root to RootComponent, which finds the component by type, so a caller must expect
 * null for a missing or ill-shaped template.
 */
#include "game/fight/views/FightViewRes.h"

#include "engine/reflect/TypeOf.h"
#include "framework/core/ex/Ex.h"
#include "game/data/resource/GameTool_Resource.h"

namespace {

template <typename T>
T* RootComponent(engine::GameObject* root) {
    if (!root) return nullptr;
    if (T* component = root->GetComponent<T>()) return component;
    // Reached only with a loaded root, so there is a name to log, and a missing template adds no
    // line here.
    Ex::logError("FightViewRes: \"" + root->name() + "\" has no " + engine::TypeOf<T>().fullName());
    return nullptr;
}

}  // namespace

FlyHurtText* FightViewRes::GetFlyHurtText() {
    return RootComponent<FlyHurtText>(GameTool_Resource::GetFlyHurtText());
}

EmyHeartHp* FightViewRes::GetEmyHeartHpBar() {
    return RootComponent<EmyHeartHp>(GameTool_Resource::GetEmyHeartHpBar());
}

EmyHpBar* FightViewRes::GetEmyHpBar() {
    return RootComponent<EmyHpBar>(GameTool_Resource::GetEmyHpBar());
}

GroundLoot* FightViewRes::GetGrundLoot(int state) {
    return RootComponent<GroundLoot>(GameTool_Resource::GetGrundLoot(state));
}

StageRoom* FightViewRes::GetStageRoom(const std::string& name) {
    return RootComponent<StageRoom>(GameTool_Resource::GetStageRoom(name));
}
