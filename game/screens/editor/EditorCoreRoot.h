#pragma once
// The level editor (the scene Scenes/LevelEditor, outside the game's stages): it edits the level
// maps of the main line, page by page, on a 5×5 or 6×6 board (MapEditorBordRoot) with an enemy
// and a buff palette (EnemyGroupRoot, BuffGroupRoot), and lists a section's levels in a preview
// (PreviewLevelRoot). Every edit goes straight into the loaded MapDesign and marks it changed;
// the S key or the save button writes the changed maps (GameTool_MapEditor's writing functions,
// which do nothing unless the editor's file store is installed: `chargeforge --editor`).
//
// The mouse, read every frame:
//   left button held     paints the selected enemy (enemy mode) or buff (buff mode) onto each
//                        cell the pointer enters, once per cell and stroke
//   right button held    clears the cells it enters (enemy mode: the record with its buffs;
//                        buff mode: the selected buff)
//   middle button        picks the enemy, or the selected buff kind's value, of the cell
//   wheel                over the page bar: pages; over the level bar: levels; with the
//                        preview open: its pages
// A stroke is chosen by the mode at its press and ends on the release of its own button; a
// press and release within one frame paints nothing.
//
// The preference entry "Editor_LevelInfo" ("<type>_<section>_<level>") keeps the last level
// loaded or created, which is loaded again at start. Text that is not a number stops the
// operation at that input and changes nothing.
//
// Requests: IT_Editor_SetEnemyCell / IT_Editor_SetBuffCell (a tapped catalogue cell) are answered
// here, on the palette the cell names; IT_Editor_TestPlay is sent by Btn_StartGame.

#include <boost/describe/class.hpp>
#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "framework/core/request/InterfaceMethods.h"
#include "game/data/editor/BuffEditorCache.h"
#include "game/data/editor/EditorRequests.h"
#include "game/data/editor/EnemyEditorCache.h"
#include "game/data/map/MapDesign.h"
#include "game/screens/editor/BoardUnitMono.h"
#include "game/screens/editor/BuffGroupRoot.h"
#include "game/screens/editor/EnemyGroupRoot.h"
#include "game/screens/editor/MapEditorBordRoot.h"
#include "game/screens/editor/PreviewLevelRoot.h"

class BoardUnit;

class EditorCoreRoot : public engine::MonoBehaviour, public IInterfaceObject {
public:
    static constexpr const char* Map_Name = "MapDesign";
    static constexpr const char* Save_Path = "Editor_LevelInfo";

    enum class edOpType {
        None = 0,
        brushEnemy = 1,
        deleteEnemy = 2,
        brushBuff = 3,
        deleteBuff = 4
    };

    engine::Ref<MapEditorBordRoot> mBordRoot;
    engine::Ref<EnemyGroupRoot> mEnemyGroup;
    engine::Ref<BuffGroupRoot> mBuffGroup;
    engine::Ref<PreviewLevelRoot> mPreviewLevel;
    engine::Ref<engine::Image> UpPartBack;   // the page bar, on the board's canvas
    engine::Ref<engine::Image> MidPartBack;  // the level bar, on the screen's canvas
    engine::Ref<engine::GraphicRaycaster> mBoardRaycaster;
    engine::Ref<engine::GraphicRaycaster> mScreenRaycaster;
    engine::Ref<engine::Dropdown> LevelTypeDrop;
    engine::Ref<engine::InputField> LevelSetionInput;
    engine::Ref<engine::InputField> LevelInput;
    engine::Ref<engine::Text> mapInfoTop;
    engine::Ref<engine::Toggle> formation;
    engine::Ref<engine::Text> mPageTxt;
    engine::Ref<engine::InputField> combatLevelInput;
    engine::Ref<engine::InputField> MoneyInput;
    engine::Ref<engine::InputField> ExpInput;
    engine::Ref<engine::Toggle> mEnemyCellToggle;
    engine::Ref<engine::Toggle> mBuffCellToggle;
    engine::Ref<engine::GameObject> BuffInput_InputTextRoot;
    engine::Ref<engine::InputField> BuffInput_InputText;
    engine::Ref<engine::GameObject> MoreObjsChangeRoot;

