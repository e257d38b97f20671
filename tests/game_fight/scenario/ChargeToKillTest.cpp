// The whole road of the idle fight at 1/64 s, frame by frame: the board gets ready, the machine's
// tray cools and charges, its charge fires one attack chain, the weapon flies to the enemy and
// strikes, the hit lands four frames later, the chain ends after its grace, the second strike
// kills, the board is won and settled with one save, and after the wait a fresh board and a
// fresh machine stand.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Transform.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/event/EventMethods.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/fight/attack/pipe/AssailantPipe.h"
#include "game/fight/board/enemy/Event_Game_EmtDeadEvent.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/machine/FlightCourse.h"
#include "tests/game_fight/scenario/StrikeStage.h"

namespace {

using Lines = std::vector<std::string>;
using State = ehookFightProcess;

// Counts the deaths the fight raises.
class DeathCount : public IEventListener {
public:
    int deaths = 0;
    void OnDeath(Event_Game_EmtDeadEvent&) { ++deaths; }
    void ListEventMethods(EventMethodList& methods) override {
        methods.Add<&DeathCount::OnDeath>();
    }
};

class ChargeToKillTest : public strike_testing::StrikeStage {
protected:
    void SetUp() override {
        StrikeStage::SetUp();
        UseStrikeStage();
        Launch();
        EventInterface::RegistEventListener(&deaths_);
    }
    void TearDown() override {
        EventInterface::UnRegistEventListener(&deaths_);
        StrikeStage::TearDown();
    }

    // Steps `frames` frames, writing into the journal what changed in each: the enemy's hit
    // points ("hp <n>"), the number of chains ("chains <n>") and a chain's start ("chain runs").
    void Watch(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            const std::shared_ptr<EnemyUnit> enemy = Enemy();
            const int hp = enemy ? enemy->mHp : -1;
            if (hp != hp_) journal_.Note("hp " + std::to_string(hp));
            hp_ = hp;
            const std::size_t count = chains().mPipeList.size();
            if (count != chains_) journal_.Note("chains " + std::to_string(count));
            chains_ = count;
            const bool runs =
                count > 0 && chains().mPipeList.front()->state() == eAssPipeState::Runing;
            if (runs && !runs_) {
                journal_.Note("chain runs");
                flightFrames_ = FlightFrames();
            }
            runs_ = runs;
        }
    }
    // The frames of the flight that started this frame, its own first one included: its time
    // by the distance from the weapon's root to the enemy's hit point, in steps of 1/64 s.
    int FlightFrames() const {
        const engine::Vector3 from = WeaponCell()->mWeaponRoot->transform()->position();
        const float time = FlightCourse::FlightTime(
            engine::Vector3::Distance(from, Enemy()->mResRoot->GetHitPos()));
        return static_cast<int>(std::ceil(time * 64.0f));
    }
    std::string At(int frame, const std::string& line) const {
        return std::to_string(frame) + " " + line;
    }

    DeathCount deaths_;
    int hp_ = kEnemyHp;
    std::size_t chains_ = 0;
    bool runs_ = false;
    int flightFrames_ = 0;
};

TEST_F(ChargeToKillTest, FromTheChargeToTheKillFrameByFrame) {
    const std::int64_t money = Common().GetMoney();
    Play(kSection, kLevel, 0);
    const int ready = static_cast<int>(engine::Time::frameCount());
    ASSERT_EQ(Enemy()->mHp, kEnemyHp);
    const engine::Ref<ChaWeaponGrid> firstCell = WeaponCell();
    ASSERT_TRUE(firstCell);

    const int fighting = ready + 32;
    const int fired = fighting + 63 + 64;  // 1 s of cooling, then 1 s filling the one energy
    Watch(fired + 1 - ready);
    const int strike = fired + flightFrames_;  // the flight starts in the frame after the fire
    ASSERT_GT(flightFrames_, 1);
    Watch(strike + 5 + 33 - (fired + 1));
    EXPECT_EQ(
        journal_.Take(),
        (Lines{At(fighting, "state Fighting"),
               At(fighting + 63, "sound event:/Main/Main_Weapon_EnergyFilled"),
               At(fired, "sound event:/Main/Main_Runes_EnergyFilled"), At(fired, "chains 1"),
               At(fired + 1, "sound event:/Main/Main_Sword_Attack"), At(fired + 1, "chain runs"),
               At(strike, "sound event:/Main/Main_Sword_Hit"), At(strike + 4, "hp 50"),
               // The hit rule is over a frame later; the grace then gathers 0.5 s.
               At(strike + 5 + 33, "chains 0")}));

    // The tray waited 0.2 s after the fire, found its model gone and cooled again from there.
    const int refired = fired + 1 + 63 + 64;
    const int kill = refired + flightFrames_ + 4;
    Watch(kill - static_cast<int>(engine::Time::frameCount()));
    EXPECT_EQ(
        journal_.Take(),
        (Lines{At(fired + 1 + 63, "sound event:/Main/Main_Weapon_EnergyFilled"),
               At(refired, "sound event:/Main/Main_Runes_EnergyFilled"), At(refired, "chains 1"),
               At(refired + 1, "sound event:/Main/Main_Sword_Attack"),
               At(refired + 1, "chain runs"),
               At(refired + flightFrames_, "sound event:/Main/Main_Sword_Hit"),
               // The kill: the coins drop, the board is won and settled in that frame.
               At(kill, "sound event:/Main/Main_Coin_Drop"), At(kill, "event MainLevelNext"),
               At(kill, "save"), At(kill, "event MoneyChange"), At(kill, "state Over"),
               At(kill, "hp 0"), At(kill, "chains 0")}));
    EXPECT_EQ(deaths_.deaths, 1);
    EXPECT_EQ(Common().GetMoney(), money + kMoney);
    // 100 experience, doubled for a board won within its first 15 s.
    EXPECT_FLOAT_EQ(Farthest().mExps, 200.0f);
    const auto saved = nlohmann::ordered_json::parse(
        engine::PlayerPrefs::GetString(GameSC_GameSave::kSaveName, "{}"));
    EXPECT_EQ(saved["GameSave_Common"]["mPlayerSave"]["mMoney"], money + kMoney);

    // The coins fly to the counter; 1.25 s after the win the next board stands.
    Watch(80);
    const Lines after = journal_.TakeTexts();
    EXPECT_NE(std::find(after.begin(), after.end(), "sound event:/Main/Main_Coin_Collect"),
              after.end());
    EXPECT_EQ(after.back(), "hp 150");
    EXPECT_EQ(process().fightSign(), State::Ready);
    EXPECT_EQ(deaths_.deaths, 1);
    EXPECT_EQ(std::count(after.begin(), after.end(), "save"), 0);
    ASSERT_NE(WeaponCell(), nullptr);
    EXPECT_FALSE(firstCell) << "the machine is made again";
    EXPECT_NE(WeaponCell()->weapon(), nullptr);
    EXPECT_TRUE(log_.errors().empty()) << log_.errors().front();
}

}  // namespace
