/*
 * Turns the editor's inputs and buttons into changes of one loaded map, shown a page at a time on
 * the board. Loading or creating a level sets mEditoringMap, ResetMapData selects its first page,
 * and ResetPageData hands that page to the board. Changes flow back through SaveCurrentMap, which
 * reads the board's units into the selected page and marks the map as changed. The board must
 * therefore show the selected page whenever a commit runs, or one page's units would land in
 * another. Type, section and level are kept in the input widgets and parsed again when an
 * operation needs them.
 */
#include "game/screens/editor/EditorCoreRoot.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/NumberParse.h"
#include "engine/text/NumberText.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "framework/core/request/Interface.h"
#include "game/data/map/GameTool_MapEditor.h"
#include "game/screens/editor/EditorLevelMaps.h"
#include "game/screens/editor/IT_Editor_TestPlay.h"

CF_REFLECT(EditorCoreRoot);

namespace {

using engine::NumberParse;

// The comma expression registers the button methods during static initialisation and ends in true,
// which gives the otherwise unused constant its value. The strings are separate from the C++
// identifiers, so renaming a method does not change the name it is registered under.
[[maybe_unused]] const bool kEditorCoreRootMethods =
    (engine::ButtonMethods::Register<EditorCoreRoot>("CreateLevelBtn",
                                                     &EditorCoreRoot::CreateLevelBtn),
     engine::ButtonMethods::Register<EditorCoreRoot>("LoadLevelBtn", &EditorCoreRoot::LoadLevelBtn),
     engine::ButtonMethods::Register<EditorCoreRoot>("NextLevelBtn", &EditorCoreRoot::NextLevelBtn),
     engine::ButtonMethods::Register<EditorCoreRoot>("LastLevelBtn", &EditorCoreRoot::LastLevelBtn),
     engine::ButtonMethods::Register<EditorCoreRoot>("NextPageBtn", &EditorCoreRoot::NextPageBtn),
     engine::ButtonMethods::Register<EditorCoreRoot>("LastPageBtn", &EditorCoreRoot::LastPageBtn),
     engine::ButtonMethods::Register<EditorCoreRoot>("CreatePage", &EditorCoreRoot::CreatePage),
     engine::ButtonMethods::Register<EditorCoreRoot>("DeletePage", &EditorCoreRoot::DeletePage),
     engine::ButtonMethods::Register<EditorCoreRoot>("PreviewLevelBtn",
                                                     &EditorCoreRoot::PreviewLevelBtn),
     engine::ButtonMethods::Register<EditorCoreRoot>("Btn_StartGame",
                                                     &EditorCoreRoot::Btn_StartGame),
     engine::ButtonMethods::Register<EditorCoreRoot>("Btn_MoreFunction",
                                                     &EditorCoreRoot::Btn_MoreFunction),
     engine::ButtonMethods::Register<EditorCoreRoot>("Btn_CopyLevelFrom0",
                                                     &EditorCoreRoot::Btn_CopyLevelFrom0),
     engine::ButtonMethods::Register<EditorCoreRoot>("SaveBtnEvent", &EditorCoreRoot::SaveBtnEvent),
     engine::ButtonMethods::Register<EditorCoreRoot>("BuffClick_InputBtn_applyAll",
                                                     &EditorCoreRoot::BuffClick_InputBtn_applyAll),
     true);

// An unset input and text that does not parse both give nullopt, so callers handle the two with
// one test.
std::optional<int> IntOf(const engine::Ref<engine::InputField>& input) {
    return input ? NumberParse::ParseInt(input->text()) : std::nullopt;
}

std::optional<float> FloatOf(const engine::Ref<engine::InputField>& input) {
    return input ? NumberParse::ParseFloat(input->text()) : std::nullopt;
}

// Writes without notifying, so that filling an input from the map is not taken for an edit by the
// user.
void Show(const engine::Ref<engine::InputField>& input, const std::string& text) {
    if (input) input->SetTextWithoutNotify(text);
}

void Activate(engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

// Splits at every "_".
std::vector<std::string> Parts(const std::string& text) {
    // Starting with one empty part means text without a separator still gives one part. "0_3_12"
    // gives three parts, and two separators in a row give an empty part between them.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == '_')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

}  // namespace

// ---- Set-up -----------------------------------------------------------------------------------

void EditorCoreRoot::ListInterfaceMethods(InterfaceMethodList& methods) {
    methods.Add<&EditorCoreRoot::OnSetEnemyCell>();
    methods.Add<&EditorCoreRoot::OnSetBuffCell>();
}

void EditorCoreRoot::Awake() {
    Activate(mPreviewLevel.get(), false);
    if (MoreObjsChangeRoot) MoreObjsChangeRoot->SetActive(false);
    Interface::RegisterInterface(this);
    // The listeners capture this reference instead of the bare pointer and test it on each call,
    // so they do nothing once it reads as null.
    const engine::Ref<EditorCoreRoot> self(this);
    if (formation) {
        formation->onValueChanged.AddListener([self](bool on) {
            if (self) self->FormationChangebtn(on);
        });
    }
    // The two palette toggles are one group: the enemy toggle changes whenever the mode does.
    if (mEnemyCellToggle) {
        mEnemyCellToggle->onValueChanged.AddListener([self](bool) {
            if (self) self->EnemyBuffChangebtn();
        });
    }
    // Ties an input to a member function. The text passed by the event is ignored because the
    // handler reads the input itself through TakeNumber.
    const auto onEndEdit = [self](const engine::Ref<engine::InputField>& input,
                                  void (EditorCoreRoot::*handler)()) {
        if (!input) return;
        input->onEndEdit.AddListener([self, handler](const std::string&) {
            if (self) (self.get()->*handler)();
        });
    };
    onEndEdit(combatLevelInput, &EditorCoreRoot::HpEditorChangeEvent);
    onEndEdit(ExpInput, &EditorCoreRoot::ExpEditorChangeEvent);
    onEndEdit(MoneyInput, &EditorCoreRoot::MoneyEditorChangeEvent);
}

// The palette is shown whether or not a saved level was found, since LoadDefultSave simply returns
// when it has nothing to load.
void EditorCoreRoot::Start() {
    LoadDefultSave();
    ShowEnemyGroupRoot();
}

// Balances the registration made in Awake, so requests are not sent to a destroyed editor.
void EditorCoreRoot::OnDestroy() {
    Interface::UnRegisterInterface(this);
}

// Looks the page up on every call instead of storing a pointer, because adding or removing pages
// can move the elements of the vector. The result is good only until pageList next changes.
MD_SubPages* EditorCoreRoot::mSubpage() const {
    if (!pageMap_ || !pageIndex_ || *pageIndex_ >= pageMap_->pageList.size()) return nullptr;
    return &pageMap_->pageList[*pageIndex_];
}

// Stores the map together with the position. After mEditoringMap is replaced, the selection still
// refers to the old map's page until this runs again, which is why the order of commit,
// replacement and reset matters to the callers.
void EditorCoreRoot::SelectPage(std::optional<std::size_t> position) {
    pageMap_ = position ? mEditoringMap : engine::Ref<MapDesign>();
    pageIndex_ = position;
}

// ---- The last level -----------------------------------------------------------------------------

void EditorCoreRoot::LoadDefultSave() {
    const std::string saved = engine::PlayerPrefs::GetString(Save_Path, "");
    if (saved.empty()) return;
    const std::vector<std::string> parts = Parts(saved);
    // For "0_3_12" the type is 0, the section 3 and the level 12. The type alone is parsed here;
    // the other two go into the inputs as text and are checked by LoadLevel.
    if (parts.size() != 3) return;
    // A saved entry that no longer reads is left alone: the editor starts without a level.
    const std::optional<int> type = NumberParse::ParseInt(parts[0]);
    if (!type) return;
    if (LevelTypeDrop) LevelTypeDrop->SetValueWithoutNotify(*type);
    Show(LevelSetionInput, parts[1]);
    Show(LevelInput, parts[2]);
    LoadLevel();
}

// The section is stored as typed, without the lower limit that CurrentFolder applies, so a typed
// -2 is saved as -2 and limited to 0 again when loaded. Without a dropdown the type counts as 0.
void EditorCoreRoot::SaveDefultSave() {
    const std::optional<int> section = IntOf(LevelSetionInput);
    const std::optional<int> level = IntOf(LevelInput);
    if (!section || !level) return;
    const int type = LevelTypeDrop ? LevelTypeDrop->value() : 0;
    engine::PlayerPrefs::SetString(
        Save_Path,
        std::to_string(type) + "_" + std::to_string(*section) + "_" + std::to_string(*level));
}

// ---- Levels -------------------------------------------------------------------------------------

std::optional<std::string> EditorCoreRoot::CurrentFolder() const {
    const std::optional<int> section = IntOf(LevelSetionInput);
    if (!section) return std::nullopt;
    const int type = LevelTypeDrop ? LevelTypeDrop->value() : 0;
    // The dropdown's position is cast straight to the enum, so the order of its options has to
    // match the values of eMapDesignType.
    return GameTool_MapEditor::GetNowLevelPath(static_cast<eMapDesignType>(type),
                                               std::max(0, *section));
}

void EditorCoreRoot::LoadLevelBtn() {
    LoadLevel();
}

void EditorCoreRoot::LoadLevel() {
    // Folder and level are both checked before anything is committed or replaced, so unusable
    // input leaves the current map, page and board as they were.
    const std::optional<std::string> folder = CurrentFolder();
    if (!folder || folder->empty()) return;
    const std::optional<int> level = IntOf(LevelInput);
    if (!level || *level < 0) return;
    // Must run before mEditoringMap changes: the commit writes into the page of the old selection
    // but marks mEditoringMap, so afterwards it would mark the wrong map.
    SaveCurrentMap();
    // Level 7 is looked up as "MapDesign7". If there is no such map, mEditoringMap becomes null,
    // the info line names the level, and ResetMapData empties the inputs and the board.
    mEditoringMap = GameTool_MapEditor::GetMapRes(Map_Name + std::to_string(*level), *folder);
    UpdateNowMapInfo(mEditoringMap ? "" : "地图数据不存在:" + std::to_string(*level));
    ResetMapData();
    SetCurrentBuffState();
    SaveDefultSave();
}

void EditorCoreRoot::CreateLevelBtn() {
    CreateLevel();
}

void EditorCoreRoot::CreateLevel() {
    const std::optional<int> section = IntOf(LevelSetionInput);
    // Creating needs a section of at least 1, although loading also accepts 0.
    if (!section || std::max(0, *section) < 1) return;
    const std::optional<std::string> folder = CurrentFolder();
    if (!folder || folder->empty()) return;
    // The typed level only guards the operation; the new level follows the folder's highest.
    const std::optional<int> typed = IntOf(LevelInput);
    if (!typed || *typed < 1) return;
    SaveCurrentMap();
    // With a highest mapIndex of 12 the new level is 13, named "MapDesign13".
    const int index = GetMaxLevelIndex(*folder) + 1;
    const std::string name = Map_Name + std::to_string(index);
    // The number comes from the mapIndex fields and not from the asset names, so a map of this
    // name may exist already. It is then reused with the pages it has, and Create is left out.
    MapDesign* map = GameTool_MapEditor::GetMapRes(name, *folder);
    const bool isNew = map == nullptr;
    if (isNew) map = GameTool_MapEditor::CreateMapRes(name, *folder);
    if (!map) return;
    // Section and level numbers are written for main-line maps alone; maps of other types keep the
    // values they have.
    if (LevelTypeDrop && LevelTypeDrop->value() == static_cast<int>(eMapDesignType::Main)) {
        map->mapDesignType = eMapDesignType::Main;
        map->sectionIndex = *section;
        map->mapIndex = index;
    }
    if (isNew) map->Create();
    mEditoringMap = map;
    UpdateNowMapInfo("");
    // Its first page is shown before the commit, so the commit marks the new map (whose fields
    // were just set) even when no page was edited before, and writes nothing into that page.
    ResetMapData();
    SaveCurrentMap();
    SetCurrentBuffState();
    SaveDefultSave();
}

// Starts from 0, so a folder without maps makes the first created level number 1.
int EditorCoreRoot::GetMaxLevelIndex(const std::string& _path) {
    int highest = 0;
    for (const MapDesign* map : EditorLevelMaps::InFolder(_path))
        highest = std::max(highest, map->mapIndex);
    return highest;
}

// The suffix is added whether or not a map is loaded, which lets LoadLevel append its message
// about a missing level to the line for no map.
void EditorCoreRoot::UpdateNowMapInfo(const std::string& _addStr) {
    if (!mapInfoTop) return;
    std::string line = "当前没有地图关卡信息!";
    if (mEditoringMap) {
        const bool main = mEditoringMap->mapDesignType == eMapDesignType::Main;
        line = "当前:" + std::string(main ? "主线任务" : "") + "-大关卡" +
               std::to_string(mEditoringMap->sectionIndex) + "-关卡序号" +
               std::to_string(mEditoringMap->mapIndex);
    }
    mapInfoTop->SetText(line + _addStr);
}

// There is no upper limit: stepping past the last level shows an empty board, and the input keeps
// the new number so that stepping back works from there.
void EditorCoreRoot::NextLevelBtn() {
    const std::optional<int> level = IntOf(LevelInput);
    if (!level) return;
    Show(LevelInput, std::to_string(*level + 1));
    LoadLevel();
}

void EditorCoreRoot::LastLevelBtn() {
    const std::optional<int> level = IntOf(LevelInput);
    if (!level) return;
    // 5 becomes 4, and 0 stays 0 and returns below without a reload. A typed -3 becomes 0, which
    // differs from the input and is therefore loaded.
    const int last = std::max(*level - 1, 0);
    if (last == *level) return;
    Show(LevelInput, std::to_string(last));
    LoadLevel();
}

// The map is not adopted directly. Its type, section and level go into the inputs and LoadLevel
// finds it by them, so the old map is committed and the preference updated just as for a typed
// level.
void EditorCoreRoot::LoadLevelFromExternal(MapDesign* _goto) {
    if (!_goto) return;
    if (LevelTypeDrop) LevelTypeDrop->SetValueWithoutNotify(static_cast<int>(_goto->mapDesignType));
    Show(LevelSetionInput, std::to_string(_goto->sectionIndex));
    Show(LevelInput, std::to_string(_goto->mapIndex));
    LoadLevel();
    if (mPreviewLevel) mPreviewLevel->Close();
}

void EditorCoreRoot::PreviewLevelBtn() {
    const std::optional<int> section = IntOf(LevelSetionInput);
    const std::optional<int> level = IntOf(LevelInput);
    if (!mPreviewLevel || !section || !level) return;
    const int type = LevelTypeDrop ? LevelTypeDrop->value() : 0;
    // The section is limited to 0 or more as in CurrentFolder, while the level is passed on as
    // typed.
    mPreviewLevel->StartShow(static_cast<eMapDesignType>(type), std::max(0, *section), *level);
}

void EditorCoreRoot::Btn_CopyLevelFrom0() {
    const std::optional<std::string> folder = CurrentFolder();
    if (!folder || folder->empty()) return;
    const MapDesign* source = GameTool_MapEditor::GetMapRes(Map_Name + std::string("0"), *folder);
    if (!source || !mEditoringMap) return;
    std::vector<MD_SubPages>& pages = mEditoringMap->pageList;
    // Copies page by page over the pages already there and appends those that are lacking. With
    // three source pages and two here, pages 0 and 1 are overwritten and a third is added with
    // pageindex 2. Pages beyond the source's count are kept.
    for (std::size_t i = 0; i < source->pageList.size(); ++i) {
        if (i < pages.size()) {
            pages[i].Copy(source->pageList[i]);
            continue;
        }
        MD_SubPages added;
        added.Copy(source->pageList[i]);
        added.pageindex = static_cast<int>(i);
        pages.push_back(std::move(added));
    }
    // The board has to show the copied page before the commit, or SaveCurrentMap would write the
    // old board's units over what was just copied.
    ResetMapData();
    SetCurrentBuffState();
    SaveCurrentMap();
}

void EditorCoreRoot::Btn_StartGame() {
    const MD_SubPages* page = mSubpage();
    if (!mEditoringMap || !page) return;
    // The request carries the page's pageindex as it is, counted from 0, so the page labelled 2 is
    // sent as 1.
    IT_Editor_TestPlay request{mEditoringMap->sectionIndex, mEditoringMap->mapIndex,
                               page->pageindex};
    Interface::Call(request);
}

void EditorCoreRoot::Btn_MoreFunction() {
    if (MoreObjsChangeRoot) MoreObjsChangeRoot->SetActive(!MoreObjsChangeRoot->activeSelf());
}

// Reads nothing from the board, relying on edits having been committed to the map by
// SaveCurrentMap when they were made.
void EditorCoreRoot::SaveBtnEvent() {
    GameTool_MapEditor::DoSaveAssetToDisc();
}

// ---- The map and its pages ----------------------------------------------------------------------

void EditorCoreRoot::SaveCurrentMap() {
    // Without a map, a selected page or a board this neither gathers units nor marks the map. The
    // units are read in the page's own format, so isFormat66 must already match what the board
    // shows.
    MD_SubPages* page = mSubpage();
    if (!mEditoringMap || !page || !mBordRoot) return;
    page->units = mBordRoot->GetGridUnits(page->isFormat66);
    GameTool_MapEditor::SaveMapDesignForDirty(*mEditoringMap);
}

void EditorCoreRoot::ResetMapData() {
    if (!mEditoringMap) {
        Show(MoneyInput, "");
        Show(ExpInput, "");
        Show(combatLevelInput, "");
        if (mPageTxt) mPageTxt->SetText("0");
        // No page stays selected either, so that no later commit writes the empty board over
        // a page of the map shown before.
        SelectPage(std::nullopt);
        if (mBordRoot) mBordRoot->SetMapDesign(nullptr, nullptr);
        return;
    }
    Show(MoneyInput, std::to_string(mEditoringMap->currency));
    Show(ExpInput, engine::NumberText::Format(mEditoringMap->expValue));
    Show(combatLevelInput, engine::NumberText::Format(mEditoringMap->combatCorrect));
    // Every reset returns to the first page. A map without pages gets no selection, so later
    // commits have no page to write into.
    SelectPage(mEditoringMap->pageList.empty() ? std::nullopt : std::optional<std::size_t>(0));
    ResetPageData();
}

void EditorCoreRoot::ResetPageData() {
    MD_SubPages* page = mSubpage();
    if (!page || !mEditoringMap) return;
    // Set without notifying, since a notification would run FormationChangebtn and mark the map as
    // changed merely because a page was shown.
    if (formation) formation->SetIsOnWithoutNotify(page->isFormat66);
    if (mPageTxt) {
        mPageTxt->SetText(std::to_string(page->pageindex + 1) + "/" +
                          std::to_string(mEditoringMap->pageList.size()) + "页");
    }
    if (mBordRoot) mBordRoot->SetMapDesign(mEditoringMap.get(), page);
}

// Works from the page's pageindex as its place in the list, so the two must agree. On the last of
// three pages a step of 1 gives 3, which is clamped to 2, and the same page is shown again.
// Nothing is committed on leaving, as edits already were.
void EditorCoreRoot::TurnPage(int step) {
    const MD_SubPages* page = mSubpage();
    if (!mEditoringMap || !page) return;
    const int last = static_cast<int>(mEditoringMap->pageList.size()) - 1;
    SelectPage(static_cast<std::size_t>(std::clamp(page->pageindex + step, 0, last)));
    ResetPageData();
}

void EditorCoreRoot::NextPageBtn() {
    TurnPage(1);
}

void EditorCoreRoot::LastPageBtn() {
    TurnPage(-1);
}

void EditorCoreRoot::CreatePage() {
    if (!mEditoringMap) return;
    mEditoringMap->CreatePage();
    // Selects the last position, on the understanding that the map puts its new page at the end.
    SelectPage(mEditoringMap->pageList.size() - 1);
    ResetPageData();
}

void EditorCoreRoot::DeletePage() {
    const MD_SubPages* page = mSubpage();
    if (!mEditoringMap || !page) return;
    // Taken before the removal, because page points into the list and must not be read once the
    // list has changed.
    const int position = page->pageindex;
    if (!mEditoringMap->RemovePage(page)) return;
    // Removing the middle of three pages selects position 1 again, now held by the page that
    // followed. Removing the third clamps 2 to 1, the new last page.
    const int last = static_cast<int>(mEditoringMap->pageList.size()) - 1;
    SelectPage(static_cast<std::size_t>(std::clamp(position, 0, last)));
    ResetPageData();
}

// The board is rebuilt in the new format before the commit, so the units are gathered from a board
// that matches isFormat66.
void EditorCoreRoot::FormationChangebtn(bool _isSelect) {
    MD_SubPages* page = mSubpage();
    if (!page) return;
    page->isFormat66 = _isSelect;
    if (mBordRoot) mBordRoot->SetMapDesign(mEditoringMap.get(), page);
    SaveCurrentMap();
}

// The field's type selects the parser at compile time, IntOf for int and FloatOf otherwise. The
// template is defined in this source file, so it can be used only from here unless it is
// instantiated explicitly.
template <typename T>
void EditorCoreRoot::TakeNumber(const engine::Ref<engine::InputField>& input, T MapDesign::*field) {
    std::optional<T> value;
    if constexpr (std::is_same_v<T, int>)
        value = IntOf(input);
    else
        value = FloatOf(input);
    if (!mEditoringMap || !value) return;
    mEditoringMap.get()->*field = *value;
    SaveCurrentMap();
}

// Despite its name this edits the map's combatCorrect, typed into combatLevelInput.
void EditorCoreRoot::HpEditorChangeEvent() {
    TakeNumber(combatLevelInput, &MapDesign::combatCorrect);
}

void EditorCoreRoot::ExpEditorChangeEvent() {
    TakeNumber(ExpInput, &MapDesign::expValue);
}

void EditorCoreRoot::MoneyEditorChangeEvent() {
    TakeNumber(MoneyInput, &MapDesign::currency);
}

// ---- Palettes -----------------------------------------------------------------------------------

void EditorCoreRoot::EnemyBuffChangebtn() {
    // Anything other than an enemy toggle that is on, including an unset one, means buff mode.
    if (mEnemyCellToggle && mEnemyCellToggle->isOn())
        ShowEnemyGroupRoot();
    else
        ShowBuffGroupRoot();
}

void EditorCoreRoot::ShowEnemyGroupRoot() {
    // The mode is set first because SetCurrentBuffState reads it to decide what the board is told.
    mCellMode = 0;
    Activate(mEnemyGroup.get(), true);
    Activate(mBuffGroup.get(), false);
    SetCurrentBuffState();
}

void EditorCoreRoot::ShowBuffGroupRoot() {
    mCellMode = 1;
    Activate(mEnemyGroup.get(), false);
    Activate(mBuffGroup.get(), true);
    SetCurrentBuffState();
}

void EditorCoreRoot::SetCurrentBuffState() {
    if (!mBordRoot) return;
    // The board receives a buff name just in buff mode with a buff selected. Callers run this
    // after changing the mode, the selection, the loaded map or a cell's buffs.
    const bool showBuff = mCellMode == 1 && mSelectBuffCell;
    mBordRoot->SetCurrentBuff(showBuff ? mSelectBuffCell->gameObject()->name() : "");
}

void EditorCoreRoot::SetEnemyCell(EnemyEditorCache* _enemy) {
    if (!_enemy) return;
    // The old cell is switched off before the new one is switched on. If both are the same cell it
    // ends up selected; the reverse order would leave it off.
    if (mSelectEnemyCell) mSelectEnemyCell->_select(false);
    mSelectEnemyCell = _enemy;
    _enemy->_select(true);
}

void EditorCoreRoot::SetBuffCell(BuffEditorCache* _buff) {
    if (!_buff) return;
    if (mSelectBuffCell) mSelectBuffCell->_select(false);
    mSelectBuffCell = _buff;
    _buff->_select(true);
    if (BuffInput_InputTextRoot) {
        // Hidden first and shown again for a revive alone, the one type whose value
        // GetCurrentMDBuff reads from the input.
        BuffInput_InputTextRoot->SetActive(false);
        if (_buff->mBuffType == eEditorBuffType::Revive) BuffInput_InputTextRoot->SetActive(true);
    }
    SetCurrentBuffState();
}

void EditorCoreRoot::OnSetEnemyCell(IT_Editor_SetEnemyCell& request) {
    // The selection goes to the editor that the palette itself refers to, which need not be the
    // object answering the request.
    EnemyGroupRoot* group = EnemyGroupRoot::Of(request.mGroupRoot);
    if (group && group->EditorCore) group->EditorCore->SetEnemyCell(request.mCell);
}

void EditorCoreRoot::OnSetBuffCell(IT_Editor_SetBuffCell& request) {
    // If the palette cannot be resolved or has no editor, the request is dropped and the selected
    // buff stays as it was.
    BuffGroupRoot* group = BuffGroupRoot::Of(request.mGroupRoot);
    if (group && group->EditorCore) group->EditorCore->SetBuffCell(request.mCell);
}
