#pragma once
// Workbook files for the sheet tests, made two ways: with a writer library (libxlsxwriter), as a
// spreadsheet program would save them, and part by part, for what no writer makes (hostile
// files, the 1904 date system, hand-set styles).
//
//   sheets_testing::WriteWorkbook(file, {{"weapons", {{"_resName", "_Energy"}, ...}}});
//   auto parts = sheets_testing::HandMadeParts("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>");
//   sheets_testing::WriteZip(file, parts);

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sheets_testing {

using Rows = std::vector<std::vector<std::string>>;
using Sheets = std::vector<std::pair<std::string, Rows>>;

// Each sheet's rows, every text a string cell (a shared string, or an inline one with
// `inlineStrings`); empty texts are no cells.
void WriteWorkbook(const std::filesystem::path& file, const Sheets& sheets,
                   bool inlineStrings = false);

struct HandMade {
    std::string sheetData;      // the <row> elements of the one sheet "Sheet1"
    std::string sharedStrings;  // the <si> elements, or nothing for no part
    std::string styles;         // the whole styles part, or nothing for no part
    bool date1904 = false;
    std::string sheetRelationId = "rId1";  // the id the workbook gives its sheet
};
// The parts of a workbook of one sheet, by entry name.
std::map<std::string, std::string> HandMadeParts(const HandMade& workbook);

void WriteZip(const std::filesystem::path& file, const std::map<std::string, std::string>& parts);
std::string ReadFile(const std::filesystem::path& file);

}  // namespace sheets_testing
