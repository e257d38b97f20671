/*
 * Sets up and plays a whole game run from a recorded input file, inside the test's process. The
 * constructor fills the options, with saves going to a scratch folder; UseContent and SeedSave
 * then change the content or the starting save, and have to come before Play to have an effect.
 */
#include "tests/app/support/SessionRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "app/GameRun.h"
#include "engine/core/Application.h"
#include "engine/input/InputSession.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/save/GameSaveMgr.h"
#include "tests/support/ScratchFolder.h"

namespace app_testing {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(CF_SOURCE_DIR) / "tests" / "fixtures";

}  // namespace

// A missing fixture fails the test but still returns, with empty text, so the caller carries on.
// Binary mode keeps the line ends as they are in the file.
std::string FixtureText(const std::string& path) {
    std::ifstream in(kFixtures / path, std::ios::binary);
    EXPECT_TRUE(in) << "no fixture " << path;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// If the input file can't be read, the failure is recorded and the input stays null, which Play
// checks for. The seed is the same for each run, so chance doesn't differ between them.
Options SessionOptions(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::string failure;
    auto input = engine::InputSession::Read(file, failure);
    EXPECT_TRUE(input) << failure;
    Options options;
    options.headless = true;
    options.fast = true;
    options.seed = 7;
    options.dataDir = folder / "data";
    options.assetsDir = std::filesystem::path(CF_SOURCE_DIR) / "assets";
    if (input) options.input = std::make_shared<engine::InputSession>(std::move(*input));
    return options;
}

SessionRun::SessionRun(const std::string& session, const std::string& scratch)
    : options(SessionOptions(kFixtures / "game_screens" / (session + ".input"),
                             testing_support::ScratchFolder(scratch))) {}

// The pack is copied first and the fixture folder over it, so a fixture file replaces the pack's
// file of the same name and the rest stays. The source tree isn't touched. The assets path is
// switched last because the first copy still reads from the old one.
void SessionRun::UseContent(const std::string& folder) {
    const std::filesystem::path content = options.dataDir.parent_path() / "assets";
    const auto copy = std::filesystem::copy_options::recursive |
                      std::filesystem::copy_options::overwrite_existing;
    std::filesystem::create_directories(content);
    std::filesystem::copy(options.assetsDir, content, copy);
    std::filesystem::copy(kFixtures / "game_screens" / folder, content, copy);
    options.assetsDir = content;
}

// Writes the save into the prefs file under the run's data folder, then closes it so that the run
// can open its own.
void SessionRun::SeedSave(const std::string& save) const {
    std::filesystem::create_directories(options.dataDir);
    ASSERT_TRUE(engine::PlayerPrefs::Open(options.dataDir / "prefs.sqlite"));
    engine::PlayerPrefs::SetString(GameSC_GameSave::kSaveName, save);
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
}

int SessionRun::Play() {
    // No input was read, so there is nothing to play; the failure itself was already recorded when
    // the options were made.
    if (!options.input) return -1;
    // The run starts as in a process of its own, and leaves no quit behind for the next one in
    // this process (or a child forked from it).
    engine::Application::Reset();
    const int exitCode = RunGame(options);
    engine::Application::Reset();
    return exitCode;
}

}  // namespace app_testing
