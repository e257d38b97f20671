/*
 * Writes workbook and zip files to disk and reads files back as raw bytes. WriteWorkbook gives
 * rows to libxlsxwriter, while HandMadeParts joins XML text into a map from entry name to content,
 * which WriteZip then packs. The caller's fragments go into that XML unescaped, so a test can make
 * a part malformed on purpose. Both writers throw std::runtime_error on failure; ReadFile gives an
 * empty string for a file it cannot open.
 */
#include "tests/tools_content/sheets/support/WorkbookFiles.h"

#include <xlsxwriter.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/content/bundle/BundlePacker.h"

namespace sheets_testing {

void WriteWorkbook(const std::filesystem::path& file, const Sheets& sheets, bool inlineStrings) {
    lxw_workbook_options options{};
    // In constant memory mode libxlsxwriter writes strings inline instead of in the shared table.
    // It also flushes a row once a later one begins, so cells must come in row order, as the loops
    // below give them.
    options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* book = workbook_new_opt(file.c_str(), &options);
    for (const auto& [name, rows] : sheets) {
        lxw_worksheet* sheet = workbook_add_worksheet(book, name.c_str());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (std::size_t column = 0; column < rows[row].size(); ++column) {
                // The column still advances past an empty text, so {"a", "", "c"} fills A1 and C1.
                if (rows[row][column].empty()) continue;
                worksheet_write_string(sheet, static_cast<lxw_row_t>(row),
                                       static_cast<lxw_col_t>(column), rows[row][column].c_str(),
                                       nullptr);
            }
        }
    }
    // Closing is what writes the file, and it frees the book even when it fails, so nothing is
    // left to release before the throw.
    if (workbook_close(book) != LXW_NO_ERROR) throw std::runtime_error("workbook not written");
}

std::map<std::string, std::string> HandMadeParts(const HandMade& workbook) {
    const std::string relations =
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    std::map<std::string, std::string> parts;
    parts["_rels/.rels"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
        "Id=\"rId1\" Type=\"" +
        relations +
        "/officeDocument\" Target=\"xl/workbook.xml\"/>"
        "</Relationships>";
    parts["xl/workbook.xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook "
        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"" +
        relations + "\"><workbookPr" + (workbook.date1904 ? " date1904=\"1\"" : "") +
        "/><sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"" + workbook.sheetRelationId +
        "\"/></sheets></workbook>";
    // The worksheet's id is fixed at rId1 here, while the workbook part uses sheetRelationId. A
    // value such as "rId9" therefore gives a sheet whose relationship does not exist.
    std::string workbookRelations =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"" +
        relations + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>";
    if (!workbook.sharedStrings.empty()) {
        workbookRelations += "<Relationship Id=\"rId2\" Type=\"" + relations +
                             "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
        parts["xl/sharedStrings.xml"] =
            "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" +
            workbook.sharedStrings + "</sst>";
    }
    if (!workbook.styles.empty()) {
        // This target starts at the package root, unlike the two above, which are relative to xl/.
        // A reader has to resolve both forms.
        workbookRelations += "<Relationship Id=\"rId3\" Type=\"" + relations +
                             "/styles\" Target=\"/xl/styles.xml\"/>";
        parts["xl/styles.xml"] = workbook.styles;
    }
    parts["xl/_rels/workbook.xml.rels"] = workbookRelations + "</Relationships>";
    parts["xl/worksheets/sheet1.xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet "
        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
        workbook.sheetData + "</sheetData></worksheet>";
    return parts;
}

void WriteZip(const std::filesystem::path& file, const std::map<std::string, std::string>& parts) {
    if (!BundlePacker::WriteArchive(file, parts)) throw std::runtime_error("zip not written");
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace sheets_testing
