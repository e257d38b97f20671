/*
 * Puts a five-enemy board in play and builds the pipes that strike it. SetUp writes the level,
 * starts the fight and gives its board to mgr_. WeaponPipe then fills pipe_ and tray_, which
 * Vessel, NoCrit and NoHit read, so it has to run before them.
 */
#include "tests/game_fight/attack/rule/HitFixture.h"

#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/fight/machine/ChaGridRunCache.h"

namespace rule_testing {

namespace {

// The section and map index match the path this is written to and the numbers given to Play.
constexpr const char* kMap = R"({
  "mapDesignType": "Main", "sectionIndex": 9, "mapIndex": 1, "combatCorrect": 1,
  "expValue": 300, "currency": 20, "evaluates": [15.0, 30.0, 60.0],
  "pageList": [{"pageindex": 0, "isFormat66": false, "mHpBaseValue": 100.0, "units": [
    {"posI": {"x": 2, "y": 2}, "enemyCache": "emy_fixture", "connectValue": 0, "buffs": []},
    {"posI": {"x": 1, "y": 1}, "enemyCache": "emy_fixture", "connectValue": 0, "buffs": []},
    {"posI": {"x": 2, "y": 1}, "enemyCache": "emy_fixture", "connectValue": 0, "buffs": []},
    {"posI": {"x": 3, "y": 2}, "enemyCache": "emy_fixture", "connectValue": 0, "buffs": []},
    {"posI": {"x": 4, "y": 4}, "enemyCache": "emy_fixture", "connectValue": 0, "buffs": []}
  ]}]
})";

}  // namespace

void HitFixture::SetUp() {
    FightStageFixture::SetUp();
    UseFightFixtures();
    Write("Maps/main/s9/MapDesign1.json", kMap);
    Launch();
    Play(9, 1, 0);
    // A failed assertion returns from SetUp here, so mgr_ is bound only to a board that reached
    // Fighting.
    ASSERT_GE(StepUntil(ehookFightProcess::Fighting, 64), 0);
    mgr_.Init(fight().mEnemyZone, nullptr);
}

void HitFixture::TearDown() {
    // The pipes and the held layers are let go before the base class takes the stage down.
    mgr_.Clear();
    pipe_.reset();
    layers_.clear();
    FightStageFixture::TearDown();
}

std::shared_ptr<EnemyUnit> HitFixture::Enemy(int x, int y) {
    std::shared_ptr<EnemyUnit> enemy = fight().mEnemyZone->GetEnemyAtPos(Vector2I(x, y));
    if (!enemy) return nullptr;
    // Runs on each lookup, so asking for a wounded enemy again heals it; keep the pointer to
    // follow its hit points.
    enemy->mMaxHp = 100;
    enemy->mHp = 100;
    enemy->mArmorValue = 0;
    enemy->mAvoidanceValue = 0;
    enemy->mResiFire = 0;
    enemy->mResiIce = 0;
    enemy->mResiLight = 0;
    return enemy;
}

std::shared_ptr<AssailantPipe> HitFixture::WeaponPipe(int skills, int attack) {
    ChaWeaponGrid& w = Weapon("W");
    RunCacheOf(w).mWeaponAtkValue = attack;
    std::vector<ChaGridBase*> cells;
    ChaGridBase* above = &w;
    for (int i = 1; i <= skills; ++i) {
        ChaSkillGrid& s = Skill("S" + std::to_string(i));
        // Each skill hangs from the one before: skills = 2 gives W, S1, S2 in a line, and 0 leaves
        // the weapon alone.
        Link(*above, s);
        cells.push_back(&s);
        above = &s;
    }
    tray_ = &Tray(w);
    pipe_ = Build(w, cells, {}, tray_);
    return pipe_;
}

std::shared_ptr<Assailantvessel> HitFixture::Vessel(const std::string& name) const {
    if (pipe_->mWeaponves->CellName() == name) return pipe_->mWeaponves;
    for (const std::shared_ptr<Assailantvessel>& vessel : pipe_->mSkillVes) {
        if (vessel->CellName() == name) return vessel;
    }
    return nullptr;
}

int HitFixture::Triggers(const std::string& name) const {
    const std::string line = "once " + name;
    int count = 0;
    // Compares only the start of an entry, so "once S1" would also match S10; up to nine skills
    // the names stay distinct.
    for (const std::string& hook : hooks_) count += hook.rfind(line, 0) == 0 ? 1 : 0;
    return count;
}

void HitFixture::NoCrit() {
    // Takes the 0.05 chance to -0.95, below any draw; the handle is held in layers_ until
    // TearDown.
    layers_.push_back(tray_->assailantDyc().mCritRateAdd.AddAdditionValue(-1.0f));
}

void HitFixture::NoHit() {
    layers_.push_back(tray_->assailantDyc().mHitRateAdd.AddAdditionValue(-2.0f));
}

}  // namespace rule_testing
