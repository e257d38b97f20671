/*
 * Hands out the tables of a loaded workbook and deletes its working copy once. Tables handed out
 * share ownership of the data, so closing drops only the reader's own share. After that, both
 * lookups find nothing.
 */
#include "tools/content/sheets/SheetReader.h"

#include <system_error>

SheetReader::SheetReader(std::shared_ptr<const DataSet> dataSet,
                         std::filesystem::path workingFolder, std::string name, bool madeFolder)
    : mMainDataSet(std::move(dataSet)),
      mPath_(std::move(workingFolder)),
      mName_(std::move(name)),
      madeFolder_(madeFolder) {}

SheetReader::~SheetReader() {
    Close();
}

std::optional<SheetTable> SheetReader::GetTable(int _index) const {
    if (!mMainDataSet || _index < 0 ||
        static_cast<std::size_t>(_index) >= mMainDataSet->tables.size()) {
        return std::nullopt;
    }
    return TableOf(mMainDataSet->tables[static_cast<std::size_t>(_index)]);
}

std::optional<SheetTable> SheetReader::GetTable(std::string_view _name) const {
    const DataTable* table = mMainDataSet ? mMainDataSet->Find(_name) : nullptr;
    if (!table) return std::nullopt;
    return TableOf(*table);
}

SheetTable SheetReader::TableOf(const DataTable& table) const {
    SheetTable sheet;
    sheet.Init(mMainDataSet, table, mName_);
    return sheet;
}

void SheetReader::Close() {
    if (closed_) return;
    // The destructor calls Close again after an explicit one; the flag keeps that second call from
    // deleting a newer copy of the same name.
    closed_ = true;
    mMainDataSet.reset();
    // Failed removals land in this code and are ignored, so none is thrown out of the destructor.
    std::error_code error;
    std::filesystem::remove(mPath_ / mName_, error);
    if (madeFolder_) std::filesystem::remove(mPath_, error);  // only when empty
}
