// Definition sheets into template files: one file per row with its children and references,
// rows that stop write nothing and name themselves, and what is written loads back.

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "tests/engine/assets/ResourceFolder.h"
#include "tests/tools_content/sheets/support/SheetTestTypes.h"
#include "tests/tools_content/sheets/support/WorkbookFiles.h"
#include "tools/content/sheets/DefinitionImport.h"
#include "tools/content/sheets/ToolEditor.h"

namespace {

namespace fs = std::filesystem;
using sheet_tests::SheetCell;

// Each test writes a workbook, imports its "cells" sheet and looks at the files and the log. The
// side sheets stay the same throughout, so a row in "cells" picks its case by name and by what it
// refers to.
class DefinitionImportTest : public assets_testing::ResourceFolder {
protected:
    void SetUp() override {
        ResourceFolder::SetUp();
        // The workbook lies beside the resource folder, not in it.
        project_ = root_.parent_path();
        CopyImage("rgba4x2.png", "Icons/fire.png");
    }

    // Side rows are matched by _resName, and parts by _object as well. Two rows are there to cause
    // errors: "lost" has a value missing at its end and "odd" has a cell with three numbers.
    void WriteBook(const sheets_testing::Rows& cells) {
        sheets_testing::WriteWorkbook(project_ / "book.xlsx",
                                      {{"cells", cells},
                                       {"abilities",
                                        {{"_resName", "mPower", "mShout"},
                                         {"string", "int", "string"},
                                         {"custom"},
                                         {},
                                         {},
                                         {"alpha", "5", "ha"},
                                         {"lost", "1"}}},
                                       {"parts",
                                        {{"_resName", "_object", "mCells", "mLabel"},
                                         {"string", "string", "Vector2Int[]", "string"},
                                         {"custom", "custom", "custom"},
                                         {},
                                         {},
                                         {"alpha", "front", "[0 0,1 2]", "F"},
                                         {"alpha", "back", "[]", "B"},
                                         {"odd", "front", "[0 0 0]", ""}}}});
    }

    // Five rows come before the data: field names, types, how a value is found, where it is found,
    // and remarks. The first row a test adds is therefore row 6 in the messages.
    static sheets_testing::Rows Head() {
        return {{"_resName", "mInt", "mKind", "mIcon", "mAbility", "mParts"},
                {"SheetCell", "int", "SheetKind", "Sprite", "SheetAbility", "SheetPart[]"},
                {"custom", "", "", "reference", "custom", "custom"},
                {"Prefab/Cells/", "", "", "Icons/", "abilities", "parts"},
                {"name", "a number", "", "", "the ability's class", "parts by name"}};
    }

    // Reads the book from disk, so WriteBook must come first. A book that does not load counts as
    // a failed import.
    bool Import() {
        std::unique_ptr<SheetReader> reader = ToolEditor::LoadWorkbook(project_, "", "book.xlsx");
        engine::AssetStore store(root_, {"Prefab/Cells/"});
        return reader && DefinitionImport::ImportSheet(*reader, "cells", store);
    }

    fs::path project_;
};

TEST_F(DefinitionImportTest, ARowBecomesATemplateWithItsChildrenThatLoadsBack) {
    sheets_testing::Rows rows = Head();
    rows.push_back({"alpha", "1", "FireBolt", "fire", "SheetStrongAbility", "[front,back]"});
    // Neither an empty row nor one with a blank name is an error: the import still succeeds and
    // logs nothing.
    rows.push_back({});
    rows.push_back({"", "2"});
    WriteBook(rows);
    ASSERT_TRUE(Import());
    EXPECT_TRUE(log_.errors().empty());
    // Compared as exact text, so field order, layout and the final line break count too. Ids
    // follow the order of use: the ability is 1, then the parts 2 and 3, and the fields point at
    // them by number.
    EXPECT_EQ(sheets_testing::ReadFile(root_ / "Prefab/Cells/alpha.json"),
              R"({
  "components": [
    {
      "type": "SheetCell",
      "fields": {
        "mInt": 1,
        "mKind": "FireBolt",
        "mIcon": "Icons/fire",
        "mAbility": {"ref": 1},
        "mParts": [{"ref": 2}, {"ref": 3}]
      }
    }
  ],
  "children": [
    {
      "name": "SheetStrongAbility",
      "components": [
        {"type": "SheetStrongAbility", "id": 1, "fields": {"mPower": 5, "mShout": "ha"}}
      ]
    },
    {
      "name": "front",
      "components": [
        {
          "type": "SheetPart",
          "id": 2,
          "fields": {"mCells": [{"x": 0, "y": 0}, {"x": 1, "y": 2}], "mLabel": "F"}
        }
      ]
    },
    {
      "name": "back",
      "components": [{"type": "SheetPart", "id": 3, "fields": {"mCells": [], "mLabel": "B"}}]
    }
  ]
}
)");
    const SheetCell* cell = engine::Resources::Load<SheetCell>("Prefab/Cells/alpha");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->mInt, 1);
    ASSERT_NE(cell->mAbility.get(), nullptr);
    EXPECT_EQ(cell->mAbility->mPower, 5);
    ASSERT_EQ(cell->mParts.size(), 2u);
    // From "[0 0,1 2]": commas part the elements and spaces the coordinates.
    EXPECT_EQ(cell->mParts[0]->mCells, (std::vector<engine::Vector2Int>{{0, 0}, {1, 2}}));
    EXPECT_EQ(cell->mParts[1]->gameObject()->name(), "back");
}

