#include "game/screens/guide/GuideSteps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/timer/TimeInterface.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/machine/layout/MHChargeSystem.h"
#include "game/screens/charge/uiPageCharge.h"
#include "game/screens/guide/FCanvas_Guide.h"
#include "game/screens/map/FCanvas_MapDetail.h"
#include "game/screens/map/uiPageMap.h"
#include "game/screens/tabs/uiMainScreen.h"

namespace {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;

constexpr float kShortDelay = 0.05f;  // seconds of scaled time
constexpr float kDelay = 0.1f;        // seconds of scaled time
const Vector3 kBoxHigh{0.0f, 530.0f, 0.0f};
const Vector3 kBoxLow{0.0f, -307.0f, 0.0f};

const char* const kNewSlotsText = "通过关卡就可以升级附魔阵，可以解锁更多的武器槽和技能槽。";
const char* const kHelpText = "点击问号，可以查看更多的玩法说明。";
const char* const kRangeText =
    "点击范围按钮，可以总览每个武器攻击的范围，和锁敌的规则。合理搭配武器和技能才能达到有效的清怪"
    "。";
const char* const kLocationsText =
    "每个关卡有多个地点，每个地点的怪物配置不同。它们共享一个关卡进度。您可以针对每一个地点的怪物配"
    "置"
    "进行装备搭配，以达到效率通关.";
const char* const kMonsterText = "点击怪物可以查看怪物详情.";
const char* const kChangeText = "点击切换地点，找到适合自身装备的地形.";

int Level() {
    const GameSave_Common* common = GameSave_Common::instance();
    return common ? common->mLevelSave.mLevel : 0;
}

void Advance() {
    GameSave_Common::instance()->mPlayerSave.mGuideIndex += 1;
    GameSaveMgr::Instance().SaveAll();
}

void After(float seconds, std::function<void()> show) {
    TimeInterface::AddTimer(
        seconds, [show = std::move(show)](TimeTick&) { show(); }, 1, false);
}

// Where the guide points at a control: the centre of its rectangle, else its position.
Vector3 Place(const engine::Component& target) {
    const auto* rect = engine::RectTransform::Of(target.transform());
    if (!rect) return target.transform()->position();
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
}

// The overlay, shown; null when its template cannot be made.
FCanvas_Guide* Overlay() {
    FCanvas_Guide* guide = FCanvas_Guide::Instance();
    if (guide) guide->Show(nullptr);
    return guide;
}

// What a step's overlay shows around the place it points at: the finger's angle, the touch
// rectangle's size, the box (its place in the overlay and its text) when it has one, the mask.
struct Display {
    float angle = 0.0f;
    Vector2 size;
    const char* text = nullptr;
    Vector3 box{};
    bool mask = false;
};

// The steps' displays, as GuideSteps.h's table gives them.
const Display kTopTab{.size = {150.0f, 150.0f}};
const Display kSkillTab{.angle = 180.0f, .size = {180.0f, 150.0f}};
const Display kSaveButton{.size = {150.0f, 150.0f}};
const Display kNewSlots{
    .size = {2000.0f, 250.0f}, .text = kNewSlotsText, .box = kBoxHigh, .mask = true};
const Display kHelpButton{.size = {120.0f, 120.0f}, .text = kHelpText, .box = kBoxHigh};
const Display kRangeButton{
    .angle = 90.0f, .size = {150.0f, 150.0f}, .text = kRangeText, .box = kBoxLow};
const Display kLocation{.size = {190.0f, 150.0f}, .text = kLocationsText, .box = kBoxHigh};
const Display kMonster{.size = {100.0f, 100.0f}, .text = kMonsterText, .box = kBoxLow};
const Display kChange{.size = {350.0f, 300.0f}, .text = kChangeText, .box = kBoxHigh};

// Shows the overlay as `display` says, the finger on `at` and the touch rectangle over it.
void Show(Vector3 at, const Display& display) {
    FCanvas_Guide* guide = Overlay();
    if (!guide) return;
    if (display.text) guide->ShowBoxInfo(display.box, display.text);
    if (display.mask) guide->SetShelterMask(true);
    guide->ShowFinger(at, display.angle);
    guide->SetCollider(at, display.size);
}

// The target pointed at after the delay, at its place then, when it is still there.
template <typename Target>
void ShowLater(Ref<Target> target, const Display& display) {
    Advance();
    After(kDelay, [target, display] {
        if (target) Show(Place(*target), display);
    });
}

// Shows the overlay with the finger sliding from a bag card to a machine cell, and the touch
// rectangle a band over both.
void SlideFrom(const engine::Component& card, const engine::Component& cell) {
    FCanvas_Guide* guide = Overlay();
    if (!guide) return;
    const Vector3 from = Place(card);
    const Vector3 to = Place(cell);
    guide->MoveFinger(from, to, 0.0f);
    const Vector3 middle = (from + to) * 0.5f;
    guide->SetCollider({middle.x, middle.y + 50.0f, middle.z},
                       {2000.0f, std::fabs(from.y - to.y) + 300.0f});
}

uiGameTopTabTray* TopTab(eGameTopTable type) {
    const uiMainScreen* main = uiMainScreen::Current();
    return main && main->mGameTopMgr ? main->mGameTopMgr->GetTab(type) : nullptr;
}

ChargeMachineResEditor* EditedMachine(const uiPageCharge* page) {
    return page && page->mChargeModelEditor ? page->mChargeModelEditor->ChargeMachineRes()
                                            : nullptr;
}

template <typename Cell>
Ref<Cell> FirstOf(const std::vector<Ref<Cell>>& cells) {
    return cells.empty() ? Ref<Cell>() : cells.front();
}

// Steps 9 to 11: the place read now, the overlay after the delay.
void ShowLater(Vector3 at, const Display& display) {
    Advance();
    After(kDelay, [at, display] { Show(at, display); });
}

// The level popup when it exists, without making one.
FCanvas_MapDetail* LevelPopup() {
    return FCanvas_MapDetail::InstanceIsNull() ? nullptr : FCanvas_MapDetail::Instance();
}

// Steps 0 and 8: a top tab, pointed at when it exists.
void PointAtTopTab(eGameTopTable type) {
    const Ref<uiGameTopTabTray> tab = TopTab(type);
    Advance();
    if (tab) Show(Place(*tab), kTopTab);
}

// Steps 1 and 3: a card dragged onto a cell, after the delay, when both are still there.
template <typename Card, typename Cell>
void SlideLater(float delay, Ref<Card> card, Ref<Cell> cell) {
    Advance();
    After(delay, [card, cell] {
        if (card && cell) SlideFrom(*card, *cell);
    });
}

}  // namespace

