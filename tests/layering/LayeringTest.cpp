/*
 * Checks the real source tree against its own layer table and its comments against the documents
 * they name, then tests the checkers themselves. The checker tests write small trees into scratch
 * folders, run the check there and compare the refused lines as text. Most of them use the real
 * table too, so changing the layers or folder orders in cmake can change what these tests must
 * expect. The table reader is also tested alone, on texts given in the code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/layering/DocPathCheck.h"
#include "tests/layering/IncludeCheck.h"
#include "tests/layering/LayerRules.h"
#include "tests/layering/ScratchTree.h"

namespace {

using layering::IncludeCheck;
using layering::LayerRules;
using layering::ScratchTree;
using layering::TableText;
using layering::TreeFiles;

// The real tree is checked from here, and its table is read from the cmake folder below.
const std::filesystem::path kSourceDir = CF_SOURCE_DIR;

// One string with a line for each entry lets a failed comparison print a readable difference. An
// empty list gives "", which the tests use for "no errors".
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// The tree's own table, read as the real tree is checked.
LayerRules RealRules() {
    LayerRules rules;
    const std::vector<std::string> errors = rules.ReadFolder(kSourceDir / "cmake");
    // An ASSERT would not compile here, since it returns without a value and this function returns
    // the rules. After a failure the rules are still handed back, with whatever could be read.
    EXPECT_TRUE(errors.empty()) << Lines(errors);
    return rules;
}

TEST(Layering, TheTreeIncludesOnlyWhatTheTableAllows) {
    // The refused includes themselves are printed on failure, so the output names the file, line
    // and reason to look at.
    const std::vector<std::string> refused = IncludeCheck::Run(kSourceDir, RealRules());
    EXPECT_TRUE(refused.empty()) << refused.size() << " includes break cmake/LayerOrder*.txt:\n"
                                 << Lines(refused);
}

// Each tree holds one fault among includes that are allowed; the check names exactly that one.
TEST(Layering, NamesEachRefusedIncludeWithItsLineAndReason) {
    struct Case {
        // Also the name of the scratch folder, which is emptied before it is written, so each case
        // needs a name of its own to keep its tree for a look afterwards.
        const char* name;
        TreeFiles files;
        // In the order of the check: by path, compared byte by byte, then by line. Capitals sort
        // before small letters, so engine/Engine.h comes ahead of engine/ui/Button.h.
        std::vector<std::string> refused;
    };
    const std::vector<Case> cases = {
        {"lower-layer-includes-higher",
         {{"engine/core/Debug.h", "#pragma once\n"},
          {"game/fight/board/Board.h", "#pragma once\n#include \"game/data/save/SaveRecord.h\"\n"},
          {"game/data/save/SaveRecord.h",
           "#pragma once\n#include \"engine/core/Debug.h\"\n#include "
           "\"game/fight/board/Board.h\"\n"}},
         {"game/data/save/SaveRecord.h:3: includes game/fight/board/Board.h: game/data may not "
          "include game/fight"}},
        {"engine-folder-includes-later-folder",
         {{"engine/core/Time.h", "#pragma once\n"},
          {"engine/math/Mathf.h", "#pragma once\n"},
          {"engine/scene/GameObject.h", "#pragma once\n#include \"engine/core/Time.h\"\n"},
          {"engine/core/Time.cpp",
           "#include \"engine/core/Time.h\"\n#include \"engine/math/Mathf.h\"\n  #  include "
           "\"engine/scene/GameObject.h\"  // spaced\n"}},
         {"engine/core/Time.cpp:3: includes engine/scene/GameObject.h: engine/core may not "
          "include engine/scene, a later folder of the engine order"}},
        {"relative-include-to-later-folder",
         {{"engine/scene/Scene.h", "#pragma once\n"},
          {"engine/core/Routine.h", "#pragma once\n#include \"../scene/Scene.h\"\n"}},
         {"engine/core/Routine.h:2: includes ../scene/Scene.h: engine/core may not include "
          "engine/scene, a later folder of the engine order"}},
        {"sdl-outside-the-sdl-line",
         {{"engine/backend/Window.cpp", "#include <SDL.h>\n"},
          {"engine/font/FontLibrary.cpp", "#include <SDL.h>\n#include <SDL_ttf.h>\n"},
          {"engine/ui/Label.cpp", "#include <string>\n\n#include <SDL_ttf.h>\n"}},
         {"engine/ui/Label.cpp:3: includes SDL_ttf.h: only the files of the table's sdl line "
          "may include SDL"}},
        {"sdl-in-the-executable",
         {{"engine/backend/Window.cpp", "#include <SDL.h>\n"},
          {"app/main.cpp", "#include <SDL.h>\n"}},
         {"app/main.cpp:1: includes SDL.h: only the files of the table's sdl line may include "
          "SDL"}},
        {"engine-folder-not-in-the-order",
         {{"engine/core/Debug.h", "#pragma once\n"},
          {"engine/widgets/Style.h", "#pragma once\n#include \"engine/core/Debug.h\"\n"},
          {"engine/ui/Button.h", "#pragma once\n#include \"engine/widgets/Style.h\"\n"},
          {"engine/Engine.h", "#pragma once\n#include \"engine/core/Debug.h\"\n"}},
         {"engine/Engine.h:2: includes engine/core/Debug.h: engine keeps its files in the "
          "folders of its order, and engine/Engine.h is in none",
          "engine/ui/Button.h:2: includes engine/widgets/Style.h: engine/widgets is not placed "
          "in the engine order",
          "engine/widgets/Style.h:2: includes engine/core/Debug.h: engine/widgets is not placed "
          "in the engine order"}},
        {"header-in-no-layer",
         {{"tests/support/LogCapture.h", "#pragma once\n"},
          {"game/fight/Planner.cpp",
           "#include \"game/ai/Plan.h\"\n#include \"tests/support/LogCapture.h\"\n"}},
         {"game/fight/Planner.cpp:1: includes game/ai/Plan.h: game/ai/Plan.h lies in no layer "
          "of the table",
          "game/fight/Planner.cpp:2: includes tests/support/LogCapture.h: "
          "tests/support/LogCapture.h lies in no layer of the table"}},
    };
    // Read once and shared, as a check does not change the rules.
    const LayerRules rules = RealRules();
    for (const Case& c : cases) {
        // Without the trace a failure would not tell which tree it came from.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Lines(IncludeCheck::Run(ScratchTree::Write(c.name, c.files), rules)),
                  Lines(c.refused));
    }
}

TEST(Layering, AllowsDownwardIncludesExceptionsAndTheExemptFolders) {
    // Each entry passes for its own reason. Time.h is found beside the including file; nlohmann is
    // no folder of this tree, so that header is taken as a package's. Launcher.h does not exist,
    // but its path is enough to judge it. The files in tests and bench lie below no layer's dir
    // and are not opened, and notes.txt has none of the source extensions. Their includes would be
    // refused if they were read from a lower layer.
    const TreeFiles files = {
        {"engine/scene/Ref.h", "#pragma once\n"},
        {"engine/reflect/TypeOf.h", "#pragma once\n#include \"engine/scene/Ref.h\"\n"},
        {"engine/core/Time.h", "#pragma once\n"},
        {"engine/core/Time.cpp",
         "#include \"Time.h\"\n#include \"engine/core/Time.h\"\n#include \"nlohmann/json.hpp\"\n"},
        {"engine/font/FontLibrary.cpp", "#include <SDL.h>\n#include <SDL_ttf.h>\n"},
        {"engine/ui/Canvas.inl", "#include \"engine/scene/Ref.h\"\n"},
        {"platform/audio/Bank.h", "#pragma once\n#include \"engine/core/Time.h\"\n"},
        {"game/data/Item.h",
         "#pragma once\n#include \"platform/audio/Bank.h\"\n#include \"engine/core/Time.h\"\n"},
        {"game/shell/Launcher.cpp", "#include \"game/data/Item.h\"\n"},
        {"app/main.cpp", "#include \"game/shell/Launcher.h\"\n"},
        {"tests/engine/AnyTest.cpp", "#include <SDL.h>\n#include \"game/shell/Launcher.h\"\n"},
        {"bench/AnyBench.cpp", "#include <SDL.h>\n#include \"app/Options.h\"\n"},
        {"engine/core/notes.txt", "#include \"game/shell/Launcher.h\"\n"},
    };
    EXPECT_EQ(Lines(IncludeCheck::Run(ScratchTree::Write("allowed", files), RealRules())), "");
}

// An allow line lets exactly the includes it names pass: the seam from one folder to another,
// not the rest of the layer above.
TEST(Layering, AnExceptionLetsOnlyItsIncludesPass) {
    // Both includes go from game/data up to game/fight, so without an exception both are refused.
    // Only their folders below game/fight tell them apart.
    const TreeFiles files = {
        {"game/fight/machine/layout/LayoutEditor.h", "#pragma once\n"},
        {"game/fight/board/Board.h", "#pragma once\n"},
        {"game/data/save/SaveRecord.cpp",
         "#include \"game/fight/machine/layout/LayoutEditor.h\"\n#include "
         "\"game/fight/board/Board.h\"\n"},
    };
    const auto root = ScratchTree::Write("exception", files);
    // Kept apart from the other expected line because this one must remain after the exception is
    // added.
    const std::string board =
        "game/data/save/SaveRecord.cpp:2: includes game/fight/board/Board.h: game/data may not "
        "include game/fight\n";
    const std::string editor =
        "game/data/save/SaveRecord.cpp:1: includes game/fight/machine/layout/LayoutEditor.h: "
        "game/data "
        "may not include game/fight\n";
    EXPECT_EQ(Lines(IncludeCheck::Run(root, RealRules())), editor + board);

    LayerRules rules = RealRules();
    // This second Read adds to the real table, so the dirs of the allow line are looked up among
    // the layers already declared there. The words after the colon are required.
    const std::vector<std::string> errors = rules.Read(
        {{"LayerOrder.seams.txt",
          "allow game/data/save -> game/fight/machine/layout: save records tell the layout editor "
          "about removals\n"}});
    EXPECT_EQ(Lines(errors), "");
    // Board.h lies in game/fight but not below game/fight/machine/layout, so its include is still
    // refused.
    EXPECT_EQ(Lines(IncludeCheck::Run(root, rules)), board);
}

TEST(Layering, ReadsTheTableFilesAsOneTable) {
    LayerRules rules;
    // The order line stands in another text than its layer line. The comment, the empty line and
    // the blanks around the order line must all be skipped without an error.
    const std::vector<std::string> errors = rules.Read({
        {"LayerOrder.txt", "# engine first\nlayer engine:\n\nlayer framework/core: engine\n"},
        {"LayerOrder.framework.txt", "  order framework/core: event stage  \n"},
    });
    EXPECT_EQ(Lines(errors), "");
    EXPECT_EQ(rules.LayerOf("framework/core/stage/StageBase.h"), "framework/core");
    // Sharing the first letters of a layer is not enough; the next character has to be a slash.
    EXPECT_EQ(rules.LayerOf("framework/corex/A.h"), "");
    // In "event stage" the later folder may include the earlier one; the next check turns the pair
    // around.
    EXPECT_EQ(rules.Refusal("framework/core/stage/StageBase.h", "framework/core/event/Bus.h"),
              std::nullopt);
    EXPECT_EQ(rules.Refusal("framework/core/event/Bus.h", "framework/core/stage/StageBase.h"),
              "framework/core/event may not include framework/core/stage, a later folder of the "
              "framework/core order");
    // Nothing follows the colon on engine's layer line, so it may include no layer but itself.
    EXPECT_EQ(rules.Refusal("engine/core/A.h", "framework/core/event/Bus.h"),
              "engine may not include framework/core");
}

TEST(Layering, NamesEachBadTableLine) {
    struct Case {
        const char* text;
        std::vector<std::string> errors;
    };
    // The first four texts fit no known form: a wrong word, two missing colons and an allow line
    // without a reason. The next two repeat a line for the same dir. The last three name dirs that
    // no layer line covers, which shows only after the whole text is read. In the allow line just
    // game/data is reported, as engine/core lies in engine.
    const std::vector<Case> cases = {
        {"layer engine:\nlayers game: engine\n",
         {"t.txt:2: unknown table line: layers game: engine"}},
        {"layer engine:\norder engine core scene\n",
         {"t.txt:2: unknown table line: order engine core scene"}},
        {"layer engine:\nallow engine/core -> engine/scene:\n",
         {"t.txt:2: unknown table line: allow engine/core -> engine/scene:"}},
        {"layer engine:\nsdl engine/backend/\n",
         {"t.txt:2: unknown table line: sdl engine/backend/"}},
        {"layer engine:\nlayer engine:\n", {"t.txt:2: a second layer line for engine"}},
        {"layer engine:\norder engine: a\norder engine: b\n",
         {"t.txt:3: a second order line for engine"}},
        {"layer engine: framework/core\n", {"t.txt:1: framework/core is not a declared layer"}},
        {"layer engine:\norder platform: audio\n", {"t.txt:2: platform is not a declared layer"}},
        {"layer engine:\nallow game/data -> engine/core: a reason\n",
         {"t.txt:2: game/data lies in no declared layer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // New for each case, because Read adds to the rules: with a shared object, the second
        // "layer engine:" would already be a duplicate.
        LayerRules rules;
        EXPECT_EQ(Lines(rules.Read({{"t.txt", c.text}})), Lines(c.errors));
    }
}

}  // namespace

TEST(DocPaths, EveryDocumentACommentNamesExists) {
    // This runs on the real tree, so moving or deleting a document can fail it until the comments
    // that name it are changed.
    const std::vector<std::string> missing = layering::DocPathCheck::Run(kSourceDir);
    EXPECT_TRUE(missing.empty()) << Lines(missing);
}

TEST(DocPaths, NamesEachMissingDocumentWithItsLine) {
    // The names in Seam.h cover the ways a path may pass: game/README.md is found from the root
    // and notes/Notes.md beside the file. DESIGN.md has no folder and is not reported, though the
    // tree lacks it. The wildcard and the path inside a string are passed over as well.
    const TreeFiles files = {
        {"README.md", "# tree\n"},
        {"game/README.md", "# game\n"},
        {"game/data/notes/Notes.md", "notes\n"},
        {"game/data/Seam.h",
         "#pragma once\n"
         "// One of the seams (game/README.md). See notes/Notes.md and DESIGN.md.\n"
         "// Moved away: game/data/SEAMS.md, and a wildcard docs/*.md is no path.\n"
         "const char* text = \"gone/FILE.md\";  // strings are no comments\n"},
        {"tests/engine/AnyTest.cpp", "// see ../missing/Guide.md\n"},
    };
    const auto root = ScratchTree::Write("doc-paths", files);
    EXPECT_EQ(Lines(layering::DocPathCheck::Run(root)),
              "game/data/Seam.h:3: names game/data/SEAMS.md, which does not exist\n"
              "tests/engine/AnyTest.cpp:1: names ../missing/Guide.md, which does not exist\n");
}
