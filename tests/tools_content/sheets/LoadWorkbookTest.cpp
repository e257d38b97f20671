// Opening a workbook of the project folder: its working copy, made and deleted, and every path
// that would lead out of the project folder refused before anything is touched.

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"
#include "tests/tools_content/sheets/support/WorkbookFiles.h"
#include "tools/content/sheets/ToolEditor.h"

namespace {

namespace fs = std::filesystem;

// Every file and folder below `folder`, relative to it.
std::vector<std::string> Below(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        found.push_back(fs::relative(entry.path(), folder).string());
    }
    // Directory iteration has no fixed order, so the paths are sorted to compare equal to a
    // written-out list; a folder sorts before its contents, as "temp" before "temp/book.xlsx".
    std::sort(found.begin(), found.end());
    return found;
}

class LoadWorkbookTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = testing_support::ScratchFolder("load_workbook_tests");
        project_ = scratch_ / "project";
        fs::create_directories(project_ / "sheets");
        fs::create_directories(scratch_ / "outside");
        sheets_testing::WriteWorkbook(project_ / "sheets/book.xlsx", {{"s", {{"a"}}}});
        // The same workbook stands next to the project, so "../outside/" leads to a readable file
        // and a refusal cannot come from the file being absent.
        sheets_testing::WriteWorkbook(scratch_ / "outside/book.xlsx", {{"s", {{"a"}}}});
    }

    fs::path scratch_;
    fs::path project_;
    testing_support::LogCapture log_;
};

TEST_F(LoadWorkbookTest, ReadsAWorkingCopyAndCloseDeletesOnlyThatCopy) {
    std::unique_ptr<SheetReader> reader =
        ToolEditor::LoadWorkbook(project_, "sheets/", "book.xlsx");
    ASSERT_NE(reader, nullptr);
    // Checked while the reader is still open, since the copy in temp lasts until the reader is
    // closed or destroyed.
    EXPECT_EQ(Below(project_ / "sheets"),
              (std::vector<std::string>{"book.xlsx", "temp", "temp/book.xlsx"}));
    std::optional<SheetTable> table = reader->GetTable("s");
    ASSERT_TRUE(table);
    // The workbook has one sheet, so index 0 is found while 1 and -1, just past either end, give
    // no table.
    EXPECT_TRUE(reader->GetTable(0));
    EXPECT_FALSE(reader->GetTable(1));
    EXPECT_FALSE(reader->GetTable(-1));
    EXPECT_FALSE(reader->GetTable("nope"));
    // Closing removes the copy and also the temp folder, which was not there before the load.
    reader->Close();
    EXPECT_EQ(Below(project_ / "sheets"), std::vector<std::string>{"book.xlsx"});
    EXPECT_EQ(table->Cell(0, 0), "a") << "a table outlives the reader";

    // A working folder that was there keeps what else it holds.
    fs::create_directories(project_ / "sheets/temp");
    std::ofstream(project_ / "sheets/temp/keep.txt") << "mine";
    reader = ToolEditor::LoadWorkbook(project_, "sheets", "book.xlsx");
    ASSERT_NE(reader, nullptr);
    // Destroying the reader without calling Close deletes the copy too, but the temp folder stays
    // because keep.txt is still in it.
    reader.reset();
    EXPECT_EQ(Below(project_ / "sheets"),
              (std::vector<std::string>{"book.xlsx", "temp", "temp/keep.txt"}));
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(LoadWorkbookTest, PathsOutsideTheProjectAndNamesWithFoldersAreRefusedUntouched) {
    // "sheets/book.xlsx" with an empty path names a real file inside the project and is still
    // refused, because the name itself carries a folder. The last case is a plain missing file,
    // which gives the same line.
    const std::pair<std::string, std::string> cases[] = {
        {"../outside/", "book.xlsx"},
        {"sheets/../../outside", "book.xlsx"},
        {(scratch_ / "outside").string(), "book.xlsx"},
        {"sheets/", "../../outside/book.xlsx"},
        {"", "sheets/book.xlsx"},
        {"sheets/", ".."},
        {"sheets/", ""},
        {"sheets/", "missing.xlsx"},
    };
    for (const auto& [path, name] : cases) {
        // Each case must leave exactly one line, so the lines of the case before are dropped
        // first. The line holds the name but not the path.
        log_.clear();
        EXPECT_EQ(ToolEditor::LoadWorkbook(project_, path, name), nullptr) << path << " " << name;
        EXPECT_EQ(log_.errors(), std::vector<std::string>{"读文件出错:" + name}) << path;
    }
    EXPECT_EQ(Below(scratch_ / "outside"), std::vector<std::string>{"book.xlsx"});
    // No temp folder appears, so the refusal comes before a working copy is begun.
    EXPECT_EQ(Below(project_), (std::vector<std::string>{"sheets", "sheets/book.xlsx"}));
}

TEST_F(LoadWorkbookTest, AFileThatIsNoWorkbookIsNamedAndLeavesNoCopy) {
    std::ofstream(project_ / "sheets/notes.xlsx") << "just text";
    EXPECT_EQ(ToolEditor::LoadWorkbook(project_, "sheets/", "notes.xlsx"), nullptr);
    ASSERT_EQ(log_.errors().size(), 1u);
    // The message shows the resolved folder, hence weakly_canonical. What follows the last colon
    // is left out of the comparison, which is why only the start is matched.
    const std::string expected =
        "文件转换失败:" + fs::weakly_canonical(project_ / "sheets").string() +
        "/notes.xlsx. not a zip archive: ";
    EXPECT_TRUE(log_.errors()[0].starts_with(expected)) << log_.errors()[0];
    EXPECT_EQ(Below(project_ / "sheets"), (std::vector<std::string>{"book.xlsx", "notes.xlsx"}));
}

}  // namespace
