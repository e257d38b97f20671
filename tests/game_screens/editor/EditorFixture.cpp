/*
 * Drives the level editor through its real scene. Setup puts a recording store behind the asset
 * functions, opening loads the scene, and board cells are turned into screen points for the
 * scripted mouse. Input is only queued on the session's script until PlayScript steps the frames,
 * so the points of a stroke come from the layout as it stands when the stroke is queued. The store
 * is handed to GameTool_MapEditor, and store_ is a bare pointer for use between SetUp and
 * TearDown.
 */
#include "tests/game_screens/editor/EditorFixture.h"

#include <array>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawItems.h"
#include "engine/ui/RectTransform.h"
#include "game/data/map/GameTool_MapEditor.h"

namespace screens_testing {

// The path has to end in a slash, because it is joined to the name as plain text: "Maps/main/s8/"
// and "MapDesign1" give the file "Maps/main/s8/MapDesign1.json", which is then loaded without its
// extension.
MapDesign* RecordingMapStore::CreateMapRes(const std::string& name, const std::string& path) {
    const auto file = root_ / (path + name + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before Load reads it.
    std::ofstream(file) << "{}\n";
    created.push_back(path + name);
    return engine::Resources::Load<MapDesign>(path + name);
}

void EditorFixture::SetUp() {
    PackFixture::SetUp();
    UsePackCopy();
    // The store takes root_ by value, so a later change of the fixture's root would not reach it.
    auto store = std::make_unique<RecordingMapStore>(root_);
    // Taken before the move below, which leaves the local pointer empty.
    store_ = store.get();
    GameTool_MapEditor::InstallAssetStore(std::move(store));
    session_.Open();
}

void EditorFixture::TearDown() {
    session_.Close();
    GameTool_MapEditor::InstallAssetStore(nullptr);
    PackFixture::TearDown();
}

void EditorFixture::OpenEditor() {
    engine::SceneManager::LoadScene("LevelEditor");
    Step(2);
    ASSERT_NE(engine::Object::FindObjectOfType<EditorCoreRoot>(), nullptr);
}

// Looked up on each call, so a test that loads the scene again gets the new root. The result is
// dereferenced unchecked: call it only once OpenEditor has found one.
EditorCoreRoot& EditorFixture::Core() {
    return *engine::Object::FindObjectOfType<EditorCoreRoot>();
}

void EditorFixture::Enter(const engine::Ref<engine::InputField>& input, const std::string& text) {
    input->SetTextWithoutNotify(text);
}

void EditorFixture::Load(int section, int level) {
    Enter(Core().LevelSetionInput, std::to_string(section));
    Enter(Core().LevelInput, std::to_string(level));
    Core().LoadLevelBtn();
}

void EditorFixture::WriteMap(int section, const std::string& file,
                             const nlohmann::ordered_json& fields) const {
    Write("Maps/main/s" + std::to_string(section) + "/" + file + ".json", fields.dump(1));
}

nlohmann::ordered_json EditorFixture::Page(
    int index, bool six, const std::vector<std::tuple<int, int, std::string>>& units) {
    // Made an array explicitly, so that a page without units is written as [] and not as null.
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const auto& [x, y, enemy] : units) {
        records.push_back({{"posI", {{"x", x}, {"y", y}}}, {"enemyCache", enemy}});
    }
    return {{"pageindex", index}, {"isFormat66", six}, {"mHpBaseValue", 40}, {"units", records}};
}

// Averages two opposite corners and maps the result through the root canvas. The component has to
// sit on a RectTransform, as the cast is unchecked.
engine::Vector2 EditorFixture::MiddleOf(const engine::Component& ui) {
    std::array<engine::Vector3, 4> corners;
    const auto* rect = static_cast<const engine::RectTransform*>(ui.transform());
    rect->GetWorldCorners(corners);
    const engine::Canvas* canvas = ui.GetComponentInParent<engine::Canvas>()->rootCanvas();
    const engine::Vector3 at =
        engine::CanvasToScreen(*canvas).MultiplyPoint((corners[0] + corners[2]) * 0.5f);
    return {at.x, at.y};
}

// Searches the layout shown: mode 1 is the 6×6 group, any other the 5×5. A cell that layout lacks,
// such as (5, 0) on the 5×5, fails the test and yields a default point.
engine::Vector2 EditorFixture::CellPoint(Vector2I cell) {
    const MapEditorBordRoot& board = Board();
    for (const auto& view : board.mBoardMode == 1 ? board.mUnitGroup66 : board.mUnitGroup55) {
        if (view->_pos == cell) return MiddleOf(*view);
    }
    ADD_FAILURE() << "no view of " << cell.x << "," << cell.y;
    return {};
}

// Needs at least one cell. A cell listed twice in a row becomes a second move to the same point.
void EditorFixture::Stroke(int button, const std::vector<Vector2I>& cells) {
    script().Press(CellPoint(cells.front()), button);
    for (std::size_t i = 1; i < cells.size(); ++i) script().Move(CellPoint(cells[i]));
    // Held a frame more, so the last cell is entered before the release.
    script().Idle().Release(button);
    PlayScript();
}

void EditorFixture::PlayScript() {
    while (!session_.finished()) Step();
    Step();
}

// A unit with a buff reads "1,1=emy_ghost BDC_Revive:3". Page order is kept, so comparisons depend
// on it.
std::vector<std::string> EditorFixture::Units(const MD_SubPages& page) {
    std::vector<std::string> units;
    for (const MD_GridUnit& unit : page.units) {
        std::string line =
            std::to_string(unit.posI.x) + "," + std::to_string(unit.posI.y) + "=" + unit.enemyCache;
        for (const MD_Buff& buff : unit.buffs)
            line += " " + buff._buffName + ":" + engine::NumberText::Format(buff._value);
        units.push_back(line);
    }
    return units;
}

}  // namespace screens_testing