int GuideSteps::Index() {
    const GameSave_Common* common = GameSave_Common::instance();
    return common ? common->mPlayerSave.mGuideIndex : -1;
}

void GuideSteps::Run(Check check) {
    using Handler = void (*)();
    struct Step {
        Check check;
        Handler handler;
    };
    static constexpr std::array<Step, FCanvas_Guide::kStepCount> kSteps{{
        {Check::Main, &HandleGuide_fazhenBtn},
        {Check::Skill, &HandleGuide_DragWeapon},
        {Check::Skill, &HandleGuide_ClickFumoBtn},
        {Check::Skill, &HandleGuide_DragFumo},
        {Check::Skill, &HandleGuide_DifBtn},
        {Check::Skill, &HandleGuide_ComeNewFumo},
        {Check::Skill, &HandleGuide_GuideBtn},
        {Check::Skill, &HandleGuide_ClickScopeLegend},
        {Check::Main, &HandleGuide_ClickMap},
        {Check::Map, &HandleGuide_ClickMapLocal},
        {Check::Map, &HandleGuide_ClickMonster},
        {Check::Map, &HandleGuide_ChangeMap},
    }};
    const int index = Index();
    if (index < 0 || index >= static_cast<int>(kSteps.size())) return;
    const Step& step = kSteps[static_cast<std::size_t>(index)];
    if (step.check == check) step.handler();
}

void GuideSteps::HandleGuide_fazhenBtn() {
    PointAtTopTab(eGameTopTable::Skill);
}

void GuideSteps::HandleGuide_DragWeapon() {
    const uiPageCharge* page = uiPageCharge::Current();
    const ChargeMachineResEditor* machine = EditedMachine(page);
    Ref<uiBagPack_weaponProto> card =
        page && page->mBagPackWeaponRoot ? page->mBagPackWeaponRoot->GetFirstWeapon() : nullptr;
    SlideLater(kShortDelay, card, machine ? FirstOf(machine->mAllWeapons) : nullptr);
}

