/*
 * Runs the game's scene over a scratch copy of the assets with a known item table, and gives tests
 * short ways to fill the bag and read the role page. Items writes the bag and resets the page;
 * Row, OpenPrice and SalePrice then read the rows that reset built, so Items comes first. The item
 * builders use only text ids that the replaced table defines.
 */
#include "tests/game_screens/role/RolePageFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"

namespace screens_testing {

namespace {

constexpr const char* kItemTexts = R"([
  {"id": "t_junk", "title": "废品", "explain": "卖掉它", "iconname": "junk"},
  {"id": "t_physics", "title": "锻造石", "explain": "物理+{0}", "iconname": "physics"},
  {"id": "t_element", "title": "元素结晶", "explain": "元素+{0}", "iconname": "element"},
  {"id": "t_chip", "title": "武器碎片", "explain": "碎片+{0}", "iconname": "chip"},
  {"id": "t_box", "title": "武器箱", "explain": "{0}|{1}|{2}", "iconname": "boxorange"}
])";

}  // namespace

// Leaves mApmlification at its default; Junk sets it afterwards. A box's weapons are passed as one
// comma-separated string of names.
BagItemSaveStruct BagItem(const char* text, eItemType type, float value, float open, float sold,
                          const std::string& weapons) {
    BagItemSaveStruct item;
    item._iteminfoname = text;
    item._type = type;
    item._value = value;
    item._opencost = open;
    item._soldcost = sold;
    item._wepaonname = weapons;
    return item;
}

void RolePageFixture::SetUp() {
    ScreensFixture::SetUp();
    // The order matters: the table is overwritten after the copy, and the paths are switched
    // before StartPlaying, so that play starts on the changed pack.
    const auto pack = scratch() / "pack";
    std::filesystem::copy(std::filesystem::path(CF_SOURCE_DIR) / "assets", pack,
                          std::filesystem::copy_options::recursive);
    std::ofstream(pack / "Config_Json" / "iteminfo.json", std::ios::trunc) << kItemTexts;
    engine::Application::SetPaths(pack, dataFolder());
    StartPlaying();
    // The starting sum behind the tests' expected money, e.g. 1010 after a sale for 10.
    Common().mPlayerSave.mMoney = 1000;
}

void RolePageFixture::TearDown() {
    ScreensFixture::TearDown();
    // A failed test leaves its pack on disk.
    if (!HasFailure()) std::filesystem::remove_all(scratch() / "pack");
}

uiPageRole& RolePageFixture::Page() {
    uiPageRole* page = uiPageRole::Current();
    if (!page) {
        // ADD_FAILURE only records the failure and carries on; with no page to return a reference
        // to, the whole test program has to stop.
        ADD_FAILURE() << "the scene has no role page";
        std::abort();
    }
    return *page;
}

// A reset rebuilds the rows, so fetch a row again after one instead of keeping the reference.
RoleItemChunk& RolePageFixture::Row(std::size_t index) {
    const auto& rows = Page().chunks();
    if (index >= rows.size() || !rows[index]) {
        ADD_FAILURE() << "no row " << index << " of " << rows.size();
        std::abort();
    }
    return *rows[index];
}

void RolePageFixture::Items(const std::vector<BagItemSaveStruct>& items) {
    Bag().mListBagItem = items;
    Page().Reset();
}

std::string RolePageFixture::OpenPrice(std::size_t row) {
    return RoleItemChunk::PriceText(Row(row).getBtnObj)->text();
}

std::string RolePageFixture::SalePrice(std::size_t row) {
    return RoleItemChunk::PriceText(Row(row).soldBtnObj)->text();
}

BagItemSaveStruct RolePageFixture::Junk(float sold, eItemAmplificationType boost) {
    // Junk has no value to give; boost is what its sale leaves pending.
    BagItemSaveStruct item = BagItem("t_junk", eItemType::junksell, 0, 10, sold);
    item.mApmlification = boost;
    return item;
}

BagItemSaveStruct RolePageFixture::Physics(float value, float open, float sold) {
    return BagItem("t_physics", eItemType::physics, value, open, sold);
}

BagItemSaveStruct RolePageFixture::Element(float value, float open, float sold) {
    return BagItem("t_element", eItemType::element, value, open, sold);
}

BagItemSaveStruct RolePageFixture::Chips(float value, float open, float sold) {
    return BagItem("t_chip", eItemType::weaponChip, value, open, sold);
}

BagItemSaveStruct RolePageFixture::Box(eItemType type, const std::string& weapons, float open,
                                       float level) {
    // The level travels in the item's value field, and the sale price is fixed at 8, hence the
    // "+8" in the tests.
    return BagItem("t_box", type, level, open, 8, weapons);
}

}  // namespace screens_testing
