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

// Two saves a child alternates between, so that a save whose two keys came from different
// transactions shows, and so does a torn text.
struct Alternation {
    const char* name;
    std::string even, odd;
    int rounds;
};

std::string WithMarks(std::string text) {
    for (const std::size_t at : {std::size_t{10}, text.size() / 2, text.size() - 10})
        text[at] = 'b';
    return text;
}

const Alternation kAlternations[] = {
    // A save the size of a real one, and a smaller one: the old pages are freed, new ones taken.
    {"SizesDiffer", std::string(200 * 1024, 'a'), std::string(120 * 1024, 'b'), 200},
    // The same length changed in a few places: the stored text is overwritten page by page.
    {"SameSizeFewBytesDiffer", std::string(200 * 1024, 'a'),
     WithMarks(std::string(200 * 1024, 'a')), 150},
};

const std::string& SaveFor(const Alternation& alternation, int count) {
    return count % 2 == 0 ? alternation.even : alternation.odd;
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
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& file, const Alternation& saves,
                                  int ready) {
    if (!PlayerPrefs::Open(file)) _exit(2);
    for (int count = PlayerPrefs::GetInt("count", -1) + 1;; ++count) {
        PlayerPrefs::SetInt("count", count);
        PlayerPrefs::SetString("save", SaveFor(saves, count));
        if (!PlayerPrefs::Save()) _exit(3);
        if (ready >= 0) {
            if (write(ready, "!", 1) != 1) _exit(4);
            close(ready);
            ready = -1;
        }
    }
}

class PlayerPrefsCrashTest : public PrefsFixture,
                             public ::testing::WithParamInterface<Alternation> {};

TEST_P(PlayerPrefsCrashTest, AKilledSaveLeavesTheOldOrTheNewValuesNeverATornOne) {
    const Alternation& saves = GetParam();
    const int rounds = testing_support::KillRounds(saves.rounds);
    int lastCount = -1;
    for (int round = 0; round < rounds; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            SaveUntilKilled(File(), saves, ready[1]);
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
        ASSERT_TRUE(save == SaveFor(saves, count))
            << "round " << round << ": count " << count << " with a save of " << Describe(save);
        ASSERT_TRUE(log_.errors().empty()) << "round " << round << ": " << log_.errors()[0];
        lastCount = count;
    }
}

INSTANTIATE_TEST_SUITE_P(PlayerPrefs, PlayerPrefsCrashTest, ::testing::ValuesIn(kAlternations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
