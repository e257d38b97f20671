// The level-asset functions: the level folder of a kind, maps and catalogue entries by name, the
// three writing functions with and without an installed store, and what the UI raycaster finds
// at a point.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/defs/MapBordPos.h"
#include "game/data/map/GameTool_MapEditor.h"
#include "tests/engine/ui/UiInputFixture.h"
#include "tests/game_data/support/PackFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Stands for the level editor's store: writes every call into a journal.
class RecordingMapStore : public MapAssetStore {
public:
    // The caller picks both answers: made is returned by CreateMapRes whatever the name, and
    // writes is returned by DoSaveAssetToDisc.
    explicit RecordingMapStore(Lines& journal, MapDesign* made = nullptr, bool writes = true)
        : journal_(journal), made_(made), writes_(writes) {}

    MapDesign* CreateMapRes(const std::string& name, const std::string& path) override {
        // The folder and the name are joined as they are, so the folder has to bring its own
        // closing slash: "Maps/main/s1/" and "MapDesign9" give "Maps/main/s1/MapDesign9".
        journal_.push_back("create " + path + name);
        return made_;
    }
    void SaveMapDesignForDirty(MapDesign& map) override {
        journal_.push_back("dirty " + std::to_string(map.mapIndex));
    }
    bool DoSaveAssetToDisc() override {
        journal_.push_back("save");
        return writes_;
    }

private:
    // Held by reference, so the journal has to outlive every call made to the store. It stays with
    // the test, which can still read it after the store is gone.
    Lines& journal_;
    // Not owned: the store hands out this pointer and never deletes it.
    MapDesign* made_;
    bool writes_;
};

class GameToolMapEditorTest : public game_data_testing::PackFixture {
protected:
    // The installed store is shared by all callers of GameTool_MapEditor and would carry over into
    // the next test, where its journal reference would point to a dead local variable. It is
    // therefore removed here even if a test ends early.
    void TearDown() override {
        GameTool_MapEditor::InstallAssetStore(nullptr);
        PackFixture::TearDown();
    }
};

TEST_F(GameToolMapEditorTest, TheLevelFolderOfAKind) {
    EXPECT_EQ(GameTool_MapEditor::GetNowLevelPath(eMapDesignType::Main, 3), "Maps/main/s3/");
    EXPECT_EQ(GameTool_MapEditor::GetNowLevelPath(eMapDesignType::Main, 12), "Maps/main/s12/");
    // A kind other than Main has no folder, and the answer is an empty string instead of a path.
    EXPECT_EQ(GameTool_MapEditor::GetNowLevelPath(static_cast<eMapDesignType>(1), 3), "");
}

TEST_F(GameToolMapEditorTest, MapsAndEntriesLoadByNameAndAMissingOneSaysNothing) {
    UseEmptyRoot();
    Write("Maps/main/s1/MapDesign2.json", R"({"sectionIndex": 1, "mapIndex": 2})");
    Write("Editor/EnemyEditorCache/emy_plain.json",
          R"({"components": [{"type": "EnemyEditorCache"}]})");
    Write("Editor/BuffEditorCache/BDC_Plain.json",
          R"({"components": [{"type": "BuffEditorCache"}]})");

    const std::string folder = GameTool_MapEditor::GetNowLevelPath(eMapDesignType::Main, 1);
    MapDesign* map = GameTool_MapEditor::GetMapRes("MapDesign2", folder);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->mapIndex, 2);
    // A second lookup gives the same object and not a fresh copy, so a change made through one
    // pointer is seen through the other.
    EXPECT_EQ(GameTool_MapEditor::GetMapRes("MapDesign2", folder), map);
    EXPECT_NE(GameTool_MapEditor::GetEnemyCache("emy_plain"), nullptr);
    EXPECT_NE(GameTool_MapEditor::GetBuffCache("BDC_Plain"), nullptr);

    // The first miss is a wrong name in an existing folder, the second a right name in a folder
    // that does not exist. Both give null without a log line, whereas
    // GameTool_Resource::GetMainMap reports a missing map.
    EXPECT_EQ(GameTool_MapEditor::GetMapRes("MapDesign99", folder), nullptr);
    EXPECT_EQ(GameTool_MapEditor::GetMapRes("MapDesign2", "Maps/main/s77/"), nullptr);
    EXPECT_EQ(GameTool_MapEditor::GetEnemyCache("emy_nobody"), nullptr);
    EXPECT_EQ(GameTool_MapEditor::GetBuffCache("BDC_Nothing"), nullptr);
    EXPECT_EQ(log_.errors(), Lines{});
}

