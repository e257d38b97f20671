#pragma once
// Reads a workbook file (.xlsx, Office Open XML) into a DataSet: every worksheet of the workbook,
// in its order, as a table of cell texts (CellText.h: numbers, booleans and dates as text; a
// formula by the value it last computed; shared and inline strings as they are, rich runs joined).
//
//   std::string why;
//   std::optional<DataSet> workbook = WorkbookReader::Read(fileBytes, why);
//
// The parts read: the package's relationships, the workbook (its sheets and the 1904 date flag),
// the workbook's relationships, the shared strings, the styles (which number formats are dates)
// and the worksheets. Nothing else of the file is opened; no relationship outside the file
// (TargetMode="External") is followed, and a part that declares a document type is refused, so
// no entity is ever defined, let alone expanded.
//
// Refused, with the reason in `why`: a file that is not a zip archive; a part that unpacks to
// more than 64 MiB (XlsxArchive.h); a part that is not XML; a workbook without sheets' parts; a
// sheet the workbook's relationships do not name; a cell beyond row kMaxRows or column
// kMaxColumns; a cell naming a shared string that does not exist.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tools/content/sheets/DataSet.h"

struct WorkbookReader {
    static constexpr std::size_t kMaxRows = 100000;
    static constexpr std::size_t kMaxColumns = 1024;

    static std::optional<DataSet> Read(std::string_view bytes, std::string& why);
};
