/*
 * Checks how a stage room publishes its shader values and how the board decides whether to keep
 * the room it shows. The first tests take rooms straight from FightViewRes, then run Init and
 * single frames and read the global shader values back. Init writes the time inputs, while the
 * fog, look and clear colour values follow with drawn frames. The last test plays levels over an
 * edited pack in which a room's own indices disagree with its prefab name.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/fight/views/FightViewRes.h"
#include "tests/game_fight/support/FightRunnerFixture.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace {

using engine::Color;
using engine::Shader;
using engine::Vector4;

class StageRoomTest : public fight_testing::FightRunnerFixture {};

TEST_F(StageRoomTest, EachRoomOfThePackCarriesItsMapAndSubIndex) {
    for (int sub = 1; sub <= 3; ++sub) {
        const StageRoom* room = FightViewRes::GetStageRoom("Room1_" + std::to_string(sub));
        ASSERT_TRUE(room) << sub;
        EXPECT_TRUE(room->IsRoom(1, sub)) << sub;
        // sub % 3 + 1 is the next index with wrap-around (1 to 2, 2 to 3, 3 to 1), so a room must
        // refuse an index that another room of the pack has.
        EXPECT_FALSE(room->IsRoom(1, sub % 3 + 1)) << sub;
        EXPECT_TRUE(room->mShaderVals) << sub;
    }
    EXPECT_EQ(FightViewRes::GetStageRoom("Room9_9"), nullptr);
    // The whole list is compared, so the three successful lookups must not have logged an error.
    EXPECT_EQ(log_.errors(), std::vector<std::string>{"房间资源读取出错Prefab/Room/Room9_9"});
}

TEST_F(StageRoomTest, InitSetsTheTimeInputsAndEveryDrawnFrameTheFogAndLookValues) {
    StageRoom* room = engine::Object::Instantiate(FightViewRes::GetStageRoom("Room1_2"));
    Game_ShaderVals& vals = *room->mShaderVals;
    vals._sinTime = Vector4(1, 2, 3, 4);
    vals._absTime = Vector4(5, 6, 7, 8);
    room->Init();
    EXPECT_EQ(Shader::GetGlobalVector("_gSinTime"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(Shader::GetGlobalVector("_gAbsTime"), Vector4(5, 6, 7, 8));
    // Init must leave the clear colour alone; it arrives with the first drawn frame below.
    EXPECT_FALSE(Shader::HasGlobalColor("_gCamClear"));

    Step();
    EXPECT_EQ(Shader::GetGlobalFloat("_gFogDensity"), vals._fogDensity);
    EXPECT_EQ(Shader::GetGlobalVector("_gFogRange"), vals._fogRange);
    EXPECT_EQ(Shader::GetGlobalFloat("_gSkyFogDensity"), vals._skyFogDensity);
    EXPECT_EQ(Shader::GetGlobalColor("_gSkyFogColor"), vals._skyFogColor);
    EXPECT_EQ(Shader::GetGlobalFloat("_gSkyFogType"), vals._skyFogType);
    EXPECT_EQ(Shader::GetGlobalFloat("_gSkyFogSpd"), vals._skyFogSpd);
    EXPECT_EQ(Shader::GetGlobalColor("_gCamClear"), vals.backgroundColor);

    // Values changed in a frame reach the globals in the next one; the look point's w is 0.
    vals.rwFogDensity(0.25f);
    vals.rwSkyFogColor(Color(1, 0, 0, 1));
    vals.LookPos->SetPosition(engine::Vector3(3, -2, 7));
    Step();
    EXPECT_EQ(Shader::GetGlobalFloat("_gFogDensity"), 0.25f);
    EXPECT_EQ(Shader::GetGlobalColor("_gSkyFogColor"), Color(1, 0, 0, 1));
    EXPECT_EQ(Shader::GetGlobalVector("_gLookPos"), Vector4(3, -2, 7, 0));

    // Headless nothing is drawn, so nothing is pushed.
    engine::Application::SetHeadless(true);
    vals.rwFogDensity(0.5f);
    Step();
    EXPECT_EQ(Shader::GetGlobalFloat("_gFogDensity"), 0.25f);
}

}  // namespace

namespace {

// The board's room on a fight stage over a scratch copy of the pack.
class BoardRoomReuse : public fight_testing::FightStageFixture {
protected:
    void GoTo(int level) {
        process().GotoLevelReset(eMapDesignType::Main, 1, level, 0);
        StepUntil(ehookFightProcess::Ready, 16);
    }
};

TEST_F(BoardRoomReuse, TheShownRoomIsKeptByItsOwnIndicesAndSetUpWhenMade) {
    UseFightFixtures();
    // Room1_1 of this copy says it is room 1_2: the level after it keeps it.
    Edit("Prefab/Room/Room1_1.json", [](nlohmann::ordered_json& room) {
        // The edit goes by position: component 0 holds the room indices and component 1 the shader
        // values. Reordering the components in the prefab would break it.
        room["components"][0]["fields"]["mSubIndex"] = 2;
        room["components"][1]["fields"]["_sinTime"] = {{"x", 7}, {"y", 7}, {"z", 7}, {"w", 7}};
    });
    Launch();
    Play(1, 1, 0);
    const engine::Ref<engine::GameObject> first = board().StageRoomObj();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "Room1_1(Clone)");
    EXPECT_EQ(Shader::GetGlobalVector("_gSinTime"), Vector4(7, 7, 7, 7));
    // Room1_1 now answers to (1, 2), so the same object must stay. A choice by prefab name would
    // swap in Room1_2 here.
    GoTo(2);
    EXPECT_EQ(board().StageRoomObj(), first.get());
    GoTo(3);  // room 1_3: made anew
    ASSERT_NE(board().StageRoomObj(), nullptr);
    EXPECT_EQ(board().StageRoomObj()->name(), "Room1_3(Clone)");
    EXPECT_TRUE(board().Room()->IsRoom(1, 3));
    // The replaced room gets one more frame to go away; after it the Ref held since the first
    // level must test false.
    Step();
    EXPECT_FALSE(first);
}

}  // namespace
