// Runs the game executable as a player would and checks what it says and how it ends.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "engine/assets/PngImage.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

struct RunResult {
    int exitCode;
    std::string output;  // stdout and stderr together
};

// The game with exactly these arguments; `environment` goes before the command, as `env`
// arguments would ("-u DISPLAY", "HOME='/x'").
RunResult RunCommand(const std::string& arguments, const std::string& environment = {}) {
    const std::string command =
        "env " + environment + " '" + CF_GAME_EXECUTABLE + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    RunResult result{-1, {}};
    std::array<char, 512> buffer;
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
    const int status = pipe ? pclose(pipe) : -1;
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

// A data folder of the running test's own: one game at a time may run on a folder, and ctest
// runs these tests side by side.
std::filesystem::path OwnDataDir() {
    return std::filesystem::path(CF_BINARY_DIR) / "app-test-data" /
           testing::UnitTest::GetInstance()->current_test_info()->name();
}

RunResult RunGame(const std::string& arguments, const std::filesystem::path& dataDir = OwnDataDir(),
                  const std::string& environment = {}) {
    return RunCommand("--data-dir '" + dataDir.string() + "' " + arguments, environment);
}

TEST(Executable, HeadlessRunOfSomeFramesEndsWell) {
    const RunResult result = RunGame("--headless --fast --frames 120");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("chargeforge: frame 120"), std::string::npos) << result.output;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A run that ends on a status frame says it once; the line tells what a player would ask.
TEST(Executable, TheStatusLineTellsTheGamesStateOnce) {
    const auto dataDir = std::filesystem::path(CF_BINARY_DIR) / "app-test-status";
    std::filesystem::remove_all(dataDir);
    const RunResult result = RunGame("--headless --fast --frames 600", dataDir);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(Count(result.output,
                    "chargeforge: frame 600, 10.0 s, level 1-1, money 0, "
                    "0 boards won, bag "),
              1u)
        << result.output;
    EXPECT_EQ(Count(result.output, "chargeforge: frame"), 1u) << result.output;
}

// Without a display SDL would pick a driver that shows nothing; the run goes headless instead.
TEST(Executable, WithoutADisplayTheRunIsHeadless) {
    const RunResult result = RunGame("--fast --frames 30", OwnDataDir(),
                                     "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("No display could be opened; running headless."),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("chargeforge: frame 30,"), std::string::npos) << result.output;
}

TEST(Executable, SecondsOfGameTimeBoundTheRun) {
    const RunResult result = RunGame("--headless --fast --seconds 2 --seed 7");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("chargeforge: frame 120"), std::string::npos) << result.output;
}

// The game's guide state in the save the run left in `dataDir`; -1 without a save.
int StoredGuideState(const std::filesystem::path& dataDir) {
    engine::PlayerPrefs::Open(dataDir / "prefs.sqlite");
    const std::string text = engine::PlayerPrefs::GetString("GameSC_GameSave");
    engine::PlayerPrefs::Close();
    if (text.empty()) return -1;
    return nlohmann::json::parse(text)["GameSave_Common"]["mPlayerSave"]["mGuideState"].get<int>();
}

TEST(Executable, AFreshDataFolderStartsANewPlayerAndTheNextRunReturns) {
    const auto dataDir = std::filesystem::path(CF_BINARY_DIR) / "app-test-fresh-player";
    std::filesystem::remove_all(dataDir);
    const char* reward = "Screens: tips 离线奖励: 离线时间:";
    const RunResult first = RunGame("--headless --fast --seconds 60", dataDir);
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.output.find(reward), std::string::npos) << first.output;
    EXPECT_EQ(StoredGuideState(dataDir), 1);

    const RunResult second = RunGame("--headless --fast --seconds 60", dataDir);
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find(reward), std::string::npos) << second.output;
    EXPECT_EQ(StoredGuideState(dataDir), 1);
}

