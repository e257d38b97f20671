#pragma once
// One sheet of an open workbook (SheetReader.h): its column heads, and the writing of one data
// row into an object, column by column, through the object's reflected fields.
//
//   std::optional<SheetTable> weapons = reader->GetTable("weapons");
//   for (int row = weapons->mHeadNumber; row < weapons->RowCount(); ++row)
//       if (auto failure = weapons->WriteRowFildAutoToScript(ObjectView::Of(cell), row, custom))
//           ... the row stopped: *failure says which text did not convert
//
// WriteFildAuto walks the columns in order, with the head of each and the text of its cell:
//   reference  ToolEditor::WriteReferenceValue(object, head, text)
//   Write      ToolEditor::WriteValueToObject(object, field name, StringConvertValue(type, text))
//   custom     the handler, given the object, the table, the text, the head and the column index
//   prefab, None: nothing
// A fault of one cell (a missing field, bad list syntax, a missing asset, a value the field cannot
// take) is logged by ToolEditor and the row goes on; a text that does not convert to its type
// stops the row at that column, and the failure is returned (not logged), for the caller to name
// the row. Rows count from the sheet's first row, so data starts at row mHeadNumber (5).
//
// A SheetTable keeps its workbook's tables alive; it stays usable after SheetReader::Close.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/ObjectView.h"
#include "tools/content/sheets/DataSet.h"
#include "tools/content/sheets/SheetTableHead.h"

class SheetTable;

// A cell of a column handed out by ColumnHandler: the table, the cell's text, the head, the row.
using SheetTableColumnHander =
    std::function<void(const SheetTable&, const std::string&, const SheetTableHead&, int _row)>;
// A custom cell of the row being written: the target, the table, the text, the head and (despite
// the name, which the callers know it by) the column index.
using SheetTableColumnSelfHander = std::function<void(
    engine::ObjectView, const SheetTable&, const std::string&, const SheetTableHead&, int _row)>;

class SheetTable {
public:
    int mHeadNumber = 5;
    std::string mFileName;
    std::vector<SheetTableHead> mHeadList;

    void Init(std::shared_ptr<const DataSet> dataSet, const DataTable& table,
              std::string _fileName);

    const DataTable& _DataTable() const { return *mDataTable; }
    int RowCount() const { return static_cast<int>(mDataTable->RowCount()); }
    // The rows below the header; 0 for a sheet of headers alone.
    int DataRowCount() const { return std::max(0, RowCount() - mHeadNumber); }
    const std::string& Cell(int row, int column) const;
    // The head of the column whose field name is `fieldName`, or null.
    const SheetTableHead* FindHead(const std::string& fieldName) const;

    std::optional<std::string> WriteRowFildAutoToScript(
        engine::ObjectView _objRoot, int _row, const SheetTableColumnSelfHander& handler) const;
    std::optional<std::string> WriteFildAuto(engine::ObjectView _objRoot, int _row,
                                             const SheetTableColumnSelfHander& handler) const;

    // ColumnHandler for every column of special type "prefab", in order.
    void prefabHandler(const SheetTableColumnHander& _hander,
                       const std::function<void()>& onComplete) const;
    // Hands every data cell of `_Column` to the handler, row by row, then calls onComplete.
    void ColumnHandler(const SheetTableColumnHander& _hander, int _Column,
                       const std::function<void()>& onComplete) const;

private:
    std::shared_ptr<const DataSet> mDataSet;
    const DataTable* mDataTable = nullptr;
};
