// A sheet's heads and the writing of its rows into a reflected object, column by column.

#include <gtest/gtest.h>

#include "tests/engine/assets/ResourceFolder.h"
#include "tests/tools_content/sheets/support/SheetTestTypes.h"
#include "tools/content/sheets/SheetTable.h"
#include "tools/content/sheets/ToolEditor.h"

namespace {

using engine::ObjectView;
using sheet_tests::SheetCell;
using sheet_tests::SheetKind;
using Rows = std::vector<std::vector<std::string>>;

// Builds a sheet straight from texts, without a workbook file. Rows 0 to 4 are the head: field
// name, type, special type, sub-parameter and annotation. Data starts at row 5, which is why the
// tests below pass 5 and 6 as row numbers.
SheetTable TableOf(const Rows& rows) {
    auto dataSet = std::make_shared<DataSet>();
    DataTable table{"cells", {}, 0};
    for (const auto& row : rows) {
        std::map<std::size_t, std::string> cells;
        for (std::size_t column = 0; column < row.size(); ++column) {
            // An empty text gets no entry in the map but still counts towards the width: {"a", "",
            // "c"} stores columns 0 and 2 and makes columnCount at least 3.
            if (!row[column].empty()) cells[column] = row[column];
        }
        table.columnCount = std::max(table.columnCount, row.size());
        table.rows.push_back(std::move(cells));
    }
    dataSet->tables.push_back(std::move(table));
    SheetTable sheet;
    // The table is passed as it lies in the data set, because the local one was moved from two
    // steps earlier.
    sheet.Init(dataSet, dataSet->tables[0], "book.xlsx");
    return sheet;
}

class SheetTableTest : public assets_testing::ResourceFolder {
protected:
    void SetUp() override {
        ResourceFolder::SetUp();
        cell_ = engine::GameObject::Create("Cell")->AddComponent<SheetCell>();
        // A static field outlives the component, so a value written by one test would still be
        // there in the next.
        SheetCell::sCount = 0;
    }

