#pragma once
// One open workbook: its tables, held in memory, and the working copy it was read from.
//
//   std::unique_ptr<SheetReader> reader = ToolEditor::LoadWorkbook(root, "tools/content/sheets/",
//                                                                  "Definitions.xlsx");
//   std::optional<SheetTable> weapons = reader->GetTable("weapons");
//   reader->Close();    // deletes the working copy (also on destruction)
//
// ToolEditor::LoadWorkbook copies the file into the subfolder "temp/" of its folder and reads
// the copy, so that the workbook may stay open in a spreadsheet program while it is imported.
// Close deletes that copy (never another file) and the "temp/" folder when it made it and left
// it empty.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tools/content/sheets/DataSet.h"
#include "tools/content/sheets/SheetTable.h"

class SheetReader {
public:
    SheetReader(std::shared_ptr<const DataSet> dataSet, std::filesystem::path workingFolder,
                std::string name, bool madeFolder);
    ~SheetReader();
    SheetReader(const SheetReader&) = delete;
    SheetReader& operator=(const SheetReader&) = delete;

    // The sheet at that position or of that name; nothing when there is none.
    std::optional<SheetTable> GetTable(int _index) const;
    std::optional<SheetTable> GetTable(std::string_view _name) const;

    void Close();

    const std::filesystem::path& mPath() const { return mPath_; }
    const std::string& mName() const { return mName_; }

private:
    SheetTable TableOf(const DataTable& table) const;

    std::shared_ptr<const DataSet> mMainDataSet;
    std::filesystem::path mPath_;  // the working folder, "<source>/temp/"
    std::string mName_;
    bool madeFolder_;
    bool closed_ = false;
};
