/*
 * Adds fight parts to the economy fixture: recorded audio, a stand that answers module lookups,
 * and helpers that fill the bag and the machine layout. A test normally adds weapons and skills,
 * places them with Place, and then calls MakeRunner, which creates the charge system and a runner
 * whose shots end in Fire. Fire builds no attack; it notes a line of text in fired_ for the test
 * to compare.
 */
#include "tests/game_fight/support/FightFixture.h"

#include "engine/reflect/TypeOf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/adapters/sound/SoundManager_FMod.h"

namespace game_fight_testing {

// Until MakeChargeSystem has run, a lookup of MHChargeSystem is answered with null.
void ChargeStand::GetCurrent(IT_Stage_GetMoudleHandler& r) {
    if (r.mWantedType == &engine::TypeOf<MHAffixUpgrade>()) r.mInterface = mAffixes;
    if (r.mWantedType == &engine::TypeOf<MHChargeSystem>()) r.mInterface = mCharge.get();
}

void ChargeStand::ListInterfaceMethods(InterfaceMethodList& methods) {
    methods.AddGeneric<&ChargeStand::GetCurrent>();
}

// The recorder is installed before the base SetUp so that it is already there for sounds started
// during it. The stand comes after, because it points into stand_.
void FightFixture::SetUp() {
    auto audio = std::make_unique<platform::RecordingAudioEvents>();
    audio_ = audio.get();
    platform::AudioEvents::Install(std::move(audio));
    EconomyFixture::SetUp();
    charge_ = std::make_unique<ChargeStand>();
    charge_->mAffixes = &stand_->mAffixes;
    Interface::RegisterInterface(charge_.get());
    auto* sound =
        engine::GameObject::Create("SoundManager_FMod")->AddComponent<SoundManager_FMod>();
    stand_->mData.mSoundMgr = sound;
}

// Undoes SetUp in reverse: the stand borrows from stand_, so it goes before the base fixture is
// torn down.
void FightFixture::TearDown() {
    charge_.reset();
    EconomyFixture::TearDown();
    platform::AudioEvents::Install(nullptr);
}

// A second call destroys the earlier system, so references to that one must not be kept.
MHChargeSystem& FightFixture::MakeChargeSystem() {
    charge_->mCharge = std::make_unique<MHChargeSystem>();
    charge_->mCharge->Init();
    Interface::RegisterInterface(charge_->mCharge.get());
    return *charge_->mCharge;
}

// Lines keep their "start " prefix here, so expected texts must include it.
std::vector<std::string> FightFixture::TakeSounds() {
    std::vector<std::string> started;
    for (const std::string& line : audio_->journal()) {
        if (line.rfind("start ", 0) == 0) started.push_back(line);
    }
    audio_->ClearJournal();
    return started;
}

// The record is moved into the bag and then looked up by its guid, so the reference is to the
// stored copy and edits through it reach the bag.
BagWeaponSaveStruct& FightFixture::AddWeapon(const std::string& guid, const std::string& resName,
                                             std::vector<AffixSaveStruct> affixes) {
    BagWeaponSaveStruct weapon;
    weapon._Guid = guid;
    weapon._resName = resName;
    weapon._affixs = std::move(affixes);
    Bag().AddWeapons(std::move(weapon));
    return *Bag().GetBagWeaponSaveFormGuid(guid);
}

void FightFixture::AddSkill(const std::string& guid, const std::string& resName, int exEnergy,
                            float exAtk) {
    BagSkillSaveStruct skill;
    skill._Guid = guid;
    skill._resName = resName;
    skill._exEnergy = exEnergy;
    skill._exAtk = exAtk;
    Bag().AddSkill(std::move(skill));
}

// Replaces the whole list of layouts, so a second call discards the first. The machine's name is
// set both in the layout and as the current selection, and the two must agree.
void FightFixture::Place(const std::string& machine, int level,
                         std::vector<ChargeDeployGrid> placements) {
    ChargeDeploySingle layout;
    layout.mSelectEnchantSysName = machine;
    layout.mMaxLevel = level;
    layout.Init();
    layout.mPages[0].mCDGridList = std::move(placements);
    Common().mChargEdeploy.mEdepolyList = {std::move(layout)};
    Common().mChargEdeploy.mSelectEnchantSysName = machine;
}

// Place and the bag helpers should come first, so that the charge system made here is initialised
// over their data. The callback captures the fixture, which must outlive the runner's use of it.
FightChargeModelRun& FightFixture::MakeRunner() {
    MakeChargeSystem();
    engine::GameObject* host = engine::GameObject::Create("FightChargeModelRun");
    runner_ = host->AddComponent<FightChargeModelRun>();
    engine::GameObject* root = engine::GameObject::Create("MachineRoot");
    root->transform()->SetParent(host->transform(), false);
    runner_->mChargeMachineRoot = root;
    runner_->SetAssaultFire([this](AssaultChargeTray& tray) { return Fire(tray); });
    return *runner_;
}

// Takes its answers from the front of fireAnswers_, and answers true once that is empty. With
// {false, true}, the first shot is refused and leaves no line, while the second and later ones are
// recorded. A line is the weapon's name, a colon, then each linked skill with its share count,
// such as "W: Ax1 Bx2".
bool FightFixture::Fire(AssaultChargeTray& tray) {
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

}  // namespace game_fight_testing
