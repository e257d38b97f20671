// Reading workbook files: every kind of cell as text, both date systems, and hostile files
// refused with a reason rather than a crash or a runaway allocation.

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include "tests/support/ScratchFolder.h"
#include "tests/tools_content/sheets/support/WorkbookFiles.h"
#include "tools/content/sheets/WorkbookReader.h"

namespace {

namespace fs = std::filesystem;
using sheets_testing::HandMade;

class WorkbookReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testing_support::ScratchFolder("workbook_reader_tests");
        fs::create_directories(folder_);
    }

    // Packs the parts into a zip file and reads its bytes back, so the hand-written XML goes
    // through unpacking like a saved workbook. The same file is written again on every call, and
    // `why` receives the reason of a refusal.
    std::optional<DataSet> ReadHandMade(const HandMade& workbook, std::string& why) {
        const fs::path file = folder_ / "hand.xlsx";
        sheets_testing::WriteZip(file, sheets_testing::HandMadeParts(workbook));
        return WorkbookReader::Read(sheets_testing::ReadFile(file), why);
    }

    fs::path folder_;
};

TEST_F(WorkbookReaderTest, ASavedWorkbookReadsEveryKindOfCellAsTextSheetBySheet) {
    const fs::path file = folder_ / "saved.xlsx";
    lxw_workbook* book = workbook_new(file.c_str());
    lxw_format* date = workbook_add_format(book);
    // A date cell is stored as a plain number; its number format is what marks it as a date, so
    // without this the cell would read as a serial number.
    format_set_num_format(date, "yyyy-mm-dd hh:mm:ss");
    lxw_worksheet* first = workbook_add_worksheet(book, "first");
    worksheet_write_string(first, 0, 0, "名字", nullptr);
    worksheet_write_number(first, 0, 1, 1.5, nullptr);
    worksheet_write_number(first, 0, 2, 3, nullptr);
    worksheet_write_number(first, 0, 3, 0.1, nullptr);
    worksheet_write_boolean(first, 0, 4, 1, nullptr);
    lxw_datetime when = {2024, 2, 29, 13, 45, 30};
    worksheet_write_datetime(first, 0, 5, &when, date);
    // The last argument is the result stored beside the formula, here 1.5 * 2 = 3. The reader
    // returns that stored result as text, not the formula.
    worksheet_write_formula_num(first, 0, 6, "=B1*2", nullptr, 3);
    worksheet_write_number(first, 0, 7, 1e21, nullptr);
    // Row index 1 is skipped on purpose: it must still count, giving three rows, and read as
    // empty.
    worksheet_write_string(first, 2, 1, "third row", nullptr);
    lxw_worksheet* second = workbook_add_worksheet(book, "second");
    worksheet_write_string(second, 0, 0, "x", nullptr);
    // Closing is what writes the file, and it also frees the book with its sheets and formats, so
    // none of these pointers may be used afterwards.
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);

    std::string why;
    const std::optional<DataSet> read = WorkbookReader::Read(sheets_testing::ReadFile(file), why);
    ASSERT_TRUE(read) << why;
    ASSERT_EQ(read->tables.size(), 2u);
    const DataTable& table = read->tables[0];
    EXPECT_EQ(table.name, "first");
    EXPECT_EQ(table.RowCount(), 3u);
    EXPECT_EQ(table.columnCount, 8u);
    const std::vector<std::string> cells = {
        "名字", "1.5", "3", "0.1", "True", "2024-02-29 13:45:30", "3", "1e+21"};
    for (std::size_t column = 0; column < cells.size(); ++column) {
        EXPECT_EQ(table.Cell(0, column), cells[column]) << "column " << column;
    }
    EXPECT_EQ(table.Cell(1, 0), "");
    EXPECT_EQ(table.Cell(2, 1), "third row");
    // A cell outside the table reads as empty text, just like a blank one inside it, so callers
    // need no bounds check of their own.
    EXPECT_EQ(table.Cell(9, 9), "");
    EXPECT_EQ(read->tables[1].name, "second");
    EXPECT_EQ(read->tables[1].Cell(0, 0), "x");
}

