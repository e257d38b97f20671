// The builders of the fight's runs, declared on GameTool_Vals (game/data) and defined here,
// where the runs live.

#include <string_view>

#include "framework/core/ex/Ex.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantAssistRun.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "game/fight/attack/run/AssailantEmitterRun.h"

namespace {

// A builder's caller error: a missing vessel or rule. One line, and nothing is made.
bool MissingPart(const std::shared_ptr<Assailantvessel>& vessel, bool hasRule,
                 std::string_view builder) {
    // True means that the caller must stop. The vessel is tested again in the message because its
    // cell name can be read only when it exists.
    if (vessel && hasRule) return false;
    Ex::logError("GameTool_Vals." + std::string(builder) + ": " +
                 (vessel ? "no rule for " + vessel->CellName() : std::string("no vessel")) +
                 "; no run is made");
    return true;
}

}  // namespace

// A missing vessel or rule is logged, while an ended vessel refuses the hit silently; both give
// null, so callers must test the result. A null target is not refused here, and the damage step
// later finds nothing to strike.
std::shared_ptr<AssailantAtkRun> GameTool_Vals::PackAssailantAtkRun(
    const std::shared_ptr<Assailantvessel>& _vessel, std::shared_ptr<AtkerRuleBase> _atkrule,
    const std::shared_ptr<EnemyUnit>& _target, const std::shared_ptr<AssailantAtkRun>& _fromAtk) {
    if (MissingPart(_vessel, _atkrule != nullptr, "PackAssailantAtkRun")) return nullptr;
    if (_vessel->IsEnded()) return nullptr;
    auto run = std::make_shared<AssailantAtkRun>(_vessel, std::move(_atkrule), _target, _fromAtk);
    // The run must already be held by a shared_ptr, as Init calls shared_from_this. The rule's
    // first step may run inside this call, before the run is filed, so it must not rely on
    // mAppendGroupIndex, which is still 0.
    run->Init();
    _vessel->AddAtkRun(_fromAtk, run);
    // The origin keeps a weak link only, so this list does not prolong the life of the new run.
    if (_fromAtk) _fromAtk->mTriggerbulletList.push_back(run);
    return run;
}

void GameTool_Vals::PackAssailantEmitterRun(const std::shared_ptr<Assailantvessel>& _vessel,
                                            std::shared_ptr<EmitterRuleBase> _atkrule,
                                            const std::shared_ptr<EnemyUnit>& _target,
                                            const std::shared_ptr<AssailantAtkRun>& _fromAtk) {
    if (MissingPart(_vessel, _atkrule != nullptr, "PackAssailantEmitterRun")) return;
    auto run =
        std::make_shared<AssailantEmitterRun>(_vessel, std::move(_atkrule), _target, _fromAtk);
    // The flight starts before the vessel holds the run; until AddEmitterRun the local pointer
    // keeps it alive.
    run->Init();
    _vessel->AddEmitterRun(run);
}

void GameTool_Vals::PackAssailantAssistRun(const std::shared_ptr<Assailantvessel>& _vessel,
                                           std::shared_ptr<AtkerRuleBase> _atkrule) {
    if (MissingPart(_vessel, _atkrule != nullptr, "PackAssailantAssistRun")) return;
    auto run = std::make_shared<AssailantAssistRun>(_vessel, std::move(_atkrule));
    run->Init();
    _vessel->AddAssistRun(run);
}