    engine::Ref<MapDesign> mEditoringMap;
    engine::Ref<EnemyEditorCache> mSelectEnemyCell;
    engine::Ref<BuffEditorCache> mSelectBuffCell;
    int mCellMode = 0;  // 0 enemy mode, 1 buff mode
    edOpType mOpTyoe = edOpType::None;
    engine::Ref<BoardUnitMono> mLastRayTarget;

    // The page being edited (an element of mEditoringMap's pages), or null.
    MD_SubPages* mSubpage() const;

    // The screen's buttons, toggles and inputs.
    void CreateLevelBtn();
    void LoadLevelBtn();
    void NextLevelBtn();
    void LastLevelBtn();
    void NextPageBtn();
    void LastPageBtn();
    void CreatePage();
    void DeletePage();
    void FormationChangebtn(bool _isSelect);
    void HpEditorChangeEvent();
    void ExpEditorChangeEvent();
    void MoneyEditorChangeEvent();
    void PreviewLevelBtn();
    void EnemyBuffChangebtn();
    void Btn_StartGame();
    void Btn_MoreFunction();
    void Btn_CopyLevelFrom0();
    void SaveBtnEvent();
    void BuffClick_InputBtn_applyAll() {}

    // From the palettes, the catalogue cells and the preview.
    void SetEnemyCell(EnemyEditorCache* _enemy);
    void SetBuffCell(BuffEditorCache* _buff);
    void LoadLevelFromExternal(MapDesign* _goto);
    // Painting goes through the mouse handling of Update, not through clicks.
    void BoardOpClick(engine::PointerEventData* /*eventData*/, BoardUnitMono* /*_bunitMono*/) {}

    void OnSetEnemyCell(IT_Editor_SetEnemyCell& request);
    void OnSetBuffCell(IT_Editor_SetBuffCell& request);
    void ListInterfaceMethods(InterfaceMethodList& methods) override;

    BOOST_DESCRIBE_CLASS(EditorCoreRoot, (engine::MonoBehaviour),
                         (mBordRoot, mEnemyGroup, mBuffGroup, mPreviewLevel, UpPartBack,
                          MidPartBack, mBoardRaycaster, mScreenRaycaster, LevelTypeDrop,
                          LevelSetionInput, LevelInput, mapInfoTop, formation, mPageTxt,
                          combatLevelInput, MoneyInput, ExpInput, mEnemyCellToggle, mBuffCellToggle,
                          BuffInput_InputTextRoot, BuffInput_InputText, MoreObjsChangeRoot),
                         (), ())

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Levels and pages (EditorCoreRoot.cpp).
    void LoadDefultSave();
    void SaveDefultSave();
    void LoadLevel();
    void CreateLevel();
    static int GetMaxLevelIndex(const std::string& _path);
    void UpdateNowMapInfo(const std::string& _addStr);
    void SaveCurrentMap();
    void ResetMapData();
    void ResetPageData();
    void SetCurrentBuffState();
    void ShowEnemyGroupRoot();
    void ShowBuffGroupRoot();
    // The page at that position of the map being edited becomes the edited one (none: no page).
    void SelectPage(std::optional<std::size_t> position);
    // The page `step` places on from the edited one, kept within the map's pages.
    void TurnPage(int step);
    // The number typed into `input` becomes the map's `field`, committed; not a number: nothing.
    template <typename T>
    void TakeNumber(const engine::Ref<engine::InputField>& input, T MapDesign::*field);
    // The folder of the dropdown's type and the section input's (at least 0) section; nullopt
    // when the section input is no number.
    std::optional<std::string> CurrentFolder() const;

    // The mouse on the board (EditorCorePaint.cpp).
    void HandleOpClear();
    void HandleOpUpdate();
    void HandleMidMouseBtn();
    void ApplyOp(BoardUnit& unit);
    void SetEnemyToBoardUnit(BoardUnit& unit);
    void UnLoadEnemyToBoardUnit(BoardUnit& unit);
    void SetBuffToBoardUnit(BoardUnit& unit);
    void UnLoadBuffToBoardUnit(BoardUnit& unit);
    std::optional<MD_Buff> GetCurrentMDBuff() const;
    BoardUnitMono* GetMouseRayCastBoardUnitMono() const;
    void ScrollWhellHandle(float _value);
    void UpdateOperation();

    // The edited page: its map (the map being edited when it was chosen) and its position.
    engine::Ref<MapDesign> pageMap_;
    std::optional<std::size_t> pageIndex_;
};
