// Runs the game executable as a player would and checks what it says and how it ends.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct RunResult {
    int exitCode;
    std::string output;  // stdout and stderr together
};

RunResult RunGame(const std::string& arguments) {
    const auto dataDir = std::filesystem::path(CF_BINARY_DIR) / "app-test-data";
    const std::string command = std::string("'") + CF_GAME_EXECUTABLE + "' --data-dir '" +
                                dataDir.string() + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    RunResult result{-1, {}};
    std::array<char, 512> buffer;
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
    const int status = pipe ? pclose(pipe) : -1;
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

TEST(Executable, HeadlessRunOfSomeFramesEndsWell) {
    const RunResult result = RunGame("--headless --fast --frames 120");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("chargeforge: frame 120"), std::string::npos) << result.output;
}

TEST(Executable, SecondsOfGameTimeBoundTheRun) {
    const RunResult result = RunGame("--headless --fast --seconds 2 --seed 7");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("chargeforge: frame 120"), std::string::npos) << result.output;
}

TEST(Executable, BadOptionsEndWithCodeTwoAndAMessage) {
    for (const char* arguments : {"--bogus", "--frames abc", "--frames -3", "--seed x",
                                  "--assets /nonexistent-folder"}) {
        const RunResult result = RunGame(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments << "\n" << result.output;
        EXPECT_NE(result.output.find("Run with --help"), std::string::npos) << arguments;
    }
}

TEST(Executable, HelpListsTheOptions) {
    const RunResult result = RunGame("--help");
    EXPECT_EQ(result.exitCode, 0);
    for (const char* option : {"--headless", "--frames", "--seconds", "--fast", "--seed",
                               "--data-dir", "--assets", "--screenshot"}) {
        EXPECT_NE(result.output.find(option), std::string::npos) << option;
    }
}

TEST(Executable, ScreenshotIsWrittenAsPng) {
    const auto file = std::filesystem::path(CF_BINARY_DIR) / "app-test-shot.png";
    std::filesystem::remove(file);
    const RunResult result = RunGame("--fast --frames 3 --screenshot '" + file.string() + "'");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}

}  // namespace