TEST_F(DefinitionImportTest, RowsThatStopWriteNothingAndTheOthersAreWritten) {
    sheets_testing::Rows rows = Head();
    rows.push_back({"alpha", "1", "Plain", "", "", "[]"});
    rows.push_back({"broken", "x"});
    // The name is taken by row 6, whose file stays as it was first written.
    rows.push_back({"alpha", "2", "Plain"});
    // Two messages come from this row: the plain SheetAbility has no mShout for the side sheet's
    // column, and then the part "nowhere" is not found.
    rows.push_back({"lost", "3", "Plain", "", "SheetAbility", "[nowhere]"});
    rows.push_back({"alien", "4", "Plain", "", "NoSuchAbility"});
    // The type exists, unlike the one before, but is not a kind of SheetAbility.
    rows.push_back({"wrongkind", "5", "Plain", "", "SheetPart"});
    rows.push_back({"odd", "6", "Plain", "", "", "[front]"});
    // The missing icon is logged but does not end the row; the import goes on to mParts, where the
    // list without brackets stops it.
    rows.push_back({"typo", "7", "Plain", "ice", "", "1,2"});
    WriteBook(rows);
    // One stopped row is enough for false, even though alpha is written.
    EXPECT_FALSE(Import());
    EXPECT_EQ(log_.errors(), (std::vector<std::string>{
                                 "导入出错:cells第7行broken: 解析类型int,数据出错x",
                                 "导入出错:cells第8行alpha: 名字重复",
                                 "没有找到属性mShout",
                                 "导入出错:cells第9行lost: parts里没有lost nowhere",
                                 "导入出错:cells第10行alien: 没有找到类型NoSuchAbility",
                                 "导入出错:cells第11行wrongkind: SheetPart不是SheetAbility",
                                 "导入出错:cells第12行odd: 解析类型Vector2Int[],数据出错[0 0 0]",
                                 "没有找到资源:ice,:路径Icons/ice",
                                 "导入出错:cells第13行typo: 解析类型SheetPart[],数据出错1,2",
                             }));
    // Looks at the folder itself, so a half-written file from a stopped row would show. With one
    // name expected, the unspecified listing order does not matter.
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(root_ / "Prefab/Cells")) {
        written.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(written, std::vector<std::string>{"alpha.json"});
}

TEST_F(DefinitionImportTest, ASheetWithoutItsNameColumnOrTypeIsRefused) {
    // Has all five heading rows and a data row, so only the missing _resName column can be the
    // cause.
    WriteBook({{"mInt"}, {"int"}, {}, {}, {}, {"1"}});
    EXPECT_FALSE(Import());
    std::unique_ptr<SheetReader> reader = ToolEditor::LoadWorkbook(project_, "", "book.xlsx");
    engine::AssetStore store(root_, {"Prefab/Cells/"});
    // Called directly because Import always asks for "cells"; this name is not in the book.
    EXPECT_FALSE(DefinitionImport::ImportSheet(*reader, "nothing", store));
    EXPECT_EQ(log_.errors(), (std::vector<std::string>{"导入出错:cells没有_resName列或它的类型",
                                                       "导入出错:nothing不是工作簿的表"}));
}

}  // namespace
