/*
 * Arms the weapon cell of the current pipe with the ability under test, runs the pipe and turns
 * the attack runs it files into text. Arm in the header adds the ability to the weapon
 * definition's object, then Equip rewrites that definition, the bag record and the model. Fire and
 * StepUntilStruck then move the fight on until Hits has runs to read. These helpers reach the
 * weapon through pipe_, so a test must arm again after it asks for a new pipe.
 */
#include "tests/game_fight/abilities/AbilityFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/fight/attack/pipe/AssailantPipe.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/rule/ARW_Defult.h"
#include "game/fight/attack/rule/ARW_ExtraHit.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "game/fight/machine/ChaGridRunCache.h"
#include "tests/game_fight/attack/flight/FlightContent.h"

namespace fight_testing {

namespace {

// Uses dynamic_cast, which also matches derived classes, so a rule deriving from another in this
// list must be tested before its base. A null rule fails each cast and gives "other".
std::string RuleName(const AtkerRuleBase* rule) {
    if (dynamic_cast<const ARW_globalMoreHightRateHp*>(rule)) return "ARW_globalMoreHightRateHp";
    if (dynamic_cast<const ARW_globalMorelowRateHp*>(rule)) return "ARW_globalMorelowRateHp";
    if (dynamic_cast<const ARW_globalOneMoreTarget*>(rule)) return "ARW_globalOneMoreTarget";
    if (dynamic_cast<const ARW_DefultNoTrack*>(rule)) return "ARW_DefultNoTrack";
    if (dynamic_cast<const ARW_nextTo2Horiz*>(rule)) return "ARW_nextTo2Horiz";
    if (dynamic_cast<const ARW_nextTo2Vertical*>(rule)) return "ARW_nextTo2Vertical";
    if (dynamic_cast<const ARW_nextTo3Horiz*>(rule)) return "ARW_nextTo3Horiz";
    if (dynamic_cast<const ARW_nextTo3Vertical*>(rule)) return "ARW_nextTo3Vertical";
    return "other";
}

// The extra-hit rules' flags, as " first" when the rule is a first hit.
std::string FirstMark(const AtkerRuleBase* rule) {
    // The mark carries its own leading space, so Hits can append it straight to the rule's name.
    if (const auto* extra = dynamic_cast<const ARW_ExtraHitRule*>(rule))
        return extra->isFirstAtk ? " first" : "";
    if (const auto* more = dynamic_cast<const ARW_globalOneMoreTarget*>(rule))
        return more->isFirstAtk ? " first" : "";
    return "";
}

}  // namespace

// The models are written before any test can arm a weapon that names one of them.
void AbilityFixture::SetUp() {
    FightStageFixture::SetUp();
    SetUpHit();
    fight_testing::WriteFlightModels(
        [&](const std::string& path, const char* contents) { Write(path, contents); });
    WeaponPipe(0);
    NoCrit();
}

LR_SearchSys* AbilityFixture::Mode(SearchdynamicType type) {
    auto* mode = engine::GameObject::Create("mode")->AddComponent<LR_SearchSys>();
    mode->_searchMode = SearchMode::dynamic;
    mode->_sdynamicType = type;
    return mode;
}

LR_SearchSys* AbilityFixture::Range(std::vector<Vector2I> cells) {
    auto* mode = engine::GameObject::Create("range")->AddComponent<LR_SearchSys>();
    mode->_searchMode = SearchMode::fixedrange;
    mode->mDynamicRange = std::move(cells);
    return mode;
}

// The cast is unchecked and pipe_ is dereferenced, so a pipe with a weapon vessel must exist.
ChaWeaponGrid& AbilityFixture::WeaponCell() const {
    return static_cast<ChaWeaponGrid&>(*pipe_->mWeaponves->mChaGrid);
}

engine::GameObject* AbilityFixture::WeaponDefinitionObject() {
    return RunCacheOf(WeaponCell()).mLRWeaponCell->gameObject();
}

void AbilityFixture::Equip(LRA_WeaponBase& ability, std::vector<LR_SearchSys*> modes,
                           float recordAppend, float definitionAppend, int searchIndex,
                           const std::string& model) {
    ChaWeaponGrid& cell = WeaponCell();
    LR_WeaponCell& weapon = *RunCacheOf(cell).mLRWeaponCell;
    weapon._AbilityObj = &ability;
    weapon._prefabName = model;
    weapon._appendPb = definitionAppend;
    // Drops the modes of an earlier Arm, so that searchIndex counts within this call's list alone.
    weapon._SearchSys.clear();
    for (LR_SearchSys* mode : modes) weapon._SearchSys.emplace_back(mode);

    std::vector<BagWeaponSaveStruct>& bag = GameSave_Bagpack::instance()->mListBagWeapon;
    // Arming the same weapon twice would otherwise leave two records with one guid.
    std::erase_if(bag,
                  [&](const auto& record) { return record._Guid == RunCacheOf(cell).mResValue; });
    BagWeaponSaveStruct record;
    record._Guid = RunCacheOf(cell).mResValue;
    record._appendpb = recordAppend;
    record._searchIndex = searchIndex;
    bag.push_back(record);

    if (!cell.mWeaponRoot) {
        engine::GameObject* root = engine::GameObject::Create("WeaponRoot");
        root->transform()->SetParent(cell.transform(), false);
        cell.mWeaponRoot = root;
    }
    // Comes last, once the definition, the bag record and the root are all in place.
    cell.ReCreateWeapon();
}

void AbilityFixture::Fire() {
    pipe_->Update();
}

int AbilityFixture::StepUntilStruck(int limit) {
    // Looks before it steps, so runs already filed give 0. Only a filled run list ends the wait;
    // with a limit of 200 a failed wait has stepped 201 frames.
    for (int frames = 0; frames <= limit; ++frames) {
        if (!pipe_->mWeaponves->mRunList.empty()) return frames;
        Step();
    }
    return -1;
}

std::string AbilityFixture::Hits() const {
    std::string hits;
    for (const std::shared_ptr<AssailantAtkRun>& run : pipe_->mWeaponves->mRunList) {
        // The run holds its target weakly, so an enemy already freed prints as "(none)".
        const std::shared_ptr<EnemyUnit> target = run->mTargetEnemy.lock();
        if (!hits.empty()) hits += ", ";
        hits += RuleName(run->mAtkRule.get()) + FirstMark(run->mAtkRule.get()) + " " +
                (target ? target->mPos.ToString() : "(none)");
    }
    return hits;
}

}  // namespace fight_testing
