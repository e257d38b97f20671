// A process killed while it keeps a damaged database aside loses none of its bytes: after every
// kill, the file and its log are each somewhere in the folder (under the live name or a kept
// one), and the next open keeps whatever is left and starts fresh.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/PrefsFixture.h"
#include "tests/support/ForkAndKill.h"

namespace {

using engine::PlayerPrefs;
using prefs_testing::PrefsFixture;
using prefs_testing::ReadBytes;
using prefs_testing::WriteBytes;

// Bytes of one round that no other round has.
std::string Damage(int round, char kind, std::size_t size) {
    std::string bytes = "round " + std::to_string(round) + kind;
    bytes.resize(size, kind);
    return bytes;
}

std::set<std::string> Contents(const std::filesystem::path& folder) {
    std::set<std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        contents.insert(ReadBytes(entry.path()));
    return contents;
}

using KeepAsideKillTest = PrefsFixture;

TEST_F(KeepAsideKillTest, AKillWhileADamagedFileIsKeptAsideLosesNoByte) {
    for (int round = 0, rounds = testing_support::KillRounds(60); round < rounds; ++round) {
        const std::string main = Damage(round, 'm', 8192), log = Damage(round, 'w', 4096);
        // The copies of the round before are checked: a clean folder keeps the names short.
        std::filesystem::remove_all(File().parent_path());
        std::filesystem::create_directories(File().parent_path());
        WriteBytes(File(), main);
        WriteBytes(File().string() + "-wal", log);
        const testing_support::KilledChild child = testing_support::ForkAndKill(
            round,
            [this](int) {
                PlayerPrefs::Open(File());
                for (;;) pause();
            },
            false);
        ASSERT_TRUE(child.killed) << "round " << round << ": status " << child.status;
        const std::set<std::string> afterKill = Contents(File().parent_path());
        ASSERT_TRUE(afterKill.contains(main)) << "round " << round << ": the file is lost";
        ASSERT_TRUE(afterKill.contains(log)) << "round " << round << ": its log is lost";

        ASSERT_TRUE(PlayerPrefs::Open(File())) << "round " << round;
        PlayerPrefs::Close();
        const std::set<std::string> afterOpen = Contents(File().parent_path());
        ASSERT_TRUE(afterOpen.contains(main) && afterOpen.contains(log)) << "round " << round;
    }
}

}  // namespace