    SheetCell* cell_ = nullptr;
};

TEST_F(SheetTableTest, HeadsTakeTheirKindFromTheSpecialTypeAndTheFieldName) {
    const SheetTable table = TableOf({
        {"a", "b", "c", "d", "e", "", "", "g"},
        {"int", "int", "int", "int", "int", "int", "int", "int"},
        {"prefab", "Prefab", "custom", "reference", "", "", "custom", "Reference"},
        {"", "", "", "Icons/", "", "", "", ""},
        {"note", "", "", "", "", "", "", ""},
    });
    // Special types are matched with their case: "prefab" is a kind of its own, while "Prefab" and
    // "Reference" fall back to Write. With no special type the field name decides, giving Write
    // for "e" and None for the unnamed column 5. Column 6 has no name either, yet stays custom.
    const std::vector<ExHeadType> kinds = {
        ExHeadType::prefab, ExHeadType::Write, ExHeadType::custom, ExHeadType::reference,
        ExHeadType::Write,  ExHeadType::None,  ExHeadType::custom, ExHeadType::Write};
    ASSERT_EQ(table.mHeadList.size(), kinds.size());
    for (std::size_t column = 0; column < kinds.size(); ++column) {
        EXPECT_EQ(table.mHeadList[column]._headType, kinds[column]) << "column " << column;
        EXPECT_EQ(table.mHeadList[column].mIndex, static_cast<int>(column));
    }
    EXPECT_EQ(table.mHeadList[3].mSubParameter, "Icons/");
    EXPECT_EQ(table.mHeadList[0].mAnnotation, "note");
    EXPECT_EQ(table.mFileName, "book.xlsx");
}

TEST_F(SheetTableTest, AHeaderOnlySheetHasNoDataRowsAndColumnHandlersSeeEveryDataCell) {
    // Two empty rows complete the five head rows, so this sheet ends exactly where data would
    // start.
    const Rows head = {{"mInt", "mName"}, {"int", "string"}, {"prefab", "prefab"}, {}, {}};
    const SheetTable empty = TableOf(head);
    EXPECT_EQ(empty.DataRowCount(), 0);
    std::vector<std::string> seen;
    int completed = 0;
    empty.prefabHandler([&](const SheetTable&, const std::string& text, const SheetTableHead&,
                            int row) { seen.push_back(std::to_string(row) + text); },
                        [&] { ++completed; });
    EXPECT_TRUE(seen.empty());
    // The completion callback ran once for each of the two prefab columns, although there was no
    // row to visit.
    EXPECT_EQ(completed, 2);

    Rows rows = head;
    rows.push_back({"1", "a"});
    rows.push_back({"2", ""});
    const SheetTable table = TableOf(rows);
    EXPECT_EQ(table.DataRowCount(), 2);
    table.prefabHandler([&](const SheetTable&, const std::string& text, const SheetTableHead& h,
                            int row) { seen.push_back(h.mFieldName + std::to_string(row) + text); },
                        [&] { ++completed; });
    // The walk goes down one column before it starts the next. "mInt51" is field mInt, sheet row
    // 5, text "1"; "mName6" ends after the row number because the empty cell in row 6 is handed
    // over as empty text.
    EXPECT_EQ(seen, (std::vector<std::string>{"mInt51", "mInt62", "mName5a", "mName6"}));
}

TEST_F(SheetTableTest, ARowFillsEveryKindOfFieldAndCustomColumnsGetTheirColumnIndex) {
    CopyImage("rgba4x2.png", "Icons/fire.png");
    Write("Prefab/Hit.json", "{}");
    // Column 3 has a type and a value but no field name. Row 5 fails at mKind in column 5, halfway
    // along; row 6 runs to the end with an mFixed list that is one element short.
    const SheetTable table = TableOf({
        {"mInt", "mFloat", "mName", "", "mFlag", "mKind", "mList", "mFixed", "mWhen", "mSecret",
         "sCount", "mIcon", "mEffect", "mAbility"},
        {"INT", "float", "string", "int", "bool", "SheetKind", "int[]", "int[]", "date", "int",
         "int", "Sprite", "GameObject", "SheetAbility"},
        {"", "", "", "", "", "", "", "", "", "", "", "reference", "reference", "custom"},
        {"", "", "", "", "", "", "", "", "", "", "", "Icons/", "Prefab/", ""},
        {},
        {"42", "0.25", "火球", "99", "true", "icebolt", "[1,2,3]", "[4,5,6]", "2024-01-02", "7",
         "3", "fire", "Hit", "strong"},
        {"1", "2", "x", "", "False", "FireBolt", "[1,2,3]", "[1,2]", "2024-01-02", "8", "4", "", "",
         ""},
    });
    std::vector<std::string> custom;
    const auto handler = [&](ObjectView target, const SheetTable&, const std::string& text,
                             const SheetTableHead& head, int column) {
        EXPECT_EQ(target.address, ObjectView::Of(*cell_).address);
        custom.push_back(head.mFieldName + " " + text + " " + std::to_string(column));
    };
    // A text that cannot be converted comes back as the return value, and the columns to its right
    // are not touched. There is no rollback: what was written to the left stays.
    EXPECT_EQ(table.WriteRowFildAutoToScript(ObjectView::Of(*cell_), 5, handler),
              "解析类型SheetKind,数据出错icebolt");
    EXPECT_EQ(cell_->mName, "火球") << "the columns before the failure are written";
    EXPECT_TRUE(cell_->mFlag);
    EXPECT_EQ(cell_->secret(), 0) << "the row stops at the failure";
    EXPECT_TRUE(custom.empty());

    log_.clear();
    // No failure is returned although mFixed could not be written: a value that converts but does
    // not fit its field costs one error line, and the columns after it are still filled.
    EXPECT_EQ(table.WriteRowFildAutoToScript(ObjectView::Of(*cell_), 6, handler), std::nullopt);
    EXPECT_EQ(cell_->mInt, 1);
    EXPECT_EQ(cell_->mFloat, 2.0f);
    EXPECT_EQ(cell_->mKind, SheetKind::FireBolt);
    EXPECT_EQ(cell_->mList, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(cell_->mWhen, "2024-01-02 00:00:00");
    EXPECT_EQ(cell_->secret(), 8) << "a private field";
    EXPECT_EQ(SheetCell::sCount, 4) << "a static field";
    // The two spaces enclose an empty text, so the handler is called for an empty cell as well. 13
    // is the zero-based column of mAbility.
    EXPECT_EQ(custom, std::vector<std::string>{"mAbility  13"});
    EXPECT_EQ(
        log_.errors(),
        std::vector<std::string>{
            "写入出错:Cell (SheetCell)mFixed: a List<System.Int32> is not a System.Int32[3]"});
}

TEST_F(SheetTableTest, ReferencesFindTheirAssetsOrSayWhichOneIsMissing) {
    CopyImage("rgba4x2.png", "Icons/fire.png");
    Write("Prefab/Hit.json", "{}");
    // mIcon has two columns, and both are written in turn. An asset's path is the sub-parameter
    // followed by the cell text, so "Icons/" and "ice" give "Icons/ice".
    const SheetTable table = TableOf({
        {"mIcon", "mEffect", "mFixed", "mGone", "mIcon"},
        {"Sprite", "GameObject", "int[]", "int", "Sprite"},
        {"reference", "reference", "", "", "reference"},
        {"Icons/", "Prefab/", "", "", "Icons/"},
        {},
        {"fire", "Hit", "[4,5,6]", "1", "ice"},
        {"", "", "[1,2,3]", "2", ""},
    });
    EXPECT_EQ(table.WriteFildAuto(ObjectView::Of(*cell_), 5, nullptr), std::nullopt);
    ASSERT_NE(cell_->mIcon.get(), nullptr);
    // The later mIcon column names an asset that does not exist, and the reference set by the
    // first column survives it.
    EXPECT_EQ(cell_->mIcon->resourcePath(), "Icons/fire");
    ASSERT_NE(cell_->mEffect.get(), nullptr);
    EXPECT_EQ(ToolEditor::ResourcePathOf(cell_->mEffect.get()), "Prefab/Hit");
    EXPECT_EQ(cell_->mFixed, (std::array<int, 3>{4, 5, 6})) << "a list fills a fixed array";
    // An unknown field and a missing asset are both logged, in column order, and neither stops the
    // row.
    EXPECT_EQ(log_.errors(),
              (std::vector<std::string>{"没有找到属性mGone", "没有找到资源:ice,:路径Icons/ice"}));

    log_.clear();
    EXPECT_EQ(table.WriteFildAuto(ObjectView::Of(*cell_), 6, nullptr), std::nullopt);
    // An empty reference cell is a value, not a lookup: it sets the field to null and logs nothing
    // about a missing asset.
    EXPECT_EQ(cell_->mIcon.get(), nullptr) << "an empty cell empties the reference";
    EXPECT_EQ(cell_->mEffect.get(), nullptr);
    EXPECT_EQ(log_.errors(), std::vector<std::string>{"没有找到属性mGone"});
    log_.clear();

    // An empty view stands for no object, and the write ends with a line instead of a crash.
    ToolEditor::WriteValueToObject({}, "mInt", engine::Value::Of(1));
    EXPECT_EQ(log_.errors(), std::vector<std::string>{"copy obj is null"});
}

}  // namespace
