// The room behind the board: which room a level shows, a room kept while the next level maps to
// it, and a missing room template.

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Checks which room a level maps to, then the room object that the zone puts up for it. The
// mapping is tested by itself as plain arithmetic; the object tests go through the zone with a
// tray that names only section and level.
class BoardRoomTest : public fight_testing::FightStageFixture {
protected:
    void SetUp() override {
        FightStageFixture::SetUp();
        SetUpBoard();
    }
    void Room(int level) {
        RunLevelTray tray;
        tray.mSection = 1;
        tray.mLevel = level;
        zone_->SetRoom(tray);
    }
};

TEST_F(BoardRoomTest, EveryThreeLevelsTakeTheNextRoomAndTheSixteenthStartsAgain) {
    struct Case {
        int level;
        StageRoomIndex room;
    };
    // Fifteen levels make one round of five maps with three rooms each. Level 13 gives (13 - 1) /
    // 3 + 1 = 5 and (13 - 1) mod 3 + 1 = 1; level 46 comes after three full rounds. Levels below 1
    // take the first room.
    const Case cases[] = {{1, {1, 1}},  {2, {1, 2}},  {3, {1, 3}},  {4, {2, 1}},
                          {6, {2, 3}},  {13, {5, 1}}, {15, {5, 3}}, {16, {1, 1}},
                          {17, {1, 2}}, {0, {1, 1}},  {-7, {1, 1}}, {46, {1, 1}}};
    for (const Case& c : cases) {
        const StageRoomIndex room = StageRoomIndex::OfLevel(c.level);
        EXPECT_EQ(room.mMapIndex, c.room.mMapIndex) << c.level;
        EXPECT_EQ(room.mSubIndex, c.room.mSubIndex) << c.level;
    }
}

TEST_F(BoardRoomTest, ARoomStaysWhileTheLevelMapsToItAndIsReplacedOtherwise) {
    Room(1);
    engine::GameObject* first = zone_->StageRoomObj();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "Room1_1(Clone)");
    EXPECT_EQ(first->transform()->parent(), zone_->transform());
    EXPECT_EQ(first->transform()->localPosition(), engine::Vector3::zero);
    EXPECT_TRUE(first->activeSelf());
    // Levels 1 and 16 share a room, so the very same object must remain.
    Room(16);
    EXPECT_EQ(zone_->StageRoomObj(), first);
    Room(2);
    ASSERT_TRUE(zone_->StageRoomObj());
    EXPECT_EQ(zone_->StageRoomObj()->name(), "Room1_2(Clone)");
    // The reference turns empty once the replaced room is destroyed, which is checked a frame
    // later.
    const engine::Ref<engine::GameObject> gone = first;
    Step();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(log_.errors().empty());

    Room(4);  // the pack of this test has no Room2_1
    EXPECT_FALSE(zone_->StageRoomObj());
    EXPECT_EQ(log_.errors(), Lines{"房间资源读取出错Prefab/Room/Room2_1"});
}

}  // namespace
