#pragma once
// The import of `cf-import-sheet`: definition sheets of one workbook into templates.
//
//   AssetStore store(root / "assets", SheetImport::WritableFolders());
//   bool clean = SheetImport::Run(root, "tools/content/sheets/Definitions.xlsx",
//                                 {"weapons", "skills"}, store);
//
// The workbook is opened through ToolEditor::LoadWorkbook with `root` as the project folder (the
// source tree: never the player's data folder), its sheets imported in order by
// DefinitionImport, and the workbook closed. References are looked up below the resource root
// as it is set (Application::SetPaths). Clean means that no error line was written meanwhile:
// every row of every sheet became its template whole.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetStore.h"

struct SheetImport {
    // The pack's definition workbook, relative to the source tree, and its definition sheets.
    static constexpr std::string_view kWorkbook = "tools/content/sheets/Definitions.xlsx";
    static std::vector<std::string> DefinitionSheets() { return {"weapons", "skills"}; }
    // Where definition templates may be written, below the resource root.
    static std::vector<std::string> WritableFolders() {
        return {"Prefab/Weapon/", "Prefab/Skills/"};
    }

    static bool Run(const std::filesystem::path& root, std::string_view workbook,
                    const std::vector<std::string>& sheets, engine::AssetStore& store);
};
