#pragma once
// The level editor's scene over a scratch copy of the content pack, with a recording store
// behind the level-asset writing functions: a made map is an empty map file written into the copy
// and loaded, marks and writes are counted. Scripted input drives the mouse through the scene's
// own raycasters:
//
//   OpenEditor();                                 // Scenes/LevelEditor, its first frames
//   Enter(Core().LevelInput, "2"); Core().LoadLevelBtn();
//   Stroke(0, {{0, 0}, {1, 0}});                  // a left stroke over two cells
//
// Screen points are pixels of the 540 × 960 picture, from its bottom-left corner.

#include <memory>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/math/Vector2.h"
#include "engine/ui/controls/InputField.h"
#include "framework/core/values/Vector2I.h"
#include "game/data/map/MapAssetStore.h"
#include "game/screens/editor/EditorCoreRoot.h"
#include "tests/game_data/support/PackFixture.h"
#include "tests/game_screens/charge/PointerSession.h"

namespace screens_testing {

class RecordingMapStore : public MapAssetStore {
public:
    explicit RecordingMapStore(std::filesystem::path root) : root_(std::move(root)) {}

    MapDesign* CreateMapRes(const std::string& name, const std::string& path) override;
    void SaveMapDesignForDirty(MapDesign& map) override { marks.push_back(map.resourcePath()); }
    bool DoSaveAssetToDisc() override { return ++saves, true; }

    std::vector<std::string> created;
    std::vector<std::string> marks;  // the marked maps' paths, one per mark
    int saves = 0;

private:
    std::filesystem::path root_;
};

class EditorFixture : public game_data_testing::PackFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the editor's scene and plays its first two frames (wake, start, the palettes).
    void OpenEditor();
    static EditorCoreRoot& Core();
    static MapEditorBordRoot& Board() { return *Core().mBordRoot; }
    // Puts text into an input as typed, without its events.
    static void Enter(const engine::Ref<engine::InputField>& input, const std::string& text);
    // Section and level typed, then loaded.
    static void Load(int section, int level);

    // Writes a map file below the copy's "Maps/main/s<section>/".
    void WriteMap(int section, const std::string& file, const nlohmann::ordered_json& fields) const;
    // A page's fields with the units given as (x, y, enemy) records.
    static nlohmann::ordered_json Page(int index, bool six,
                                       const std::vector<std::tuple<int, int, std::string>>& units);

    // The middle of a board cell's shown view on the screen.
    static engine::Vector2 CellPoint(Vector2I cell);
    // The middle of a UI object on the screen (an overlay canvas's).
    static engine::Vector2 MiddleOf(const engine::Component& ui);
    // Presses `button` on the first cell, moves through the others and releases there, then
    // plays the script out.
    void Stroke(int button, const std::vector<Vector2I>& cells);
    // Plays the frames the script holds.
    void PlayScript();
    engine::ScriptedInput& script() { return session_.script(); }

    // The page's units as "x,y=enemy[buff:value ...]", in order.
    static std::vector<std::string> Units(const MD_SubPages& page);

    RecordingMapStore* store_ = nullptr;

private:
    PointerSession session_;
};

}  // namespace screens_testing
