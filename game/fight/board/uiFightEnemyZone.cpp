/*
 * Builds the enemies of a level page, keeps account of who is alive, and tears the board down
 * again. ResetEnemy clears the last board, picks the active layout and hands each unit to
 * CreateEmeny, which puts the new enemy on the full list, on its cell, and on either the alive or
 * the dead list. EmyDead and EmyRevive then move it between those two lists, while the full list
 * and the cell keep it until ClearAllEnemy. The win test asks the enemies on the full list, not
 * the dead list, because a dead enemy may still have revives left.
 */
#include "game/fight/board/uiFightEnemyZone.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextFormat.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/ex/Ex_Transform.h"
#include "game/data/map/GameTool_MapEditor.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "game/fight/views/FightViewRes.h"

CF_REFLECT(uiFightEnemyZone);

using engine::Debug;
using engine::GameObject;

namespace {

// The one buff name CreateEmeny acts on: its value becomes the enemy's revive count.
constexpr const char* kRevive = "BDC_Revive";
// Height of the heart display above the cell marker when the enemy has no "hppos" child.
constexpr float kHeartHeight = 30.0f;

// Compares pointers, not contents, and keeps the order of the rest. The result tells the caller
// whether the enemy was listed, which is how EmyDead and EmyRevive refuse to book twice.
bool Remove(EnemyUnits& list, const std::shared_ptr<EnemyUnit>& enemy) {
    const auto found = std::find(list.begin(), list.end(), enemy);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

std::string EnemyName(const std::shared_ptr<EnemyUnit>& enemy) {
    return enemy ? "the enemy at " + enemy->mPos.ToString() : std::string("an empty enemy");
}

std::string UnitName(const MapDesign& map, const MD_GridUnit& unit) {
    return "map " + std::to_string(map.sectionIndex) + "-" + std::to_string(map.mapIndex) +
           " unit \"" + unit.enemyCache + "\" at " + unit.posI.ToString();
}

}  // namespace

void uiFightEnemyZone::Init() {
    if (m55Postion) m55Postion->Initialized();
    if (m66Postion) m66Postion->Initialized();
}

void uiFightEnemyZone::SetRoom(const RunLevelTray& _tray) {
    const StageRoomIndex room = StageRoomIndex::OfLevel(_tray.mLevel);
    if (mStageRoom && mStageRoom->IsRoom(room.mMapIndex, room.mSubIndex)) return;
    if (mStageRoom) Ex_GameObject::safeDestory(mStageRoom->gameObject());
    // Reset before CreateRoom, which returns early when there is no template; otherwise the member
    // would still refer to the destroyed room.
    mStageRoom = nullptr;
    CreateRoom(room.mMapIndex, room.mSubIndex);
}

// Does not remove a room already shown; SetRoom does that first. Without a template it leaves
// mStageRoom as it is.
void uiFightEnemyZone::CreateRoom(int _mapIndex, int _subIndex) {
    const StageRoom* room =
        FightViewRes::GetStageRoom(StageRoomIndex::RoomName(_mapIndex, _subIndex));
    if (!room) return;
    StageRoom* shown = engine::Object::Instantiate(room);
    Ex_Transform::toParentClear(shown->transform(), transform());
    shown->transform()->SetLocalPosition(engine::Vector3::zero);
    shown->gameObject()->SetActive(true);
    shown->Init();
    mStageRoom = shown;
}

void uiFightEnemyZone::ResetEnemy(const RunLevelTray& _tray) {
    // Clearing comes before the map is looked up, so a missing map or page leaves an empty board
    // and not the enemies of the previous one.
    ClearAllEnemy();
    const MapDesign* map = GameTool_Resource::GetMainMap(_tray.mSection, _tray.mLevel);
    if (!map) return;
    if (map->pageList.empty()) {
        Debug::LogError("uiFightEnemyZone: map " + std::to_string(_tray.mSection) + "-" +
                        std::to_string(_tray.mLevel) + " has no page; the board stays empty");
        return;
    }
    LevelSaveStruct& level = GameSave_Common::instance()->mLevelSave;
    // Works on the save itself through the reference, so the clamped page stays in the save. It
    // relies on the check above that the map has a page, and it makes the index on the next line
    // valid.
    level.ClampLevelPage(*map);
    const MD_SubPages& page = map->pageList[static_cast<std::size_t>(level.mLevelPage)];

    Ex_GameObject::to(m55Postion, !page.isFormat66);
    Ex_GameObject::to(m66Postion, page.isFormat66);
    // Must be set before the units are created: CreateEmeny finds cells through this layout, and
    // with the old one a 6x6 page could be placed on 5x5 cells.
    mChooseEnemyPos = page.isFormat66 ? m66Postion : m55Postion;

    for (const MD_GridUnit& unit : page.units) {
        const EnemyEditorCache* entry = GameTool_MapEditor::GetEnemyCache(unit.enemyCache);
        if (!entry || !entry->mEnemy) {
            Debug::LogError("uiFightEnemyZone: " + UnitName(*map, unit) +
                            " names no enemy entry; the unit is skipped");
            continue;
        }
        CreateEmeny(unit, *entry->mEnemy, *map, page);
    }
}

std::shared_ptr<EnemyUnit> uiFightEnemyZone::CreateEmeny(const MD_GridUnit& unit,
                                                         const GameObject& _lrEnemy,
                                                         const MapDesign& map,
                                                         const MD_SubPages& page) {
    // Both refusals come before anything is instantiated, so a skipped unit leaves no object in
    // the scene and no entry in a list. The marker is required too, since the body and possibly
    // the hearts are placed from it.
    const std::shared_ptr<BattleZoneGrid> cell = GetZoneGrid(unit.posI);
    if (!cell || !cell->mBordPos) {
        Debug::LogError("uiFightEnemyZone: " + UnitName(map, unit) +
                        " stands off the board's layout; the unit is skipped");
        return nullptr;
    }
    if (!_lrEnemy.GetComponent<LREnemy>()) {
        Debug::LogError("uiFightEnemyZone: " + UnitName(map, unit) + ": the template " +
                        _lrEnemy.name() + " has no LREnemy; the unit is skipped");
        return nullptr;
    }

    GameObject* body = engine::Object::Instantiate(&_lrEnemy);
    Ex_Transform::toParentClear(body->transform(), EmyRoot ? EmyRoot->transform() : transform());
    body->SetName(
        engine::TextFormat::Format("{0}:{1}_{2}", _lrEnemy.name(), unit.posI.x, unit.posI.y));
    body->SetActive(true);
    // The world position is set after parenting, so the body ends on the cell marker whatever
    // parenting did to its transform.
    body->transform()->SetPosition(cell->mBordPos->transform()->position());
    LREnemy* kind = body->GetComponent<LREnemy>();
    kind->Init();

    auto enemy = std::make_shared<EnemyUnit>();
    enemy->mResRoot = kind;
    enemy->mZone = this;
    // The fraction is dropped: a rate of 1.5 on a base of 5 gives 7, while 0.5 on a base of 1
    // gives 0 and takes the no-hit-points path below.
    enemy->mMaxHp = enemy->mHp = engine::Mathf::TruncToInt(kind->_hpRate * page.mHpBaseValue);
    const bool noHitPoints = enemy->mHp <= 0;
    if (noHitPoints) {
        Debug::LogError(engine::TextFormat::Format("关卡{0}_{1},关卡HP数据有问题：{2}",
                                                   map.sectionIndex, map.mapIndex,
                                                   page.mHpBaseValue));
    }
    enemy->mPos = unit.posI;
    enemy->mZoneGrid = cell;
    enemy->mArmorValue = kind->_armor;
    enemy->mAvoidanceValue = kind->_void;
    enemy->mResiFire = kind->_rsiFire;
    enemy->mResiIce = kind->_rsiIce;
    enemy->mResiLight = kind->_rsiLight;
    // Other buffs have no effect here. The value is truncated, so 1.9 means one revive.
    for (const MD_Buff& buff : unit.buffs) {
        if (buff._buffName == kRevive)
            enemy->SetReviveCount(engine::Mathf::TruncToInt(buff._value));
    }
    // Needs mResRoot, set above, as the parent of the hearts, and fills mHpBar, which the branch
    // for enemies without hit points hides.
    AttachHeartDisplay(*enemy, *cell);
    enemy->Init();
    // Reads mPos and the picture of mResRoot, so both must be set by now.
    enemy->SetRotate(page.isFormat66);

    mEnemyList.push_back(enemy);
    cell->mEnemyList.push_back(enemy);
    if (noHitPoints) {
        // Booked dead from the start and never revived, so that the board can still be won.
        enemy->SetReviveCount(0);
        // Goes onto the dead list directly and not through EmyDead, which would refuse an enemy
        // that was never alive and would also play its death. The early return skips the alive
        // list and the entrance animation, but the caller still gets the enemy.
        mDeadEnemyList.push_back(enemy);
        Ex_GameObject::to(kind->mRenderObj, false);
        Ex_GameObject::to(enemy->mHpBar, false);
        return enemy;
    }
    mAliveEnemyList.push_back(enemy);
    kind->PlayAnimation(eEnemyAnimationName::comeout, 0);
    return enemy;
}

// Without a heart template the enemy simply has no display. Otherwise the display hangs under the
// enemy's body and is kept in mHpBar, through which EnemyDead hides it and Destory removes it.
void uiFightEnemyZone::AttachHeartDisplay(EnemyUnit& enemy, const BattleZoneGrid& cell) {
    const EmyHeartHp* heart = FightViewRes::GetEmyHeartHpBar();
    if (!heart || !enemy.mResRoot) return;
    EmyHeartHp* hearts = engine::Object::Instantiate(heart);
    GameObject* display = hearts->gameObject();
    Ex_Transform::toParentClear(display->transform(), enemy.mResRoot->transform());
    hearts->SetHeartCount(1);
    if (const GameObject* hpPos = enemy.mResRoot->GetHpObj()) {
        display->transform()->SetPosition(hpPos->transform()->position());
    } else {
        // Falls back to the cell marker, raised in world space: a marker at y 100 puts the hearts
        // at y 130.
        engine::Vector3 above = cell.mBordPos->transform()->position();
        above.y += kHeartHeight;
        display->transform()->SetPosition(above);
    }
    enemy.mHpBar = display;
}

void uiFightEnemyZone::EmyDead(const std::shared_ptr<EnemyUnit>& _enemy) {
    // The removal is also the guard: a second report of the same death finds nothing to remove and
    // ends here, so no second dead entry or coin drop follows.
    if (!_enemy || !Remove(mAliveEnemyList, _enemy)) {
        Debug::LogError("uiFightEnemyZone.EmyDead: " + EnemyName(_enemy) +
                        " is not alive on the board; its death is not booked again");
        return;
    }
    _enemy->EnemyDead();
    mDeadEnemyList.push_back(_enemy);
    // An enemy at 0 hit points with one revive left is on the dead list but not truly dead, so it
    // drops nothing yet.
    if (mStuffMgr && _enemy->isTrueDead() && _enemy->mResRoot)
        mStuffMgr->CreateGlod(_enemy->mResRoot->GetStandPos());
}

void uiFightEnemyZone::EmyRevive(const std::shared_ptr<EnemyUnit>& _enemy) {
    if (!_enemy || !Remove(mDeadEnemyList, _enemy)) {
        Debug::LogError("uiFightEnemyZone.EmyRevive: " + EnemyName(_enemy) +
                        " is not dead on the board; no revive is booked");
        return;
    }
    _enemy->EnemyRevive();
    // A revived enemy loses its old place in the alive list, so queries that follow that list
    // report it after those already there.
    mAliveEnemyList.push_back(_enemy);
}

void uiFightEnemyZone::FightToFighting() {
    // Goes by index, reads the size anew each turn and holds its own pointer, so the loop stays
    // valid if a start adds enemies to the list; those are then started too.
    for (std::size_t i = 0; i < mEnemyList.size(); ++i) {
        const std::shared_ptr<EnemyUnit> enemy = mEnemyList[i];
        enemy->StartToFight();
    }
}

bool uiFightEnemyZone::IsEmyAllDead() const {
    return std::all_of(mEnemyList.begin(), mEnemyList.end(),
                       [](const std::shared_ptr<EnemyUnit>& enemy) { return enemy->isTrueDead(); });
}

void uiFightEnemyZone::ClearAll() {
    if (EftRoot) Ex_Transform::DeleteChildren(EftRoot->transform());
    if (mUICanvas) Ex_Transform::DeleteChildren(mUICanvas->transform());
    if (mStuffMgr) mStuffMgr->ClearAll();
}

void uiFightEnemyZone::ClearAllEnemy() {
    // Both layouts are emptied, not just the active one, because the next page may use the other.
    // The cells share ownership of the enemies and would otherwise keep returning destroyed ones.
    if (m55Postion) m55Postion->ClearEnemy();
    if (m66Postion) m66Postion->ClearEnemy();
    // The full list also holds the dead, so this one walk reaches every enemy; it has to run
    // before the lists are cleared.
    for (const std::shared_ptr<EnemyUnit>& enemy : mEnemyList) enemy->Destory();
    mEnemyList.clear();
    mAliveEnemyList.clear();
    mDeadEnemyList.clear();
    if (mStuffMgr) mStuffMgr->ClearAll();
}

std::shared_ptr<BattleZoneGrid> uiFightEnemyZone::GetZoneGrid(Vector2I _pos) const {
    return GetZoneGrid(_pos.x, _pos.y);
}

std::shared_ptr<BattleZoneGrid> uiFightEnemyZone::GetZoneGrid(int x, int y) const {
    // No layout is active until a page has been set up; until then every lookup gives null and the
    // queries built on it come back empty.
    return mChooseEnemyPos ? mChooseEnemyPos->GetZoneGrid(x, y) : nullptr;
}

std::shared_ptr<EnemyUnit> uiFightEnemyZone::GetEnemyAtPos(Vector2I _pos) const {
    const std::shared_ptr<BattleZoneGrid> cell = GetZoneGrid(_pos);
    return cell ? cell->GetEnemy() : nullptr;
}

std::shared_ptr<EnemyUnit> uiFightEnemyZone::GetliveEnemyAtPos(Vector2I _pos) const {
    std::shared_ptr<EnemyUnit> enemy = GetEnemyAtPos(_pos);
    return enemy && enemy->isAlive() ? enemy : nullptr;
}
