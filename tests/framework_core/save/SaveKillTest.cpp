// A process killed at any moment of a save, or of keeping a damaged save aside, loses nothing:
// every save that said it was stored loads complete after the restart, and a damaged text is
// either still under the save's key or kept under a key of its own.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/framework_core/save/SaveFixture.h"
#include "tests/framework_core/save/SaveTestTypes.h"
#include "tests/support/ForkAndKill.h"

namespace {

using engine::PlayerPrefs;
using testing_support::ForkAndKill;
using testing_support::KilledChild;
using testing_support::KillRounds;

constexpr const char* kKey = "TestSC_Killed";

// A name that goes with a count, of a size close to a real save's, so that a save mixed from two
// writes shows.
std::string NameFor(std::int64_t count) {
    return std::string(count % 2 == 0 ? 150 * 1024 : 90 * 1024, count % 2 == 0 ? 'a' : 'b');
}

void Register(GameSaveContainer& container) {
    container.RegisterSaveRecord<TestSave_Player>();
    container.Initialization();
}

// The last whole count the child reported.
std::int64_t LastReported(const std::string& reports) {
    std::int64_t count = -1;
    if (reports.size() >= sizeof count)
        std::memcpy(&count, reports.data() + (reports.size() / sizeof count - 1) * sizeof count,
                    sizeof count);
    return count;
}

class SaveKillTest : public save_testing::SaveFixture {};

TEST_F(SaveKillTest, EveryStoredSaveLoadsCompleteAfterAKill) {
    std::int64_t lastStored = -1;
    for (int round = 0, rounds = KillRounds(60); round < rounds; ++round) {
        PlayerPrefs::Close();
        const KilledChild child = ForkAndKill(round, [this](int reports) {
            if (!PlayerPrefs::Open(File())) _exit(2);
            GameSaveContainer container(kKey);
            Register(container);
            container.loadFromLocal();
            TestSave_Player& player = *container.GetOneSaveRecord<TestSave_Player>();
            for (std::int64_t count = player.mGold + 1;; ++count) {
                player.mGold = count;
                player.mName = NameFor(count);
                container.save();
                if (!container.LastSaveStored()) _exit(3);
                if (write(reports, &count, sizeof count) != sizeof count) _exit(4);
            }
        });
        ASSERT_TRUE(child.killed) << "round " << round << ": status " << child.status;
        ASSERT_TRUE(PlayerPrefs::Open(File())) << "round " << round;
        const std::int64_t acknowledged = LastReported(child.reports);
        GameSaveContainer container(kKey);
        Register(container);
        container.loadFromLocal();
        const TestSave_Player& player = *container.GetOneSaveRecord<TestSave_Player>();
        if (lastStored < 0 && !PlayerPrefs::HasKey(kKey)) continue;  // killed before any save
        ASSERT_GE(player.mGold, std::max(acknowledged, lastStored)) << "round " << round;
        ASSERT_TRUE(player.mName == NameFor(player.mGold)) << "round " << round << ": torn save";
        ASSERT_TRUE(log_.errors().empty()) << "round " << round << ": " << log_.errors()[0];
        lastStored = player.mGold;
    }
}

// The keys a container keeps damaged texts under, with a fixed clock: the stamped key, then -2,
// -3, ... with no gaps.
std::vector<std::string> KeptTexts() {
    std::vector<std::string> texts;
    const std::string stamped = std::string(kKey) + ".unreadable-20260304-050607";
    for (int copy = 1;; ++copy) {
        const std::string key = copy == 1 ? stamped : stamped + "-" + std::to_string(copy);
        if (!PlayerPrefs::HasKey(key)) return texts;
        texts.push_back(PlayerPrefs::GetString(key));
    }
}

TEST_F(SaveKillTest, ADamagedSaveIsNeverLostWhileItIsKeptAside) {
    for (int round = 0, rounds = KillRounds(40); round < rounds; ++round) {
        const std::string damaged = "{\"TestSave_Player\": {\"mGold\": \"round " +
                                    std::to_string(round) + "\"}, " + std::string(50000, ' ');
        PlayerPrefs::DeleteAll();  // the copies of the round before are checked
        PlayerPrefs::SetString(kKey, damaged);
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Close();
        const KilledChild child = ForkAndKill(
            round,
            [this](int) {
                GameSaveContainer::SetClock(save_testing::FixedNow);
                if (!PlayerPrefs::Open(File())) _exit(2);
                GameSaveContainer container(kKey);
                Register(container);
                container.loadFromLocal();
                for (;;) container.save();
            },
            false);
        ASSERT_TRUE(child.killed) << "round " << round << ": status " << child.status;
        ASSERT_TRUE(PlayerPrefs::Open(File())) << "round " << round;
        const std::vector<std::string> kept = KeptTexts();
        const bool stillLive = PlayerPrefs::GetString(kKey) == damaged;
        const bool keptAside = std::find(kept.begin(), kept.end(), damaged) != kept.end();
        ASSERT_TRUE(stillLive || keptAside) << "round " << round << ": the damaged text is lost";
        ASSERT_LE(std::count(kept.begin(), kept.end(), damaged), 1) << "round " << round;
    }
}

}  // namespace
