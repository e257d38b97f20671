// The level editor's mouse and keys, read every frame (EditorCoreRoot.h says what they do).

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/text/NumberParse.h"
#include "engine/text/NumberText.h"
#include "game/data/map/GameTool_MapEditor.h"
#include "game/screens/editor/EditorCoreRoot.h"

namespace {

using engine::Input;

constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kMiddle = 2;

// Keeps only the screen x and y of the engine's three-component mouse position, which is the form
// the ray helpers take.
engine::Vector2 MousePoint() {
    const engine::Vector3 mouse = Input::mousePosition();
    return {mouse.x, mouse.y};
}

// Tests whether the target's game object is among those the raycaster finds under the pointer. A
// null raycaster or an unset target counts as a miss, so callers need no checks of their own.
bool Hits(engine::GraphicRaycaster* raycaster, const engine::Ref<engine::Image>& target) {
    if (!raycaster || !target) return false;
    const std::vector<engine::GameObject*> hits =
        GameTool_MapEditor::GetComFromRay(MousePoint(), raycaster);
    return std::find(hits.begin(), hits.end(), target->gameObject()) != hits.end();
}

}  // namespace

// UpdateOperation has to come before HandleOpUpdate: a stroke begun in this frame then reaches the
// cell under the pointer at once, and one ended in this frame no longer touches a cell.
void EditorCoreRoot::Update() {
    if (Input::GetKeyDown(engine::KeyCode::S)) GameTool_MapEditor::DoSaveAssetToDisc();
    UpdateOperation();
    if (Input::GetMouseButtonDown(kMiddle)) HandleMidMouseBtn();
    HandleOpUpdate();
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (mPreviewLevel && mPreviewLevel->gameObject()->activeSelf()) {
        if (wheel < 0.0f) mPreviewLevel->NextPage();
        if (wheel > 0.0f) mPreviewLevel->LastPage();
    } else if (wheel != 0.0f) {
        ScrollWhellHandle(wheel);
    }
}

// A stroke starts on a press while none runs and the preview is closed, and ends on the release
// of its own button, tested in the frame it starts too.
void EditorCoreRoot::UpdateOperation() {
    // An open preview only keeps a new stroke from starting; one already running goes on until its
    // release.
    const bool previewOpen = mPreviewLevel && mPreviewLevel->gameObject()->activeSelf();
    if (mOpTyoe == edOpType::None && !previewOpen) {
        // The left button is tested first, so pressing both in one frame starts a brush. While a
        // stroke runs, further presses are ignored because the operation is no longer None.
        if (Input::GetMouseButtonDown(kLeft))
            mOpTyoe = mCellMode == 1 ? edOpType::brushBuff : edOpType::brushEnemy;
        else if (Input::GetMouseButtonDown(kRight))
            mOpTyoe = mCellMode == 1 ? edOpType::deleteBuff : edOpType::deleteEnemy;
    }
    const bool brush = mOpTyoe == edOpType::brushEnemy || mOpTyoe == edOpType::brushBuff;
    const bool erase = mOpTyoe == edOpType::deleteEnemy || mOpTyoe == edOpType::deleteBuff;
    if ((brush && Input::GetMouseButtonUp(kLeft)) || (erase && Input::GetMouseButtonUp(kRight)))
        HandleOpClear();
}

// Forgetting the last cell along with the operation lets the next stroke act on the very cell
// where this one ended.
void EditorCoreRoot::HandleOpClear() {
    mOpTyoe = edOpType::None;
    mLastRayTarget = nullptr;
}

void EditorCoreRoot::HandleOpUpdate() {
    if (mOpTyoe == edOpType::None) return;
    BoardUnitMono* view = GetMouseRayCastBoardUnitMono();
    // Just the latest cell is remembered. Resting on A, or leaving the board and coming back to A,
    // applies once, while the path A, B, A applies three times.
    if (!view || view == mLastRayTarget.get()) return;
    if (view->mBoardUnit) ApplyOp(*view->mBoardUnit);
    mLastRayTarget = view;
}

BoardUnitMono* EditorCoreRoot::GetMouseRayCastBoardUnitMono() const {
    if (!mBoardRaycaster) return nullptr;
    return GameTool_MapEditor::GetComFromRay<BoardUnitMono>(MousePoint(), mBoardRaycaster.get());
}

void EditorCoreRoot::ApplyOp(BoardUnit& unit) {
    switch (mOpTyoe) {
        case edOpType::brushEnemy:
            SetEnemyToBoardUnit(unit);
            break;
        case edOpType::deleteEnemy:
            UnLoadEnemyToBoardUnit(unit);
            break;
        case edOpType::brushBuff:
            SetBuffToBoardUnit(unit);
            break;
        case edOpType::deleteBuff:
            UnLoadBuffToBoardUnit(unit);
            break;
        case edOpType::None:
            break;
    }
}

