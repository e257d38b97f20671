// Every row of the pack's item table shows on the role page: its icon is a sprite of the item
// icons' folder, and its explanation is a format the page can fill (up to three arguments: the
// amount, or a box's weapons and its two chances).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/text/TextFormat.h"
#include "game/data/tables/ItemInfoMgr.h"
#include "game/data/tables/JsonTable.h"
#include "game/screens/role/RoleItemChunk.h"
#include "tests/game_data/support/PackFixture.h"

namespace {

class ItemTextsTest : public game_data_testing::PackFixture {};

TEST_F(ItemTextsTest, EveryItemHasItsIconAndAFormatTheRolePageFills) {
    const std::vector<iteminfo> rows = JsonTable::Load<iteminfo>(ItemInfoMgr::kTable);
    ASSERT_FALSE(rows.empty());
    const std::vector<engine::TextArg> arguments = {engine::TextArg(std::string("钢纹剑")),
                                                    engine::TextArg(20), engine::TextArg(80)};
    for (const iteminfo& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_NE(engine::Resources::Load<engine::Sprite>(std::string(RoleItemChunk::_iconPath) +
                                                          row.iconname),
                  nullptr)
            << "no icon " << row.iconname;
        std::string error;
        EXPECT_TRUE(engine::TextFormat::TryFormatList(row.explain, arguments, error)) << error;
        EXPECT_FALSE(row.title.empty());
    }
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
