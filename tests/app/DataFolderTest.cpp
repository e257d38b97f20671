// One game per data folder, and a run that lost its last save says so: the executable on a
// folder another process holds, that process killed, the content check beside a game, and runs
// whose store cannot take the last save.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/DataFolderLock.h"
#include "tests/support/ScratchFolder.h"

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

RunResult RunGameOn(const std::filesystem::path& dataDir, const std::string& arguments) {
    const std::string command = std::string("'") + CF_GAME_EXECUTABLE + "' --data-dir '" +
                                dataDir.string() + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    RunResult result;
    std::array<char, 512> buffer;
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
    const int status = pipe ? pclose(pipe) : -1;
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

constexpr const char* kShortRun = "--headless --fast --frames 30";

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testing_support::ScratchFolder("app_tests");
        std::filesystem::create_directories(folder_);
    }

    // A child process that holds the folder's lock until it is killed; its id, or -1.
    pid_t HoldLockInAnotherProcess() const {
        int ready[2];
        if (pipe(ready) != 0) return -1;
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            auto lock = DataFolderLock::Take(folder_);
            if (!lock || write(ready[1], "!", 1) != 1) _exit(1);
            for (;;) pause();
        }
        close(ready[1]);
        char byte = 0;
        const bool held = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        return held ? child : -1;
    }

    std::filesystem::path folder_;
};

TEST_F(DataFolderTest, ASecondGameOnTheFolderStopsWithOneLineUntilTheFirstIsGone) {
    const pid_t holder = HoldLockInAnotherProcess();
    ASSERT_GT(holder, 0);
    const RunResult refused = RunGameOn(folder_, kShortRun);
    EXPECT_EQ(refused.exitCode, 1) << refused.output;
    EXPECT_EQ(refused.output, "chargeforge: the data folder " + folder_.string() +
                                  " is in use by another game; only one game may run on it\n");
    // Nothing of the folder was opened: no log, no store.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "chargeforge.log"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "prefs.sqlite"));
    // The content check only reads, so it runs beside the game.
    EXPECT_EQ(RunGameOn(folder_, "--check-content").exitCode, 0);

    // A killed game leaves no lock behind.
    ASSERT_EQ(kill(holder, SIGKILL), 0);
    ASSERT_EQ(waitpid(holder, nullptr, 0), holder);
    const RunResult after = RunGameOn(folder_, kShortRun);
    EXPECT_EQ(after.exitCode, 0) << after.output;
}

TEST_F(DataFolderTest, AStoreThatCannotBeOpenedEndsTheRunWithCodeThree) {
    // A folder where the store's file should be: the run goes on in memory, and saves nothing.
    std::filesystem::create_directories(folder_ / "prefs.sqlite");
    const RunResult result = RunGameOn(folder_, kShortRun);
    EXPECT_EQ(result.exitCode, 3) << result.output;
    const std::string last =
        "chargeforge: the last save did not reach the disk; the progress since the last stored "
        "save is lost\n";
    ASSERT_GE(result.output.size(), last.size());
    EXPECT_EQ(result.output.substr(result.output.size() - last.size()), last) << result.output;
}

TEST_F(DataFolderTest, AStoreLockedByAnotherWriterAtTheEndEndsTheRunWithCodeThree) {
    ASSERT_EQ(RunGameOn(folder_, kShortRun).exitCode, 0);
    sqlite3* other = nullptr;  // another process's connection, holding the write lock
    ASSERT_EQ(sqlite3_open((folder_ / "prefs.sqlite").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const RunResult locked = RunGameOn(folder_, kShortRun);
    EXPECT_EQ(locked.exitCode, 3) << locked.output;
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(RunGameOn(folder_, kShortRun).exitCode, 0);
}

}  // namespace
