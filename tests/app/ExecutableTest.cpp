// Runs the game executable as a player would and checks what it says and how it ends.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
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
                                  "--assets /nonexistent-folder", "--scene Nowhere"}) {
        const RunResult result = RunGame(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments << "\n" << result.output;
        EXPECT_NE(result.output.find("Run with --help"), std::string::npos) << arguments;
    }
}

TEST(Executable, BoundsThatAreNotPositiveAreNamedAsSuch) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    for (const Case& c :
         {Case{"--frames 0", "--frames: must be a positive number, not 0\n"},
          Case{"--frames -3", "--frames: must be a positive number, not -3\n"},
          Case{"--seconds -1", "--seconds: must be a positive number, not -1\n"},
          Case{"--seconds 0", "--seconds: must be a positive number, not 0\n"},
          Case{"--seconds inf", "--seconds: must be a positive number, not inf\n"}}) {
        const RunResult result = RunGame(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
        EXPECT_EQ(result.output.find("0000"), std::string::npos) << result.output;
    }
}

TEST(Executable, HelpListsTheOptions) {
    const RunResult result = RunGame("--help");
    EXPECT_EQ(result.exitCode, 0);
    for (const char* option : {"--headless", "--frames", "--seconds", "--fast", "--seed",
                               "--data-dir", "--assets", "--screenshot", "--scene"}) {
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

struct Rgb {
    int r, g, b;
};

// The sample scene's camera shows 10 units over 960 pixels with the origin at pixel (270, 480).
TEST(Executable, SampleSceneScreenshotShowsItsPieces) {
    const auto file = std::filesystem::path(CF_BINARY_DIR) / "app-test-sample.png";
    std::filesystem::remove(file);
    const RunResult result =
        RunGame("--scene Sample --fast --seed 3 --frames 20 --screenshot '" + file.string() + "'");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->w, 540);
    ASSERT_EQ(picture->h, 960);
    const auto at = [picture](float x, float y) {
        const int column = static_cast<int>(270.0f + x * 96.0f);
        const int row = static_cast<int>(480.0f - y * 96.0f);
        const auto* bytes =
            static_cast<const unsigned char*>(picture->pixels) + row * picture->pitch + column * 4;
        return Rgb{bytes[0], bytes[1], bytes[2]};
    };
    const auto expectNear = [](Rgb actual, Rgb expected, const char* what) {
        EXPECT_NEAR(actual.r, expected.r, 3) << what;
        EXPECT_NEAR(actual.g, expected.g, 3) << what;
        EXPECT_NEAR(actual.b, expected.b, 3) << what;
    };
    const Rgb background{20, 26, 46};
    const auto expectDrawn = [&](Rgb actual, const char* what) {
        const int difference = std::abs(actual.r - background.r) +
                               std::abs(actual.g - background.g) +
                               std::abs(actual.b - background.b);
        EXPECT_GT(difference, 60) << what;
    };
    expectNear(at(-2.6f, -4.8f), background, "the camera's background");
    expectNear(at(-1.2f, 2.6f), {255, 178, 51}, "the badge sprite's centre");
    expectNear(at(1.4f, 2.0f), {76, 217, 115}, "the bottom of the fill bar");
    // The material file's cut-off of 0.35 hides the bar above 1.8 + 0.65 * 1.6 = 2.84.
    expectNear(at(1.4f, 2.75f), {76, 217, 163}, "the fill bar below its cut");
    expectNear(at(1.4f, 2.95f), background, "the fill bar's top, cut off");
    expectNear(at(-2.08f, -4.53f), {38, 51, 89}, "the canvas panel, over the world");
    // The sprite border keeps the rim two pixels wide on the stretched panel.
    expectNear(at(-2.335f, -4.12f), {140, 166, 242}, "the panel's sliced rim");
    expectDrawn(at(0.0f, -0.2f), "the cube's centre");
    // The gem bobs between y -2.6 and -1.6: at frame 20 it is near -2.34, its middle cyan.
    const Rgb gem = at(-1.8f, -2.34f);
    EXPECT_GT(gem.g, 200) << "the animated gem";
    EXPECT_GT(gem.b, 240) << "the animated gem";
    expectDrawn(at(-0.7f, 4.3f), "the world text's letters");
    SDL_FreeSurface(picture);
}

}  // namespace