TEST_F(WorkbookReaderTest, InlineStringsReadLikeSharedOnes) {
    const fs::path file = folder_ / "inline.xlsx";
    sheets_testing::WriteWorkbook(file, {{"s", {{"a", "", "c"}, {"名字"}}}}, true);
    const std::string bytes = sheets_testing::ReadFile(file);
    std::string why;
    const std::optional<DataSet> read = WorkbookReader::Read(bytes, why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(read->tables[0].Cell(0, 0), "a");
    // The empty text between them must not shift the cells after it: "c" stays in column 2.
    EXPECT_EQ(read->tables[0].Cell(0, 2), "c");
    EXPECT_EQ(read->tables[0].Cell(1, 0), "名字");
}

TEST_F(WorkbookReaderTest, DatesFollowTheStyleAndTheWorkbooksDateSystem) {
    HandMade workbook;
    // A cell's s attribute is a zero-based index into cellXfs, not a format number. Style 1 uses
    // the built-in date format 14 and style 2 a custom date. Style 3 is a number format whose
    // letter d occurs only in the colour name and in quoted text, so it must not be taken for a
    // date.
    workbook.styles =
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<numFmts><numFmt numFmtId=\"164\" formatCode=\"yyyy\\-mm\\-dd\"/>"
        "<numFmt numFmtId=\"165\" formatCode=\"[Red]0.00&quot;d&quot;\"/></numFmts>"
        "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/>"
        "<xf numFmtId=\"165\"/></cellXfs></styleSheet>";
    // Row 1 repeats one serial under the four styles, A1 taking style 0 by having no s attribute.
    // Row 2 holds the serials 60.5, 1 and 0, all styled as dates, to probe the start of each date
    // system.
    const auto row = [](const std::string& serial) {
        return "<row r=\"1\"><c r=\"A1\"><v>" + serial + "</v></c><c r=\"B1\" s=\"1\"><v>" +
               serial + "</v></c><c r=\"C1\" s=\"2\"><v>" + serial +
               "</v></c><c r=\"D1\" s=\"3\"><v>" + serial +
               "</v></c></row><row r=\"2\"><c r=\"A2\" s=\"1\"><v>60.5</v></c>"
               "<c r=\"B2\" s=\"1\"><v>1</v></c><c r=\"C2\" s=\"1\"><v>0</v></c></row>";
    };
    // The two serials differ by 1462, the days between the starting points of the two systems, so
    // both mean 2024-02-29. The 1900 system counts a 29 February 1900 that never existed as day
    // 60. Serials below 60 count from 1899-12-31, and from 60 on the result is one day less, so
    // 60.5 gives noon on 1900-02-28. The 1904 system has no such gap: 60 days after 1904-01-01 is
    // 1904-03-01.
    const struct {
        bool date1904;
        std::string serial;
        std::vector<std::string> first;
        std::vector<std::string> second;
    } cases[] = {
        {false,
         "45351",
         {"45351", "2024-02-29 00:00:00", "2024-02-29 00:00:00", "45351"},
         {"1900-02-28 12:00:00", "1900-01-01 00:00:00", "1899-12-31 00:00:00"}},
        {true,
         "43889",
         {"43889", "2024-02-29 00:00:00", "2024-02-29 00:00:00", "43889"},
         {"1904-03-01 12:00:00", "1904-01-02 00:00:00", "1904-01-01 00:00:00"}},
    };
    // Only the date system and the serial change between the passes; the styles stay the same, so
    // a difference in the dates comes from the system alone.
    for (const auto& system : cases) {
        workbook.date1904 = system.date1904;
        workbook.sheetData = row(system.serial);
        std::string why;
        const std::optional<DataSet> read = ReadHandMade(workbook, why);
        ASSERT_TRUE(read) << why;
        const DataTable& table = read->tables[0];
        for (std::size_t column = 0; column < system.first.size(); ++column) {
            EXPECT_EQ(table.Cell(0, column), system.first[column])
                << "1904: " << system.date1904 << ", column " << column;
        }
        for (std::size_t column = 0; column < system.second.size(); ++column) {
            EXPECT_EQ(table.Cell(1, column), system.second[column])
                << "1904: " << system.date1904 << ", column " << column;
        }
    }
}

TEST_F(WorkbookReaderTest, CellsAtTheCapsAreReadAndRichRunsAreJoined) {
    HandMade workbook;
    // A shared string may be split into formatted runs, which are joined as they stand: "Ice " and
    // "Shard" give "Ice Shard". The text inside rPh is a reading aid and must not be added to it.
    workbook.sharedStrings = "<si><r><t>Ice </t></r><r><t>Shard</t></r><rPh><t>x</t></rPh></si>";
    // AMJ is column 1024, since 1 * 676 + 13 * 26 + 10 = 1024, and it comes before A here, so
    // cells are placed by their reference and not by their order. The str cell reads as its cached
    // value, and an error cell keeps its error text.
    workbook.sheetData =
        "<row r=\"100000\"><c r=\"AMJ100000\" t=\"s\"><v>0</v></c>"
        "<c r=\"A100000\" t=\"str\"><f>A1</f><v>cached</v></c><c r=\"B100000\" t=\"b\"><v>0</v></c>"
        "<c r=\"C100000\" t=\"e\"><v>#DIV/0!</v></c></row>";
    std::string why;
    const std::optional<DataSet> read = ReadHandMade(workbook, why);
    ASSERT_TRUE(read) << why;
    const DataTable& table = read->tables[0];
    // The count follows the highest row number, although the sheet holds a single row element.
    EXPECT_EQ(table.RowCount(), 100000u);
    EXPECT_EQ(table.columnCount, 1024u);
    EXPECT_EQ(table.Cell(99999, 1023), "Ice Shard");
    EXPECT_EQ(table.Cell(99999, 0), "cached");
    EXPECT_EQ(table.Cell(99999, 1), "False");
    EXPECT_EQ(table.Cell(99999, 2), "#DIV/0!");
}

TEST_F(WorkbookReaderTest, HostileFilesAreRefusedWithTheirReason) {
    // 64 MiB, or 67108864 bytes, written out because the reason quotes the cap in bytes.
    const std::string cap = std::to_string(64u << 20);
    // Fully expanded, the entities make just 100 times "lol", or 300 characters. The size cap
    // would never catch that, so the refusal must come from the document type declaration itself.
    const std::string laughs =
        "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
        "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
        "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">]>"
        "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&lol3;</t></is>"
        "</c></row></sheetData></worksheet>";
    // `spoil` damages one thing in a map from part name to content, and `why` is the start of the
    // reason that must follow from it.
    struct Case {
        std::string name;
        std::function<void(std::map<std::string, std::string>&)> spoil;
        std::string why;
    };
    const Case cases[] = {
        {"a part over the cap",
         [](auto& parts) {
             // Blanks after the root element are still well-formed XML, so size is the one thing
             // wrong with this part.
             parts["xl/worksheets/sheet1.xml"] += std::string((64u << 20) + 1, ' ');
         },
         "entry \"xl/worksheets/sheet1.xml\" unpacks to more than " + cap + " bytes"},
        {"a zip bomb of shared strings",
         [](auto& parts) {
             // The base workbook does not refer to shared strings, so the relationship is added to
             // make the oversized part one that the workbook uses.
             parts["xl/_rels/workbook.xml.rels"].insert(
                 parts["xl/_rels/workbook.xml.rels"].find("</Relationships>"),
                 "<Relationship Id=\"rId2\" Type=\"x/sharedStrings\" "
                 "Target=\"sharedStrings.xml\"/>");
             parts["xl/sharedStrings.xml"] = std::string(80u << 20, 'a');
         },
         "entry \"xl/sharedStrings.xml\" unpacks to more than " + cap + " bytes"},
        {"an entity bomb", [&](auto& parts) { parts["xl/worksheets/sheet1.xml"] = laughs; },
         "part \"xl/worksheets/sheet1.xml\" declares a document type"},
        {"a sheet missing from the relationships",
         [](auto& parts) { parts.erase("xl/_rels/workbook.xml.rels"); },
         "sheet \"Sheet1\" is missing from the relationships"},
        {"a sheet outside the file",
         [](auto& parts) {
             auto& relations = parts["xl/_rels/workbook.xml.rels"];
             // The 30 characters replaced are exactly the Target attribute. An external target is
             // treated like an absent relationship, so the path it names does not show up in the
             // reason.
             relations.replace(relations.find("Target=\"worksheets/sheet1.xml\""), 30,
                               "Target=\"file:///etc/passwd\" TargetMode=\"External\"");
         },
         "sheet \"Sheet1\" is missing from the relationships"},
        {"a missing sheet part", [](auto& parts) { parts.erase("xl/worksheets/sheet1.xml"); },
         "part \"xl/worksheets/sheet1.xml\" is missing"},
        {"a part that is no XML",
         [](auto& parts) { parts["xl/worksheets/sheet1.xml"] = "<worksheet><sheetData>"; },
         "part \"xl/worksheets/sheet1.xml\" is not XML: "},
        {"a row beyond the cap",
         [](auto& parts) {
             auto& sheet = parts["xl/worksheets/sheet1.xml"];
             // One row past the highest that is accepted. The element has no cells, so the row
             // number alone is enough for the refusal.
             sheet.insert(sheet.find("</sheetData>"), "<row r=\"100001\"/>");
         },
         "row \"100001\" is beyond row 100000"},
        {"a column beyond the cap",
         [](auto& parts) {
             auto& sheet = parts["xl/worksheets/sheet1.xml"];
             // AMK is column 1025, one past the AMJ that the test above accepts.
             sheet.insert(sheet.find("</sheetData>"),
                          "<row r=\"2\"><c r=\"AMK2\"><v>1</v></c></row>");
         },
         "cell \"AMK2\" is beyond column 1024"},
        {"a shared string that is not there",
         [](auto& parts) {
             auto& sheet = parts["xl/worksheets/sheet1.xml"];
             // Index 7 points into a table with no entries; the reason gives both the index and
             // the size of the table.
             sheet.insert(sheet.find("</sheetData>"),
                          "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>7</v></c></row>");
         },
         "cell \"A2\" names shared string \"7\" of 0"},
    };
    HandMade workbook;
    // A valid sheet with one number, so that each refusal is owed to the damage done to it.
    workbook.sheetData = "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>";
    for (const Case& hostile : cases) {
        // Fresh parts for each case, so that the damage of one does not carry over into the next.
        auto parts = sheets_testing::HandMadeParts(workbook);
        hostile.spoil(parts);
        const fs::path file = folder_ / "hostile.xlsx";
        sheets_testing::WriteZip(file, parts);
        std::string why;
        EXPECT_FALSE(WorkbookReader::Read(sheets_testing::ReadFile(file), why)) << hostile.name;
        // Only the start is compared, because the reason for broken XML goes on after the colon
        // with further detail.
        EXPECT_TRUE(why.starts_with(hostile.why)) << hostile.name << ": " << why;
        if (hostile.name == "a zip bomb of shared strings") {
            EXPECT_LT(fs::file_size(file), 1u << 20) << "the bomb is small on the disk";
        }
    }
}

TEST_F(WorkbookReaderTest, BrokenAndEmptyFilesAreRefused) {
    const fs::path file = folder_ / "whole.xlsx";
    sheets_testing::WriteWorkbook(file, {{"s", {{"a"}}}});
    const std::string whole = sheets_testing::ReadFile(file);
    // The first case begins with the signature of a zip entry but has nothing valid after it. Half
    // a file has lost the directory that a zip archive keeps at its end. No bytes at all count as
    // an archive without entries, so that case fails later, at the first part looked for.
    const std::pair<std::string, std::string> cases[] = {
        {"PK\x03\x04 broken", "not a zip archive: "},
        {whole.substr(0, whole.size() / 2), "not a zip archive: "},
        {"", "part \"xl/workbook.xml\" is missing"},  // an empty archive
    };
    for (const auto& [bytes, reason] : cases) {
        std::string why;
        EXPECT_FALSE(WorkbookReader::Read(bytes, why));
        EXPECT_TRUE(why.starts_with(reason)) << bytes.size() << " bytes: " << why;
    }
}

}  // namespace