TEST(Executable, AGameSceneWithoutAnObjectTheGameNeedsStopsWithCodeOne) {
    const auto broken = std::filesystem::path(CF_BINARY_DIR) / "app-test-broken-scene";
    std::filesystem::remove_all(broken);
    std::filesystem::copy(std::filesystem::path(CF_SOURCE_DIR) / "assets", broken,
                          std::filesystem::copy_options::recursive);
    const auto sceneFile = broken / "Scenes" / "Game.json";
    std::ifstream in(sceneFile);
    nlohmann::ordered_json scene = nlohmann::ordered_json::parse(in);
    in.close();
    auto& roots = scene["roots"];
    for (auto root = roots.begin(); root != roots.end(); ++root) {
        if ((*root)["name"] == "TopUI") {
            roots.erase(root);
            break;
        }
    }
    std::ofstream(sceneFile) << scene.dump(1);
    const RunResult result =
        RunGame("--headless --fast --frames 30 --assets '" + broken.string() + "'");
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("The game scene has no object \"TopUI\"; the game stops"),
              std::string::npos)
        << result.output;
}

TEST(Executable, BadOptionsEndWithCodeTwoAndAMessage) {
    for (const char* arguments : {"--bogus", "--frames abc", "--frames -3", "--seed x",
                                  "--assets /nonexistent-folder", "--scene Nowhere"}) {
        const RunResult result = RunGame(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments << "\n" << result.output;
        EXPECT_NE(result.output.find("Run with --help"), std::string::npos) << arguments;
    }
}

TEST(Executable, AnEmptyDataFolderIsABadOptionNotThePlayersOwnFolder) {
    // HOME and XDG_DATA_HOME point at a scratch folder: were the empty name taken as "not
    // given", the run would write there.
    const auto home = std::filesystem::path(CF_BINARY_DIR) / "app-test-empty-data-dir";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    const RunResult result =
        RunCommand("--data-dir '' --headless --fast --frames 3",
                   "HOME='" + home.string() + "' XDG_DATA_HOME='" + (home / "xdg").string() + "'");
    EXPECT_EQ(result.exitCode, 2) << result.output;
    EXPECT_NE(result.output.find("--data-dir: must name a folder, not be empty"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("Run with --help"), std::string::npos) << result.output;
    EXPECT_TRUE(std::filesystem::is_empty(home)) << result.output;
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
    for (const char* option :
         {"--headless", "--frames", "--seconds", "--fast", "--seed", "--data-dir", "--assets",
          "--screenshot", "--scene", "--check-content", "~/.local/share/chargeforge"}) {
        EXPECT_NE(result.output.find(option), std::string::npos) << option;
    }
}

TEST(Executable, CheckContentPassesThePackAndFailsABrokenCopy) {
    // A check touches nothing of the player's: no data folder, log or store appears.
    const auto untouched = std::filesystem::path(CF_BINARY_DIR) / "app-test-check-untouched";
    std::filesystem::remove_all(untouched);
    const RunResult clean = RunGame("--check-content", untouched);
    EXPECT_EQ(clean.exitCode, 0) << clean.output;
    EXPECT_NE(clean.output.find("chargeforge: 0 faults in the content of"), std::string::npos)
        << clean.output;
    EXPECT_FALSE(std::filesystem::exists(untouched));

    // A copy of the pack whose first reward unlocks a skill that does not exist.
    const auto broken = std::filesystem::path(CF_BINARY_DIR) / "app-test-broken-assets";
    std::filesystem::remove_all(broken);
    std::filesystem::copy(std::filesystem::path(CF_SOURCE_DIR) / "assets", broken,
                          std::filesystem::copy_options::recursive);
    const auto rewards = broken / "Config_Json" / "mainlevelReward.json";
    std::FILE* file = std::fopen(rewards.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs(R"([{"id": 1, "section": 1, "unlockenchant": ["gone"]}])", file);
    std::fclose(file);
    const RunResult faulty = RunGame("--check-content --assets '" + broken.string() + "'");
    EXPECT_EQ(faulty.exitCode, 1) << faulty.output;
    EXPECT_NE(faulty.output.find("Config_Json/mainlevelReward.json: row 0 (section 1 level 1) "
                                 "unlockenchant[0]: no skill template \"Prefab/Skills/gone\""),
              std::string::npos)
        << faulty.output;
}

TEST(Executable, ScreenshotIsWrittenAsPng) {
    const auto file = std::filesystem::path(CF_BINARY_DIR) / "app-test-shot.png";
    std::filesystem::remove(file);
    const RunResult result = RunGame("--fast --frames 3 --screenshot '" + file.string() + "'");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}

// A picture needs no sound: a screenshot run never opens the sound device, so a device that
// cannot open (a driver that does not exist) is never tried and says nothing.
TEST(Executable, AScreenshotRunOpensNoSoundDevice) {
    const auto file = std::filesystem::path(CF_BINARY_DIR) / "app-test-silent-shot.png";
    std::filesystem::remove(file);
    const RunResult result = RunGame("--fast --frames 3 --screenshot '" + file.string() + "'",
                                     OwnDataDir(), "SDL_AUDIODRIVER=no-such-driver");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(result.output.find("Audio:"), std::string::npos) << result.output;
}

struct Rgb {
    int r, g, b;
};

std::optional<engine::PngImage> ReadPicture(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string failure;
    std::optional<engine::PngImage> picture = engine::PngImage::Decode(bytes.str(), failure);
    EXPECT_TRUE(picture) << failure;
    return picture;
}

// Nothing of the room stands just past the picture's right edge: along the back wall (rows 300
// to 500, flat there), the last column shows what the one before it shows (a shape whose edge
// came within half a pixel of it once lit a green line).
TEST(Executable, TheGamePictureEndsCleanlyAtItsRightEdge) {
    const auto file = std::filesystem::path(CF_BINARY_DIR) / "app-test-game-edge.png";
    const RunResult result =
        RunGame("--fast --seed 5 --frames 30 --screenshot '" + file.string() + "'");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::optional<engine::PngImage> picture = ReadPicture(file);
    ASSERT_TRUE(picture);
    const auto at = [&picture](int x, int y) {
        return picture->pixels[static_cast<std::size_t>(y * picture->width + x)];
    };
    const int last = picture->width - 1;
    for (int y = 300; y < 500; ++y) {
        const engine::Color32 edge = at(last, y), inside = at(last - 1, y);
        EXPECT_LE(
            std::abs(edge.r - inside.r) + std::abs(edge.g - inside.g) + std::abs(edge.b - inside.b),
            12)
            << "row " << y;
    }
}

// The sample scene's camera shows 10 units over 960 pixels with the origin at pixel (270, 480).
TEST(Executable, SampleSceneScreenshotShowsItsPieces) {
    const auto file = std::filesystem::path(CF_BINARY_DIR) / "app-test-sample.png";
    std::filesystem::remove(file);
    const RunResult result =
        RunGame("--scene Sample --fast --seed 3 --frames 20 --screenshot '" + file.string() + "'");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::optional<engine::PngImage> picture = ReadPicture(file);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 540);
    ASSERT_EQ(picture->height, 960);
    const auto at = [&picture](float x, float y) {
        const int column = static_cast<int>(270.0f + x * 96.0f);
        const int row = static_cast<int>(480.0f - y * 96.0f);
        const engine::Color32 pixel =
            picture->pixels[static_cast<std::size_t>(row * picture->width + column)];
        return Rgb{pixel.r, pixel.g, pixel.b};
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
    // The toolkit panel on the right: a toggle that starts on, a scroll list laid out by its
    // group whose fifth card is cut at the viewport's lower edge.
    expectNear(at(0.78f, -0.26f), {128, 230, 140}, "the toggle's check mark");
    expectNear(at(0.78f, -1.23f), {217, 115, 77}, "the first card, at the list's top");
    expectNear(at(0.78f, -3.125f), {179, 115, 217}, "the fifth card inside the viewport");
    expectNear(at(0.78f, -3.21f), {20, 23, 41}, "the fifth card masked out below it");
    // Above the toggle, the card to drag and the empty slot beside it.
    expectNear(at(0.73f, 0.31f), {219, 61, 87}, "the draggable card");
    expectNear(at(1.77f, 0.16f), {51, 59, 92}, "the empty slot");
}

}  // namespace
