/*
 * Turns one table of a workbook into column heads and uses them to drive the writing of rows and
 * the visiting of columns. Init has to come first, since cells and row counts are read through the
 * pointer it sets. Writing a row picks an action by each head's kind, while the column visitors
 * only pass cell texts to a callback.
 */
#include "tools/content/sheets/SheetTable.h"

#include "tools/content/sheets/ToolEditor.h"

void SheetTable::Init(std::shared_ptr<const DataSet> dataSet, const DataTable& table,
                      std::string _fileName) {
    mDataSet = std::move(dataSet);
    // This plain pointer is expected to point into the data set held in mDataSet, which keeps the
    // table alive as long as this object.
    mDataTable = &table;
    mFileName = std::move(_fileName);
    mHeadList.clear();
    for (std::size_t column = 0; column < table.columnCount; ++column) {
        SheetTableHead head;
        head.mIndex = static_cast<int>(column);
        head.mFieldName = table.Cell(0, column);
        head.mFieldType = table.Cell(1, column);
        head.mSpecialType = table.Cell(2, column);
        head.mSubParameter = table.Cell(3, column);
        head.mAnnotation = table.Cell(4, column);
        head.Init();
        mHeadList.push_back(std::move(head));
    }
}

const std::string& SheetTable::Cell(int row, int column) const {
    return mDataTable->Cell(static_cast<std::size_t>(row), static_cast<std::size_t>(column));
}

// With two columns of the same field name, the leftmost one is found.
const SheetTableHead* SheetTable::FindHead(const std::string& fieldName) const {
    for (const SheetTableHead& head : mHeadList) {
        if (head.mFieldName == fieldName) return &head;
    }
    return nullptr;
}

std::optional<std::string> SheetTable::WriteRowFildAutoToScript(
    engine::ObjectView _objRoot, int _row, const SheetTableColumnSelfHander& handler) const {
    return WriteFildAuto(_objRoot, _row, handler);
}

std::optional<std::string> SheetTable::WriteFildAuto(
    engine::ObjectView _objRoot, int _row, const SheetTableColumnSelfHander& handler) const {
    for (const SheetTableHead& head : mHeadList) {
        const std::string& text = Cell(_row, head.mIndex);
        switch (head._headType) {
            case ExHeadType::reference:
                ToolEditor::WriteReferenceValue(_objRoot, head, text);
                break;
            case ExHeadType::Write: {
                SheetValue value = ToolEditor::StringConvertValue(head.mFieldType, text);
                // Columns to the left are already written at this point, so after a failure the
                // caller holds a partly filled object.
                if (value.failure) return value.failure;
                // A conversion that gives neither a failure nor a value leaves the field as it
                // was.
                if (value.value)
                    ToolEditor::WriteValueToObject(_objRoot, head.mFieldName, value.value);
                break;
            }
            case ExHeadType::custom:
                // The handler returns nothing, so a fault in a custom cell cannot stop the row
                // here; the handler has to keep note of it itself.
                if (handler) handler(_objRoot, *this, text, head, head.mIndex);
                break;
            case ExHeadType::prefab:
            case ExHeadType::None:
                break;
        }
    }
    return std::nullopt;
}

void SheetTable::prefabHandler(const SheetTableColumnHander& _hander,
                               const std::function<void()>& onComplete) const {
    for (const SheetTableHead& head : mHeadList) {
        // onComplete runs once per prefab column, not once at the end, and not at all when the
        // sheet has no such column.
        if (head._headType == ExHeadType::prefab) ColumnHandler(_hander, head.mIndex, onComplete);
    }
}

void SheetTable::ColumnHandler(const SheetTableColumnHander& _hander, int _Column,
                               const std::function<void()>& onComplete) const {
    const SheetTableHead* head = nullptr;
    for (const SheetTableHead& candidate : mHeadList) {
        if (candidate.mIndex == _Column) head = &candidate;
    }
    if (head && _hander) {
        // A sheet of 8 rows has 3 data rows, so the handler gets rows 5, 6 and 7.
        for (int row = mHeadNumber; row < mHeadNumber + DataRowCount(); ++row) {
            _hander(*this, Cell(row, _Column), *head, row);
        }
    }
    // Runs even when the column does not exist or there is no handler.
    if (onComplete) onComplete();
}
