/*
 * Stands up a machine runner over an economy save, with an attack callback that answers from a
 * script. A test fills the bag and the layout first, then calls MakeRunner, which initializes a
 * charge module over that save before it adds the runner. Attack requests then arrive in Fire, and
 * a test can compare the lines Fire writes and the sounds the recorder holds.
 */
#include "tests/game_fight/support/FightRunnerFixture.h"

#include <cmath>

#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/request/Interface.h"
#include "game/data/adapters/sound/SoundManager_FMod.h"

namespace fight_testing {

void FightRunnerFixture::SetUp() {
    EconomyFixture::SetUp();
    // Shader globals outlive a single test, so they are reset here and again in TearDown.
    engine::Shader::ResetGlobals();
    auto* sound =
        engine::GameObject::Create("SoundManager_FMod")->AddComponent<SoundManager_FMod>();
    data_->mSoundMgr = sound;
}

void FightRunnerFixture::TearDown() {
    // modules_ was given the charge module, so it lets go before the module is destroyed.
    modules_.Clear();
    charge_.reset();
    EconomyFixture::TearDown();
    engine::Shader::ResetGlobals();
}

MHChargeSystem& FightRunnerFixture::MakeChargeSystem() {
    charge_ = std::make_unique<MHChargeSystem>();
    charge_->Init();
    modules_.Current(*charge_);
    Interface::RegisterInterface(charge_.get());
    return *charge_;
}

std::vector<std::string> FightRunnerFixture::TakeSounds() {
    std::vector<std::string> started = Played();
    for (std::string& path : started) path.insert(0, "start ");
    // Clears the whole journal, so lines that are not starts are dropped too; Played alone leaves
    // it as it is.
    game().audio().ClearJournal();
    return started;
}

std::vector<std::string> FightRunnerFixture::Played() {
    std::vector<std::string> played;
    for (const std::string& line : game().audio().journal()) {
        if (line.rfind("start ", 0) == 0) played.push_back(line.substr(6));
    }
    return played;
}

void FightRunnerFixture::StepSeconds(double seconds) {
    // Rounds instead of truncating: a quotient of 59.9999 gives 60 steps, where a bare cast would
    // give 59.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

BagWeaponSaveStruct& FightRunnerFixture::AddWeapon(const std::string& guid,
                                                   const std::string& resName,
                                                   std::vector<AffixSaveStruct> affixes) {
    BagWeaponSaveStruct weapon;
    weapon._Guid = guid;
    weapon._resName = resName;
    weapon._affixs = std::move(affixes);
    Bag().AddWeapons(std::move(weapon));
    // The local record has been moved from, so the bag's own is looked up by guid.
    return *Bag().GetBagWeaponSaveFormGuid(guid);
}

void FightRunnerFixture::AddSkill(const std::string& guid, const std::string& resName, int exEnergy,
                                  float exAtk) {
    BagSkillSaveStruct skill;
    skill._Guid = guid;
    skill._resName = resName;
    skill._exEnergy = exEnergy;
    skill._exAtk = exAtk;
    Bag().AddSkill(std::move(skill));
}

void FightRunnerFixture::Place(const std::string& machine, int level,
                               std::vector<ChargeDeployGrid> placements) {
    ChargeDeploySingle layout;
    layout.mSelectEnchantSysName = machine;
    layout.mMaxLevel = level;
    // Init comes before the page is filled, as mPages[0] must exist by then.
    layout.Init();
    layout.mPages[0].mCDGridList = std::move(placements);
    // Replaces the whole list, so a second call leaves only its own layout.
    Common().mChargEdeploy.mEdepolyList = {std::move(layout)};
    Common().mChargEdeploy.mSelectEnchantSysName = machine;
}

FightChargeModelRun& FightRunnerFixture::MakeRunner() {
    MakeChargeSystem();
    engine::GameObject* host = engine::GameObject::Create("FightChargeModelRun");
    runner_ = host->AddComponent<FightChargeModelRun>();
    engine::GameObject* root = engine::GameObject::Create("MachineRoot");
    root->transform()->SetParent(host->transform(), false);
    runner_->mChargeMachineRoot = root;
    runner_->SetAssaultFire([this](AssaultChargeTray& tray) { return Fire(tray); });
    return *runner_;
}

bool FightRunnerFixture::Fire(AssaultChargeTray& tray) {
    // With {false, true} the first request is refused, the second built, and later ones built
    // because the script has run out. A refused request leaves no line in fired_.
    const bool built = fireAnswers_.empty() || fireAnswers_.front();
    if (!fireAnswers_.empty()) fireAnswers_.erase(fireAnswers_.begin());
    if (!built) return false;
    std::string line = tray.weapongrid()->gameObject()->name() + ":";
    for (const AssaultGridUnitActive& active : tray.pathLinks()) {
        line += " " + active.mGridUnit->skillGrid()->gameObject()->name() + "x" +
                std::to_string(active.mEnergyPack->GetShareCount());
    }
    fired_.push_back(line);
    return true;
}

}  // namespace fight_testing
