// The workbook reader of the sheet import: any bytes read as a workbook or are refused with a
// reason, within the caps on rows and columns, and every table read gives its column heads.

#include "tests/fuzz/FuzzSupport.h"
#include "tools/content/sheets/SheetTable.h"
#include "tools/content/sheets/WorkbookReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    std::string why;
    std::optional<DataSet> read = WorkbookReader::Read(fuzzing::AsText(data, size), why);
    if (!read) {
        fuzzing::Require(!why.empty(), "a refusal says why");
        return 0;
    }
    const auto dataSet = std::make_shared<const DataSet>(std::move(*read));
    for (const DataTable& table : dataSet->tables) {
        fuzzing::Require(table.RowCount() <= WorkbookReader::kMaxRows, "rows within the cap");
        fuzzing::Require(table.columnCount <= WorkbookReader::kMaxColumns,
                         "columns within the cap");
        SheetTable sheet;
        sheet.Init(dataSet, table, "fuzz.xlsx");
        fuzzing::Require(sheet.mHeadList.size() == table.columnCount, "one head per column");
    }
    return 0;
}
