#pragma once
// Attack pipes over cells built in code: weapon and skill cells with their run caches and
// definitions, each definition carrying a recording ability of a chosen kind, links between the
// cells, charge trays over bare runner objects, and pipes built from those parts by a manager
// of the bench's own (AssailantMgr::AddPipe). It needs an engine and nothing else; the stage
// fixture (FightStageFixture.h) holds one, for pipes with no stage and for the hit set-up's.
//
//   ChaWeaponGrid& w = Weapon("W");
//   ChaSkillGrid& a = Skill("A", eAbilityConfigType::Assist);
//   Link(w, a);
//   std::shared_ptr<AssailantPipe> pipe = Build(w, {&a});          // no tray
//   std::shared_ptr<AssailantPipe> shot = Build(w, {&a}, {2}, &Tray(w));
//
// The hooks: one line per ability hook, "<hook> <cell>" with " from <cell>" for a trigger
// with an origin run (the origin's cell).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/defs/LRA_AtkerRoot.h"
#include "game/fight/attack/pipe/AssailantMgr.h"
#include "game/fight/attack/projectile/EmitterRuleBase.h"
#include "game/fight/attack/rule/AtkerRuleBase.h"
#include "game/fight/machine/ChaSkillGrid.h"
#include "game/fight/machine/ChaWeaponGrid.h"
#include "game/fight/machine/charge/AssaultChargeTray.h"

namespace fight_testing {

// An ability that writes its hooks into a journal and runs what the test gives its trigger.
class RecordingAbility : public LRA_AtkerRoot {
public:
    using Trigger = std::function<void(const std::shared_ptr<Assailantvessel>&,
                                       const std::shared_ptr<AssailantAtkRun>&)>;

    std::vector<std::string>* mJournal = nullptr;
    Trigger mOnTrigger;  // run inside TriggerOnce, after its line

    void TriggerBegin(const std::shared_ptr<Assailantvessel>& _vessel) override;
    void TriggerOnce(const std::shared_ptr<Assailantvessel>& _vessel,
                     const std::shared_ptr<AssailantAtkRun>& _fromAtk) override;
    void TriggerApend(const std::shared_ptr<Assailantvessel>& _vessel,
                      const std::shared_ptr<AssailantAppendGroup>& _fromAtk) override;
    void TriggerAtk(const std::shared_ptr<Assailantvessel>& _vessel,
                    const std::shared_ptr<AssailantAtkRun>& _atk) override;

    BOOST_DESCRIBE_CLASS(RecordingAbility, (LRA_AtkerRoot), (), (), ())
};

// A hit rule that is over when the test says so; it counts its Initialize calls.
class HeldRule : public AtkerRuleBase {
public:
    using AtkerRuleBase::Initialize;
    int mInitialized = 0;
    int mEnded = 0;
    void Initialize(const std::shared_ptr<AssailantAtkRun>& run) override;
    void End() override { ++mEnded; }
};

// A projectile rule that is over when the test says so.
class HeldEmitterRule : public EmitterRuleBase {};

class PipeBench {
protected:
    // A weapon cell (row 1) holding a weapon whose single-attack rate is `rate`.
    ChaWeaponGrid& Weapon(const std::string& name, float rate = 1.0f);
    // A skill cell (row 2) holding a skill of that ability kind.
    ChaSkillGrid& Skill(const std::string& name,
                        eAbilityConfigType kind = eAbilityConfigType::Skill, float rate = 1.0f);
    static void Link(ChaGridBase& from, ChaGridBase& to);
    RecordingAbility& AbilityOf(const ChaGridBase& cell);
    ChaGridRunCache& RunCacheOf(ChaGridBase& cell);

    // A charge tray of the weapon cell, initialised over bare runner and machine objects (its
    // affixes come from the bag record of the cell's guid, "<name> guid"); kept by the bench.
    AssaultChargeTray& Tray(ChaWeaponGrid& weapon);
    // A pipe of the weapon cell and these skill cells (share counts 1 unless given), built and
    // set up by the manager, with the tray when one is given.
    std::shared_ptr<AssailantPipe> Build(ChaGridBase& weapon, std::vector<ChaGridBase*> skills,
                                         std::vector<int> shareCounts = {},
                                         AssaultChargeTray* tray = nullptr);
    // The vessel of `cell` in the pipe.
    static std::shared_ptr<Assailantvessel> VesselOf(const AssailantPipe& pipe,
                                                     const ChaGridBase& cell);
    // The cell names of a vessel list, joined by spaces.
    static std::string Names(const std::vector<std::weak_ptr<Assailantvessel>>& vessels);
    AssailantMgr mgr_;
    std::vector<std::string> hooks_;
    std::vector<std::unique_ptr<AssaultChargeTray>> trays_;
};

}  // namespace fight_testing