void EditorCoreRoot::SetEnemyToBoardUnit(BoardUnit& unit) {
    // The mode is tested again here because it can change during a stroke, whose operation was
    // fixed at the press. A brush begun in enemy mode then does nothing in buff mode.
    if (mCellMode != 0 || !mSelectEnemyCell) return;
    const std::string& name = mSelectEnemyCell->gameObject()->name();
    // A cell that already has a record gets just its enemy name replaced, leaving the record's
    // other fields as they are. An empty cell needs a new record carrying the cell's own position.
    if (MD_GridUnit* record = unit.unitData()) {
        record->enemyCache = name;
        unit.ResetData();
    } else {
        MD_GridUnit added;
        added.posI = unit._pos;
        added.enemyCache = name;
        unit.SetData(std::move(added));
    }
    // The commit comes last because SaveCurrentMap gathers the units from the board, so the cell
    // must hold its new data by then.
    SaveCurrentMap();
}

// Unlike painting, erasing needs no selected enemy: whatever record the cell has is cleared.
void EditorCoreRoot::UnLoadEnemyToBoardUnit(BoardUnit& unit) {
    if (mCellMode != 0) return;
    if (unit.unitData()) unit.Clear();
    SaveCurrentMap();
}

void EditorCoreRoot::SetBuffToBoardUnit(BoardUnit& unit) {
    // A buff is attached to an existing record, so a cell without one is skipped rather than given
    // an empty record.
    if (mCellMode != 1 || !mSelectBuffCell || !unit.unitData()) return;
    const std::optional<MD_Buff> buff = GetCurrentMDBuff();
    if (!buff) return;
    unit.SetBuff(*buff);
    SetCurrentBuffState();
    SaveCurrentMap();
}

// The buff is removed by name alone. The typed revive value is not read, so erasing works even
// when that input holds no number.
void EditorCoreRoot::UnLoadBuffToBoardUnit(BoardUnit& unit) {
    if (mCellMode != 1 || !mSelectBuffCell || !unit.unitData()) return;
    unit.RemoveBuff(mSelectBuffCell->gameObject()->name());
    SetCurrentBuffState();
    SaveCurrentMap();
}

// The buff to paint: the selected entry's name, and for a revive the value typed for it (not a
// number: no buff).
std::optional<MD_Buff> EditorCoreRoot::GetCurrentMDBuff() const {
    if (!mSelectBuffCell) return std::nullopt;
    MD_Buff buff;
    buff._buffName = mSelectBuffCell->gameObject()->name();
    // For the other buff types the value stays as MD_Buff initialises it, and the input is not
    // looked at.
    if (mSelectBuffCell->mBuffType == eEditorBuffType::Revive) {
        const std::optional<float> value =
            BuffInput_InputText ? engine::NumberParse::ParseFloat(BuffInput_InputText->text())
                                : std::nullopt;
        if (!value) return std::nullopt;
        buff._value = *value;
    }
    return buff;
}

void EditorCoreRoot::HandleMidMouseBtn() {
    BoardUnitMono* view = GetMouseRayCastBoardUnitMono();
    BoardUnit* unit = view ? view->mBoardUnit : nullptr;
    const MD_GridUnit* record = unit ? unit->unitData() : nullptr;
    // A miss, a view without a unit and a unit without a record all end here, leaving the current
    // selection alone.
    if (!record) return;
    if (mCellMode == 0) {
        if (mEnemyGroup) mEnemyGroup->SelectEnemy(record->enemyCache);
        return;
    }
    if (!mSelectBuffCell) return;
    const MD_Buff* buff = unit->GetBuff(mSelectBuffCell->gameObject()->name());
    if (!buff) return;
    // The buff is copied before the palette is called, so the name and value used below do not
    // depend on the pointer into the cell staying valid.
    const MD_Buff picked = *buff;
    if (mBuffGroup) mBuffGroup->SelectBuff(picked._buffName);
    // Painting reads this same input back through GetCurrentMDBuff, so a picked revive value is
    // the one the next stroke applies.
    if (mSelectBuffCell->mBuffType == eEditorBuffType::Revive && BuffInput_InputText)
        BuffInput_InputText->SetTextWithoutNotify(engine::NumberText::Format(picked._value));
}

// The caller must filter out zero, since the page branch takes anything not negative as a step
// back. Each bar is tested with the raycaster of its own canvas.
void EditorCoreRoot::ScrollWhellHandle(float _value) {
    if (Hits(mBoardRaycaster.get(), UpPartBack)) {
        if (_value < 0.0f)
            NextPageBtn();
        else
            LastPageBtn();
    }
    if (Hits(mScreenRaycaster.get(), MidPartBack)) {
        if (_value < 0.0f) NextLevelBtn();
        if (_value > 0.0f) LastLevelBtn();
    }
}
