// cf-import-sheet: imports definition sheets of a workbook into definition templates
// (tools/content/sheets/SheetImport.h; the row shape is DefinitionImport.h's).
//
//   cf-import-sheet [--root DIR] [WORKBOOK [SHEET...]]
//
// WORKBOOK is the workbook's path below the root (by default the pack's,
// "tools/content/sheets/Definitions.xlsx"), SHEET a sheet of definitions (by default "weapons"
// and "skills"). DIR is the project folder that holds the workbook and "assets/" (by default the
// source tree). Templates are written below "<DIR>/assets/" into "Prefab/Weapon/" and
// "Prefab/Skills/" only, and references are looked up there. Exit code 0 when every row was
// imported whole, 1 when any error line was written, 2 for bad options.

#include <CLI/CLI.hpp>

#include "engine/core/Application.h"
#include "tools/content/sheets/SheetImport.h"

int main(int argc, char** argv) {
    CLI::App app{"Imports definition sheets of a workbook into templates", "cf-import-sheet"};
    std::filesystem::path root = CF_SOURCE_DIR;
    std::string workbook(SheetImport::kWorkbook);
    std::vector<std::string> sheets = SheetImport::DefinitionSheets();
    app.add_option("--root", root, "The project folder")->check(CLI::ExistingDirectory);
    app.add_option("workbook", workbook, "The workbook, below the project folder");
    app.add_option("sheets", sheets, "The sheets to import");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int code = app.exit(error);
        return code == 0 ? 0 : 2;
    }
    engine::Application::SetPaths(root / "assets", {});
    engine::AssetStore store(root / "assets", SheetImport::WritableFolders());
    return SheetImport::Run(root, workbook, sheets, store) ? 0 : 1;
}
