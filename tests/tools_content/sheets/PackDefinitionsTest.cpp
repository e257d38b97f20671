// The pack's weapon and skill definitions are made from the workbook
// tools/content/sheets/Definitions.xlsx: importing it again gives the committed templates, byte
// for byte, and no committed definition lacks its row. To add or change a definition, edit the
// workbook (README.md, "Definition workbook") and run build/default/app/cf-import-sheet.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Application.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"
#include "tests/tools_content/sheets/support/WorkbookFiles.h"
#include "tools/content/sheets/SheetImport.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> JsonFiles(const fs::path& folder) {
    std::set<std::string> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") files.insert(entry.path().filename().string());
    }
    return files;
}

class PackDefinitionsTest : public testing_support::EngineTest {};

TEST_F(PackDefinitionsTest, TheWorkbookGivesTheCommittedTemplates) {
    const fs::path source = CF_SOURCE_DIR;
    // The workbook is read from a copy of its own, so that no working copy appears in the tree.
    const fs::path project = testing_support::ScratchFolder("pack_definitions_tests");
    const fs::path workbook = project / SheetImport::kWorkbook;
    fs::create_directories(workbook.parent_path());
    fs::copy_file(source / SheetImport::kWorkbook, workbook);
    engine::Application::SetPaths(source / "assets", project / "data");
    engine::AssetStore store(project / "assets", SheetImport::WritableFolders());
    testing_support::LogCapture log;
    EXPECT_TRUE(
        SheetImport::Run(project, SheetImport::kWorkbook, SheetImport::DefinitionSheets(), store));
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    engine::Application::SetPaths({}, {});

    const std::string howTo =
        "\nThe definitions under assets/Prefab/Weapon/ and assets/Prefab/Skills/ are made from "
        "the workbook tools/content/sheets/Definitions.xlsx: add or change the definition's row "
        "there (README.md, \"Definition workbook\"), then run "
        "build/default/app/cf-import-sheet and commit the workbook and the templates together.";
    for (const std::string& folder : SheetImport::WritableFolders()) {
        const std::set<std::string> committed = JsonFiles(source / "assets" / folder);
        const std::set<std::string> imported = JsonFiles(project / "assets" / folder);
        for (const std::string& file : committed) {
            EXPECT_TRUE(imported.count(file))
                << folder << file << " has no row in the workbook." << howTo;
        }
        for (const std::string& file : imported) {
            EXPECT_EQ(sheets_testing::ReadFile(project / "assets" / folder / file),
                      sheets_testing::ReadFile(source / "assets" / folder / file))
                << folder << file << " differs from its row in the workbook." << howTo;
        }
    }
}

}  // namespace