TEST_F(GameToolMapEditorTest, WithoutAStoreNothingIsMadeOrWritten) {
    MapDesign* map = GameTool_MapEditor::GetMapRes("MapDesign1", "Maps/main/s1/");
    ASSERT_NE(map, nullptr);
    // The currency stands for the map's content: marking the map dirty without a store must not
    // alter it.
    const int before = map->currency;
    EXPECT_EQ(GameTool_MapEditor::CreateMapRes("MapDesign9", "Maps/main/s1/"), nullptr);
    GameTool_MapEditor::SaveMapDesignForDirty(*map);
    // Without a store, saving counts as a success, so callers need no special case for the running
    // game.
    EXPECT_TRUE(GameTool_MapEditor::DoSaveAssetToDisc());
    EXPECT_EQ(map->currency, before);
    EXPECT_EQ(GameTool_MapEditor::AssetStore(), nullptr);
    EXPECT_EQ(log_.errors(), Lines{});
}

TEST_F(GameToolMapEditorTest, AnInstalledStoreTakesTheThreeWritingCalls) {
    Lines journal;
    MapDesign* made = engine::ScriptableObject::CreateInstance<MapDesign>();
    // The index is what the journal prints for a dirty map, so "dirty 9" proves that this very map
    // reached the store.
    made->mapIndex = 9;
    // Ownership of the store moves into GameTool_MapEditor. It answers false to a save because the
    // answer without a store is true; a false result can then only be the store's own.
    GameTool_MapEditor::InstallAssetStore(
        std::make_unique<RecordingMapStore>(journal, made, /*writes=*/false));

    EXPECT_EQ(GameTool_MapEditor::CreateMapRes("MapDesign9", "Maps/main/s1/"), made);
    GameTool_MapEditor::SaveMapDesignForDirty(*made);
    EXPECT_FALSE(GameTool_MapEditor::DoSaveAssetToDisc());
    EXPECT_EQ(journal, (Lines{"create Maps/main/s1/MapDesign9", "dirty 9", "save"}));

    // Removing it puts the game's answers back.
    GameTool_MapEditor::InstallAssetStore(nullptr);
    EXPECT_EQ(GameTool_MapEditor::CreateMapRes("MapDesign9", "Maps/main/s1/"), nullptr);
    EXPECT_TRUE(GameTool_MapEditor::DoSaveAssetToDisc());
    // Still three entries: the two calls after the removal did not reach the old store.
    EXPECT_EQ(journal.size(), 3u);
}

class GameToolMapEditorRayTest : public testing_support::UiInputFixture {};

TEST_F(GameToolMapEditorRayTest, TheRayListsTheHitsFrontMostFirstAndFindsTheFirstOfAType) {
    // The point (100, 100) lies within all three images, (-200, -200) within the board alone and
    // (500, 900) within none. Images added later lie in front of earlier ones.
    AddImage("board", {0, 0}, {600, 600});
    engine::Image* cell = AddImage("cell", {100, 100}, {200, 200});
    // Only the cell carries a MapBordPos. The board has none, which the typed lookups below depend
    // on.
    cell->gameObject()->AddComponent<MapBordPos>()->_pos = Vector2I(2, 3);
    // Added last, this image would head the list of hits. With its raycast target switched off it
    // must not appear at all.
    AddImage("shine", {100, 100}, {100, 100})->SetRaycastTarget(false);

    auto names = [](const std::vector<engine::GameObject*>& hits) {
        Lines made;
        for (engine::GameObject* hit : hits) made.push_back(hit->name());
        return made;
    };
    EXPECT_EQ(names(GameTool_MapEditor::GetComFromRay(Screen({100, 100}), raycaster)),
              (Lines{"cell", "board"}));
    // The typed form goes through the same hits and returns the component of the first object that
    // has one, here the front-most.
    MapBordPos* marker =
        GameTool_MapEditor::GetComFromRay<MapBordPos>(Screen({100, 100}), raycaster);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->_pos, Vector2I(2, 3));

    // Over the board alone, over nothing, and without a raycaster.
    EXPECT_EQ(names(GameTool_MapEditor::GetComFromRay(Screen({-200, -200}), raycaster)),
              Lines{"board"});
    // The board is hit here but has no MapBordPos, so a hit alone is not enough for a result.
    EXPECT_EQ(GameTool_MapEditor::GetComFromRay<MapBordPos>(Screen({-200, -200}), raycaster),
              nullptr);
    EXPECT_EQ(GameTool_MapEditor::GetComFromRay(Screen({500, 900}), raycaster).size(), 0u);
    EXPECT_EQ(GameTool_MapEditor::GetComFromRay<MapBordPos>(Screen({500, 900}), raycaster),
              nullptr);
    // A null raycaster is accepted and gives an empty list.
    EXPECT_EQ(GameTool_MapEditor::GetComFromRay(Screen({100, 100}), nullptr).size(), 0u);
}

}  // namespace
