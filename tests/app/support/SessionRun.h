#pragma once
// A recorded session (tests/fixtures/game_screens/<name>.input) replayed by the run itself,
// in-process and headless, on a scratch data folder of the test:
//
//   SessionRun run("GuideNewPlayer", "guide-new-player");
//   run.UseContent("GuideContent");   // the pack with a fixture folder's files over it
//   run.SeedSave(FixtureText("game_screens/GuideLevel6Save.json"));  // else a new player
//   run.options.onMark = [](const std::string& mark) { ... };
//   EXPECT_EQ(run.Play(), 0);
//
// The options are the scenario tests' (--headless --fast --seed 7, the source tree's content);
// a test may change them before Play. A session that cannot be read fails the test.

#include <filesystem>
#include <string>

#include "app/Options.h"

namespace app_testing {

// The text of a fixture file, by its path under tests/fixtures/.
std::string FixtureText(const std::string& path);
// The scenario tests' options over the recorded session in `file`, the data folder `folder`/data.
// A session that cannot be read fails the test and leaves the options without input.
Options SessionOptions(const std::filesystem::path& file, const std::filesystem::path& folder);

class SessionRun {
public:
    SessionRun(const std::string& session, const std::string& scratch);

    // The run reads a scratch copy of the content pack with the files of
    // tests/fixtures/game_screens/<folder> over it.
    void UseContent(const std::string& folder);
    // Writes `save` as the game's save into the data folder's store, before the run.
    void SeedSave(const std::string& save) const;
    // Runs the game over the session; its exit code.
    int Play();

    Options options;
};

}  // namespace app_testing
