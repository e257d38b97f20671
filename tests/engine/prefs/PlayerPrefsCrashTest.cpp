// A process killed at any moment of a save leaves the old values or the new ones, never a torn
// mixture and never less than what a completed save wrote.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/PrefsFixture.h"
#include "tests/support/ForkAndKill.h"

namespace {

using engine::PlayerPrefs;
using prefs_testing::PrefsFixture;

const int kRounds = testing_support::KillRounds(200);

// A save the size of a real one, and a smaller one: a torn write would mix their sizes or letters.
const std::string& LargeSave() {
    static const std::string text(200 * 1024, 'a');
    return text;
}
const std::string& SmallSave() {
    static const std::string text(120 * 1024, 'b');
    return text;
}

// The value that goes with a count, so that a save whose two keys came from different
// transactions shows.
const std::string& SaveFor(int count) {
    return count % 2 == 0 ? LargeSave() : SmallSave();
}

std::string Describe(const std::string& text) {
    if (text.empty()) return "empty";
    const bool uniform = text.find_first_not_of(text[0]) == std::string::npos;
    return std::to_string(text.size()) + " bytes of '" + text[0] + "'" +
           (uniform ? "" : " mixed with others");
}

// Runs in the forked child: saves alternating values until it is killed. It reports the end of
// its first save through `ready`, and leaves with _exit, so that nothing of the test framework
// runs in it.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& file, int ready) {
    if (!PlayerPrefs::Open(file)) _exit(2);
    for (int count = PlayerPrefs::GetInt("count", -1) + 1;; ++count) {
        PlayerPrefs::SetInt("count", count);
        PlayerPrefs::SetString("save", SaveFor(count));
        if (!PlayerPrefs::Save()) _exit(3);
        if (ready >= 0) {
            if (write(ready, "!", 1) != 1) _exit(4);
            close(ready);
            ready = -1;
        }
    }
}

using PlayerPrefsCrashTest = PrefsFixture;

TEST_F(PlayerPrefsCrashTest, AKilledSaveLeavesTheOldOrTheNewValuesNeverATornOne) {
    int lastCount = -1;
    for (int round = 0; round < kRounds; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            SaveUntilKilled(File(), ready[1]);
        }
        close(ready[1]);
        char signal = 0;
        const bool firstSaveDone = read(ready[0], &signal, 1) == 1;
        close(ready[0]);
        if (firstSaveDone) usleep(testing_support::DelayOf(round));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(firstSaveDone)
            << "round " << round << ": the child ended with status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;

        ASSERT_TRUE(PlayerPrefs::Open(File())) << "round " << round;
        const int count = PlayerPrefs::GetInt("count", -1);
        const std::string save = PlayerPrefs::GetString("save", "");
        PlayerPrefs::Close();
        ASSERT_GT(count, lastCount) << "round " << round << ": the child's first save is missing";
        ASSERT_TRUE(save == SaveFor(count))
            << "round " << round << ": count " << count << " with a save of " << Describe(save);
        ASSERT_TRUE(log_.errors().empty()) << "round " << round << ": " << log_.errors()[0];
        lastCount = count;
    }
}

}  // namespace
