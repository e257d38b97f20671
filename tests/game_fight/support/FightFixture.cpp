#include "tests/game_fight/support/FightFixture.h"

#include "engine/reflect/TypeOf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "game/data/sound/SoundManager_FMod.h"
#include "game/fight/machine/ChaWeaponGrid.h"

namespace game_fight_testing {

void ChargeStand::GetCurrent(IT_Stage_GetMoudleHandler& r) {
    if (r.mWantedType == &engine::TypeOf<MHAffixUpgrade>()) r.mInterface = mAffixes;
    if (r.mWantedType == &engine::TypeOf<MHChargeSystem>()) r.mInterface = mCharge.get();
}

void ChargeStand::ListInterfaceMethods(InterfaceMethodList& methods) {
    methods.AddGeneric<&ChargeStand::GetCurrent>();
}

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
    ASSERT_TRUE(engine::LayerMask::SetLayerName(kFightLayer, ChaWeaponGrid::kFightLayer));
}

void FightFixture::TearDown() {
    engine::LayerMask::SetLayerName(kFightLayer, "");
    charge_.reset();
    EconomyFixture::TearDown();
    platform::AudioEvents::Install(nullptr);
}

MHChargeSystem& FightFixture::MakeChargeSystem() {
    charge_->mCharge = std::make_unique<MHChargeSystem>();
    charge_->mCharge->Init();
    Interface::RegisterInterface(charge_->mCharge.get());
    return *charge_->mCharge;
}

std::vector<std::string> FightFixture::TakeSounds() {
    std::vector<std::string> started;
    for (const std::string& line : audio_->journal()) {
        if (line.rfind("start ", 0) == 0) started.push_back(line);
    }
    audio_->ClearJournal();
    return started;
}

}  // namespace game_fight_testing
