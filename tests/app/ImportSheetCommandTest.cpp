// cf-import-sheet as a content maker runs it: what it says and its exit codes. The import itself
// is tested in tests/tools_content/sheets/.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// Runs the importer through the shell against a scratch project and compares its exit code and
// printed text with a table of failing command lines. Import sends both output streams to
// output.txt in the folder it is given, so that folder must exist before the first call. The cases
// share one project, so the final check for a leftover temp folder covers them together.
struct Outcome {
    int exitCode;
    std::string output;
};

Outcome Import(const fs::path& folder, const std::string& arguments) {
    const fs::path output = folder / "output.txt";
    const int status = std::system(("'" + std::string(CF_IMPORT_SHEET_EXECUTABLE) + "' " +
                                    arguments + " > '" + output.string() + "' 2>&1")
                                       .c_str());
    std::stringstream text;
    text << std::ifstream(output).rdbuf();
    // std::system returns a wait status, not the exit code, so it is unpacked here; an abnormal
    // end gives -1, which matches no case.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

TEST(ImportSheetCommand, SaysWhatFailedAndEndsWithItsCode) {
    const fs::path project = testing_support::ScratchFolder("import_sheet_command_tests");
    fs::create_directories(project / "assets");
    fs::copy_file(fs::path(CF_SOURCE_DIR) / "tools/content/sheets/Definitions.xlsx",
                  project / "book.xlsx");
    const std::string root = "--root '" + project.string() + "' ";
    // The workbook copied above exists, so the last case gets past reading and fails on the sheet
    // name.
    const struct {
        std::string arguments;
        int exitCode;
        std::string says;
    } cases[] = {
        {"--no-such-option", 2, "--no-such-option"},
        {root + "missing.xlsx", 1, "读文件出错:missing.xlsx"},
        {root + "../book.xlsx", 1, "读文件出错:book.xlsx"},
        {root + "book.xlsx nope", 1, "导入出错:nope不是工作簿的表"},
    };
    for (const auto& run : cases) {
        const Outcome outcome = Import(project, run.arguments);
        EXPECT_EQ(outcome.exitCode, run.exitCode) << run.arguments << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(run.says), std::string::npos) << outcome.output;
    }
    EXPECT_FALSE(fs::exists(project / "temp")) << "no working copy is left behind";
}

}  // namespace
