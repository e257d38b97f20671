// --editor: the level editor's scene over the content folder named, or the source tree's content
// (never a copy beside the executable, which the next build replaces).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Options.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Builds a command line in memory and runs the real ParseOptions on it, without starting the game.
// The test then compares three outcomes: an editor run on default or named content, a missing
// content folder refused with code 2, and a plain start that leaves the editor off and the scene
// unset.
ParsedOptions Parse(std::vector<std::string> words) {
    words.insert(words.begin(), "chargeforge");
    // The pointers lead into the strings of `words`, so the program name is inserted first; a
    // later insertion could move them.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(EditorOptions, OpenTheEditorSceneOverTheContentNamedOrTheSourceTrees) {
    // Sample is given to show that --editor overrides --scene.
    const ParsedOptions plain = Parse({"--editor", "--scene", "Sample"});
    ASSERT_TRUE(plain.options);
    EXPECT_TRUE(plain.options->editor);
    EXPECT_EQ(plain.options->scene, "LevelEditor");
    // Both sides are normalized, so a different spelling of the same folder still matches.
    EXPECT_EQ(std::filesystem::weakly_canonical(plain.options->assetsDir),
              std::filesystem::weakly_canonical(std::filesystem::path(CF_SOURCE_DIR) / "assets"));

    const std::filesystem::path copy = testing_support::ScratchFolder("editor_options") / "assets";
    std::filesystem::create_directories(copy / "Scenes");
    std::filesystem::copy_file(
        std::filesystem::path(CF_SOURCE_DIR) / "assets/Scenes/LevelEditor.json",
        copy / "Scenes/LevelEditor.json");
    const ParsedOptions named = Parse({"--editor", "--assets", copy.string()});
    ASSERT_TRUE(named.options);
    EXPECT_EQ(named.options->assetsDir, copy);

    EXPECT_FALSE(Parse({"--editor", "--assets", (copy / "missing").string()}).options);
    EXPECT_EQ(Parse({"--editor", "--assets", (copy / "missing").string()}).exitCode, 2);
    const ParsedOptions game = Parse({});
    ASSERT_TRUE(game.options);
    EXPECT_FALSE(game.options->editor);
    EXPECT_FALSE(game.options->scene);
}

}  // namespace
