/*
 * Builds weapon and skill cells in code and turns them into attack pipes whose ability hooks can
 * be read back as text. A cell gets a definition with a recording ability and a run cache; Link
 * joins cells, Tray makes an optional charge tray, and Build packs the cells into parts for the
 * bench's own manager. The abilities share one journal, hooks_, so its order is the order in which
 * hooks ran across cells. They hold it by plain pointer, so the bench must outlive any ability
 * that can still fire.
 */
#include "tests/game_fight/support/PipeBench.h"

#include "engine/scene/GameObject.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "game/fight/machine/ChaGridRunCache.h"
#include "game/fight/machine/ChargeMachineRes.h"
#include "game/fight/machine/FightChargeModelRun.h"

namespace fight_testing {

namespace {

// A null vessel still gives a readable line, such as "begin (none)", instead of a crash inside a
// hook.
std::string CellOf(const std::shared_ptr<Assailantvessel>& vessel) {
    return vessel ? vessel->CellName() : "(none)";
}

// No origin run adds nothing to the line, while a run that has no vessel adds " from (none)", so
// the two cases stay distinct in the journal.
std::string FromOf(const std::shared_ptr<AssailantAtkRun>& run) {
    return run ? " from " + CellOf(run->vessel()) : "";
}

}  // namespace

void RecordingAbility::TriggerBegin(const std::shared_ptr<Assailantvessel>& _vessel) {
    if (mJournal) mJournal->push_back("begin " + CellOf(_vessel));
}

void RecordingAbility::TriggerOnce(const std::shared_ptr<Assailantvessel>& _vessel,
                                   const std::shared_ptr<AssailantAtkRun>& _fromAtk) {
    // The line goes in before the test's callback runs, so hooks that the callback sets off are
    // listed after the trigger that caused them.
    if (mJournal) mJournal->push_back("once " + CellOf(_vessel) + FromOf(_fromAtk));
    if (mOnTrigger) mOnTrigger(_vessel, _fromAtk);
}

void RecordingAbility::TriggerApend(const std::shared_ptr<Assailantvessel>& _vessel,
                                    const std::shared_ptr<AssailantAppendGroup>& /*_fromAtk*/) {
    if (mJournal) mJournal->push_back("append " + CellOf(_vessel));
}

void RecordingAbility::TriggerAtk(const std::shared_ptr<Assailantvessel>& _vessel,
                                  const std::shared_ptr<AssailantAtkRun>& _atk) {
    if (mJournal) {
        // The number is the run's append group index; a null run is written as "#-1".
        mJournal->push_back("atk " + CellOf(_vessel) + " #" +
                            std::to_string(_atk ? _atk->mAppendGroupIndex : -1));
    }
}

void HeldRule::Initialize(const std::shared_ptr<AssailantAtkRun>& run) {
    AtkerRuleBase::Initialize(run);
    ++mInitialized;
}

namespace {

// The definition's ability: a recording one of that kind, on the definition's own object.
RecordingAbility* MakeAbility(engine::GameObject& owner, eAbilityConfigType kind,
                              std::vector<std::string>* journal) {
    // The component lives on the definition's object, and the definition keeps only a pointer to
    // it, so the two go together.
    auto* ability = owner.AddComponent<RecordingAbility>();
    ability->_abilitytype = kind;
    ability->mJournal = journal;
    return ability;
}

}  // namespace

// Makes two objects: Weapon("W") gives "W definition", which holds the rate and the ability, and
// "W", which holds the cell. The run cache ties them together under the guid "W guid".
ChaWeaponGrid& PipeBench::Weapon(const std::string& name, float rate) {
    engine::GameObject* definitionObject = engine::GameObject::Create(name + " definition");
    auto* definition = definitionObject->AddComponent<LR_WeaponCell>();
    definition->_singleAtk = rate;
    definition->_AbilityObj = MakeAbility(*definitionObject, eAbilityConfigType::Weapon, &hooks_);
    auto* cell = engine::GameObject::Create(name)->AddComponent<ChaWeaponGrid>();
    // The position is set first because the cache is constructed from it. Every weapon cell gets
    // this same position, so tests tell weapons apart by name or address.
    cell->mUniquePos = Vector2I(0, 1);
    auto cache = std::make_shared<ChaGridRunCache>(cell->mUniquePos, name + " guid");
    cache->mAbilityType = eAbilityConfigType::Weapon;
    cache->mGridParent = cell;
    cache->mLRWeaponCell = definition;
    // A fixed attack value of 100 keeps expected numbers easy to work out; Skill leaves this field
    // alone.
    cache->mWeaponAtkValue = 100;
    cell->SetRunData(cache);
    return *cell;
}

ChaSkillGrid& PipeBench::Skill(const std::string& name, eAbilityConfigType kind, float rate) {
    engine::GameObject* definitionObject = engine::GameObject::Create(name + " definition");
    auto* definition = definitionObject->AddComponent<LR_SkillCell>();
    definition->_singleAtk = rate;
    // The kind is set on the ability here and on the cache below, and both must agree for the cell
    // to be one consistent skill.
    definition->_AbilityObj = MakeAbility(*definitionObject, kind, &hooks_);
    auto* cell = engine::GameObject::Create(name)->AddComponent<ChaSkillGrid>();
    cell->mUniquePos = Vector2I(0, 2);
    auto cache = std::make_shared<ChaGridRunCache>(cell->mUniquePos, name + " guid");
    cache->mAbilityType = kind;
    cache->mGridParent = cell;
    cache->mLRSkillCell = definition;
    cell->SetRunData(cache);
    return *cell;
}

void PipeBench::Link(ChaGridBase& from, ChaGridBase& to) {
    // The link runs one way only, and linking the same pair twice adds a second entry.
    from.mNextNode.emplace_back(&to);
}

RecordingAbility& PipeBench::AbilityOf(const ChaGridBase& cell) {
    // The cast is unchecked, so the cell must come from Weapon or Skill, whose definitions carry a
    // RecordingAbility.
    return *static_cast<RecordingAbility*>(cell.GetAtkerRoot());
}

ChaGridRunCache& PipeBench::RunCacheOf(ChaGridBase& cell) {
    return *static_cast<ChaGridRunTime&>(cell).runData();
}

AssaultChargeTray& PipeBench::Tray(ChaWeaponGrid& weapon) {
    auto* runner = engine::GameObject::Create("Runner")->AddComponent<FightChargeModelRun>();
    auto* machine = engine::GameObject::Create("Machine")->AddComponent<ChargeMachineRes>();
    // Trays are held by pointer so that a returned reference stays valid when a later call makes
    // the vector grow.
    trays_.push_back(std::make_unique<AssaultChargeTray>());
    trays_.back()->Init(*runner, *machine, weapon);
    return *trays_.back();
}

// Skills enter the parts in the order given, and none may be null. Share counts pair up by index:
// with skills {&a, &b} and counts {2}, a gets 2 and b gets 1. Counts beyond the last skill are
// ignored.
std::shared_ptr<AssailantPipe> PipeBench::Build(ChaGridBase& weapon,
                                                std::vector<ChaGridBase*> skills,
                                                std::vector<int> shareCounts,
                                                AssaultChargeTray* tray) {
    AssailantPipeParts parts;
    parts.mTray = tray;
    parts.mWeapon.mGrid = &weapon;
    parts.mWeapon.mRunCache = static_cast<ChaGridRunTime&>(weapon).sharedRunData();
    for (std::size_t i = 0; i < skills.size(); ++i) {
        AssailantPipeParts::Cell cell;
        cell.mGrid = skills[i];
        cell.mRunCache = static_cast<ChaGridRunTime*>(skills[i])->sharedRunData();
        cell.mShareCount = i < shareCounts.size() ? shareCounts[i] : 1;
        parts.mSkills.push_back(cell);
    }
    return mgr_.AddPipe(parts);
}

std::shared_ptr<Assailantvessel> PipeBench::VesselOf(const AssailantPipe& pipe,
                                                     const ChaGridBase& cell) {
    // The weapon's vessel is kept apart from the skills' vessels, so it is compared by cell
    // address before the skill lookup.
    if (pipe.mWeaponves && pipe.mWeaponves->mChaGrid.get() == &cell) return pipe.mWeaponves;
    return pipe.FindSkillVessel(&cell);
}

std::string PipeBench::Names(const std::vector<std::weak_ptr<Assailantvessel>>& vessels) {
    std::string names;
    for (const std::weak_ptr<Assailantvessel>& weak : vessels) {
        const std::shared_ptr<Assailantvessel> vessel = weak.lock();
        if (!names.empty()) names += " ";
        // An expired vessel keeps its place in the list, for example "A (gone) B", so a test sees
        // the loss as well as the order.
        names += vessel ? vessel->CellName() : "(gone)";
    }
    return names;
}

}  // namespace fight_testing