void GuideSteps::HandleGuide_ClickFumoBtn() {
    const uiPageCharge* page = uiPageCharge::Current();
    ShowLater(page ? page->mBpTab_Skill : nullptr, kSkillTab);
}

void GuideSteps::HandleGuide_DragFumo() {
    const uiPageCharge* page = uiPageCharge::Current();
    const ChargeMachineResEditor* machine = EditedMachine(page);
    Ref<uiBagPack_SkillProto> card =
        page && page->mBagPackSkillRoot ? page->mBagPackSkillRoot->GetFirstSkill() : nullptr;
    SlideLater(kDelay, card, machine ? FirstOf(machine->mAllSkill) : nullptr);
}

void GuideSteps::HandleGuide_DifBtn() {
    const MHChargeSystem* charge = MHChargeSystem::instance();
    if (!charge || !charge->mEidtor || !charge->mEidtor->CheckEquipIsDif()) return;
    const uiPageCharge* page = uiPageCharge::Current();
    ShowLater(page ? page->mBtnSaveDeploy : nullptr, kSaveButton);
}

void GuideSteps::HandleGuide_ComeNewFumo() {
    const ChargeMachineResEditor* machine = EditedMachine(uiPageCharge::Current());
    if (!machine || machine->mAllSkill.size() < 2) return;
    const ChaSkillGridEditor* slot = nullptr;
    for (const Ref<ChaSkillGridEditor>& cell : machine->mAllSkill) {
        if (cell && cell->mUniquePos.y == 3) {
            slot = cell.get();
            break;
        }
    }
    if (!slot) return;
    Advance();
    Show(Place(*slot), kNewSlots);
}

void GuideSteps::HandleGuide_GuideBtn() {
    const Ref<uiPageCharge> page = uiPageCharge::Current();
    if (!page || !page->mGuideBtn) return;
    const Ref<engine::GameObject> button = page->mGuideBtn;
    Advance();
    After(kDelay, [page, button] {
        if (!button) return;
        if (page) page->ForceUnActiveToGuide();
        Show(Place(*button->transform()), kHelpButton);
    });
}

void GuideSteps::HandleGuide_ClickScopeLegend() {
    const uiPageCharge* page = uiPageCharge::Current();
    if (Level() < 5 || !page || !page->mScopeLegend) return;
    const Ref<UISpriteSwaps> button = page->mScopeLegend;
    Advance();
    Show(Place(*button), kRangeButton);
}

void GuideSteps::HandleGuide_ClickMap() {
    if (Level() < 6) return;
    PointAtTopTab(eGameTopTable::Map);
}

namespace {

// The location buttons a card shows: the first ones, one per location of its level; the rest of
// its buttons are hidden.
int ShownCount(const std::vector<Ref<UISpriteSwaps>>& buttons) {
    return static_cast<int>(std::count_if(buttons.begin(), buttons.end(), [](const auto& button) {
        return button && button->gameObject()->activeSelf();
    }));
}

}  // namespace

void GuideSteps::HandleGuide_ClickMapLocal() {
    const uiPageMap* map = uiPageMap::Current();
    const MapChooseChunk* card = map ? map->CurrentChunk() : nullptr;
    if (!card || ShownCount(card->activePageList) < 2) return;
    // The button of the level's last location: the card's last one may stand for none.
    const int last = ShownCount(card->selectPageList) - 1;
    if (last < 0 || !card->selectPageList[static_cast<std::size_t>(last)]) return;
    Vector3 at = Place(*card->selectPageList[static_cast<std::size_t>(last)]);
    at.x -= 50.0f;
    ShowLater(at, kLocation);
}

void GuideSteps::HandleGuide_ClickMonster() {
    const FCanvas_MapDetail* popup = LevelPopup();
    if (!popup || popup->monsterList().empty() || !popup->monsterList().front()) return;
    ShowLater(Place(*popup->monsterList().front()->transform()), kMonster);
}

void GuideSteps::HandleGuide_ChangeMap() {
    const FCanvas_MapDetail* popup = LevelPopup();
    if (!popup || !popup->mChangleBtn) return;
    ShowLater(Place(*popup->mChangleBtn->transform()), kChange);
}
