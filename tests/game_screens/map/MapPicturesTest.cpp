// Pictures of the map page (a page of reached, current and locked levels, one with reward icons),
// of a level's detail on its 6×6 location and of the detail of a monster with a skill, drawn
// offscreen through the game's scene (left in the build folder as screenshot-<test>.png, to be
// looked at).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screens/map/ui_MonsterInfo.h"
#include "tests/engine/render/OffscreenPicture.h"
#include "tests/game_screens/map/MapPageFixture.h"

namespace screens_testing {
namespace {

class MapPicturesTest : public MapPageFixture {
protected:
    void SetUp() override {
        MapPageFixture::SetUp();
        picture_.Open();
    }
    void TearDown() override {
        for (const auto& line : log_.errors()) ADD_FAILURE() << line;
        MapPageFixture::TearDown();
    }

    render_testing::OffscreenPicture picture_;
};

TEST_F(MapPicturesTest, APageOfReachedCurrentAndLockedLevels) {
    Reach(1, 13, 180.0f, 1);
    StandAt(1, 11);
    OpenMap();
    Step(10);
    picture_.Take();
    EXPECT_EQ(log_.errors(), std::vector<std::string>{"主线关卡读取出错1-14"});  // the gap
    log_.clear();
}

TEST_F(MapPicturesTest, ALevelsDetailOnItsSixBySixLocation) {
    Reach(1, 12);
    StandAt(1, 5);
    OpenMap();
    Card(1, 5).PageClick(Card(1, 5).activePageList[1]->gameObject());
    Step(20);
    picture_.Take();
}

TEST_F(MapPicturesTest, AMonstersDetailWithItsSkill) {
    Reach(1, 12);
    StandAt(1, 5);
    OpenMap();
    Card(1, 5).PageClick(Card(1, 5).activePageList[1]->gameObject());
    Step(20);
    FCanvas_MapDetail::Instance()->monsterList().at(1)->GetComponent<ui_MonsterInfo>()->BtnClick();
    Step(20);
    picture_.Take();
}

}  // namespace
}  // namespace screens_testing
