#pragma once
// The enemy board: the upper half of the fight screen, a 5×5 or 6×6 grid of cells on which the
// enemies of the current level page stand. It builds the enemies of a page, keeps the lists of
// all, alive and dead enemies, books deaths and revives, answers the win test, picks the room
// backdrop of the level and answers every neighbourhood query of the searches, abilities,
// projectiles and enemy skills. One instance, under the fight root's "FightUpZone"; the fight
// loop resets it at the start of every board and hands it every enemy death.
//
// Positions: x is the column, y the row; up is y - 1, down y + 1. Every lookup goes through the
// active layout, whose cells are the only bounds test: a position off it has no cell and adds
// nothing to a query. A dead enemy stays on its cell until the next reset: the queries that read
// cells return dead enemies too, unless their name says alive (live); the queries that start
// from the alive list return living ones. Each query returns a new list the caller owns.
//
//   query                        cells looked at, in result order                  who counts
//   GetEnemyRoundFor8(p)         up-left, up, up-right, left, right, down-left,    any
//                                down, down-right
//   GetEnemyRoundFor8Alive(p)    the same eight                                    alive
//   GetEnemyVHFor4(p)            up, left, right, down                             any
//   GetEnemyObliqueFor4(p)       up-left, up-right, down-left, down-right          any
//   GetEmptyVHFor4(p)            up, left, right, down: cells without any enemy     cells
//   GetZoneGridVHFor4(p)         up, left, right, down: every cell                  cells
//   GetZoneGridObliqueFor4(p)    the four diagonals: every cell                     cells
//   GetEnemyRightColumn3(p)      (x+1, y-1), (x+1, y), (x+1, y+1)                   any
//   GetEnemyLeftColumn3(p)       (x-1, y-1), (x-1, y), (x-1, y+1)                   any
//   GetEnemyTopRow3(p)           (x-1, y-1), (x, y-1), (x+1, y-1)                   any
//   GetEnemyDownRow3(p)          (x-1, y+1), (x, y+1), (x+1, y+1)                   any
//   GetEnemyByRow(row)           alive list members with y = row, in its order      alive
//   GetEnemyByColumn(column)     alive list members with x = column                 alive
//   GetEnemyAlone()              alive list members with no living neighbour        alive
//   GetEnemyEnclosure()          a row per alive list member: its living neighbours alive
//   GetEnemyVerticalFor2(list)   per e of the list (null: the alive list): [e, (x, y+1)]
//   GetEnemyHorizonFor2(list)    the same with (x+1, y)
//   GetEnemyVerticalFor3(list)   per e: [e, (x, y+1) when there, (x, y+2) when there] when
//                                either is there; then pruned (below)
//   GetEnemyHorizonFor3(list)    the same with (x+1, y) and (x+2, y)
// The partners of the group queries count whether dead or alive. Pruning of the triple queries:
// when some group has three members and some exactly two, every group of two or fewer goes; the
// rest keep their order. A group may skip an empty middle cell: [(2,0), (2,2)].
//
// Building a page (ResetEnemy): the map of the tray's section and level, the page of the saved
// level position (clamped into the map's pages), its layout shown and the other hidden, then
// one enemy per unit in order. A unit whose enemy entry is unknown or whose cell is off the
// layout is skipped with one error line ("uiFightEnemyZone: ..."). An enemy whose hit points
// come to 0 or less is logged ("关卡{0}_{1},关卡HP数据有问题：{2}"), booked dead at once with no
// revive, its picture and hearts hidden, and drops nothing: the board can still be won.
//
// Rooms (SetRoom): level L shows room m_s with a = max(L - 1, 0), m = (a div 3) mod 5 + 1,
// s = a mod 3 + 1 (levels 1-3: 1_1..1_3, 4-6: 2_1..2_3, level 16: 1_1 again), the template
// "Prefab/Room/Room<m>_<s>"; a room shown whose own indices (StageRoom) are (m, s) stays. A new
// room is hung under the board and set up (StageRoom::Init).
//
// Coins (mStuffMgr): an enemy that is truly dead after its death is booked drops its coins at
// its standing place; clearing the board (ClearAll, ClearAllEnemy) removes the resting ones.

#include <boost/describe/class.hpp>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/values/Vector2I.h"
#include "game/data/map/MapDesign.h"
#include "game/data/map/RunLevelTray.h"
#include "game/data/resource/StageRoomIndex.h"
#include "game/fight/board/BattleZoneGrid.h"
#include "game/fight/board/EnemyGroup.h"
#include "game/fight/board/GenEnemyPosition.h"
#include "game/fight/board/enemy/EnemyUnit.h"
#include "game/fight/views/loot/uiFightStuffMgr.h"
#include "game/fight/views/room/StageRoom.h"

class uiFightEnemyZone : public engine::MonoBehaviour {
public:
    // The bounds of the largest board; the random directions of the two-cell strike and of the
    // puncture skill are drawn within them whatever the active layout.
    static constexpr int mXCount = 6;
    static constexpr int mYCount = 6;

    engine::Ref<engine::GameObject> EmyRoot;    // parent of the enemy objects
    engine::Ref<engine::GameObject> EftRoot;    // parent of projectiles and hit effects
    engine::Ref<engine::GameObject> mUICanvas;  // the canvas of the damage numbers
    engine::Ref<GenEnemyPosition> m55Postion;
    engine::Ref<GenEnemyPosition> m66Postion;
    engine::Ref<GenEnemyPosition> mChooseEnemyPos;  // the active layout
    engine::Ref<uiFightStuffMgr> mStuffMgr;         // the coins on the board

    const EnemyUnits& EnemyList() const { return mEnemyList; }
    const EnemyUnits& aliveList() const { return mAliveEnemyList; }
    const EnemyUnits& deadList() const { return mDeadEnemyList; }

    // ---- Life of the board --------------------------------------------------------------------
    // Builds the cells of both layouts; once, when the fight module starts.
    void Init();
    void SetRoom(const RunLevelTray& _tray);
    void CreateRoom(int _mapIndex, int _subIndex);
    void ResetEnemy(const RunLevelTray& _tray);
    // One enemy of `unit` from the enemy template; null (with a line) when it cannot stand.
    std::shared_ptr<EnemyUnit> CreateEmeny(const MD_GridUnit& unit,
                                           const engine::GameObject& _lrEnemy, const MapDesign& map,
                                           const MD_SubPages& page);
    // Books a death: the enemy's death, then from the alive list to the dead list. An enemy not
    // on the alive list is not booked again (one error line).
    void EmyDead(const std::shared_ptr<EnemyUnit>& _enemy);
    // Books a revive: EnemyRevive, then from the dead list to the end of the alive list.
    void EmyRevive(const std::shared_ptr<EnemyUnit>& _enemy);
    // Fighting begins: every enemy of the board, in list order, starts to fight (its skill is
    // made and started).
    void FightToFighting();
    // True when every enemy is truly dead; true for an empty board.
    bool IsEmyAllDead() const;
    // Destroys the effects and damage numbers; the enemies stay until the next reset.
    void ClearAll();
    // Empties the cells, destroys every enemy and clears the three lists.
    void ClearAllEnemy();

    // ---- Position lookups (the active layout) -------------------------------------------------
    std::shared_ptr<BattleZoneGrid> GetZoneGrid(Vector2I _pos) const;
    std::shared_ptr<BattleZoneGrid> GetZoneGrid(int x, int y) const;
    // The first enemy of the cell, dead or alive; null without a cell or an enemy.
    std::shared_ptr<EnemyUnit> GetEnemyAtPos(Vector2I _pos) const;
    // The same when it is alive, else null.
    std::shared_ptr<EnemyUnit> GetliveEnemyAtPos(Vector2I _pos) const;

    // ---- Neighbourhood queries (table above) --------------------------------------------------
    EnemyUnits GetEnemyRoundFor8(Vector2I _pos) const;
    EnemyUnits GetEnemyRoundFor8Alive(Vector2I _pos) const;
    EnemyUnits GetEnemyVHFor4(Vector2I _pos) const;
    EnemyUnits GetEnemyObliqueFor4(Vector2I _pos) const;
    ZoneGridList GetEmptyVHFor4(Vector2I _pos) const;
    ZoneGridList GetZoneGridVHFor4(Vector2I _pos) const;
    ZoneGridList GetZoneGridObliqueFor4(Vector2I _pos) const;
    EnemyUnits GetEnemyRightColumn3(Vector2I _pos) const;
    EnemyUnits GetEnemyLeftColumn3(Vector2I _pos) const;
    EnemyUnits GetEnemyTopRow3(Vector2I _pos) const;
    EnemyUnits GetEnemyDownRow3(Vector2I _pos) const;
    EnemyUnits GetEnemyByRow(int _row) const;
    EnemyUnits GetEnemyByColumn(int _column) const;
    EnemyUnits GetEnemyAlone() const;
    std::vector<EnemyAroundTray> GetEnemyEnclosure() const;
    std::vector<EnemyGroup> GetEnemyVerticalFor2(const EnemyUnits* _list = nullptr) const;
    std::vector<EnemyGroup> GetEnemyHorizonFor2(const EnemyUnits* _list = nullptr) const;
    std::vector<EnemyGroup> GetEnemyVerticalFor3(const EnemyUnits* _list = nullptr) const;
    std::vector<EnemyGroup> GetEnemyHorizonFor3(const EnemyUnits* _list = nullptr) const;

    // The room now shown, or null.
    engine::GameObject* StageRoomObj() const {
        return mStageRoom ? mStageRoom->gameObject() : nullptr;
    }
    StageRoom* Room() const { return mStageRoom.get(); }

private:
    // The enemies of the cells at `pos` + each offset, in offset order.
    EnemyUnits EnemiesAt(Vector2I _pos, std::initializer_list<Vector2I> offsets,
                         bool aliveOnly) const;
    ZoneGridList CellsAt(Vector2I _pos, std::initializer_list<Vector2I> offsets) const;
    int LivingNeighbours(Vector2I _pos) const;
    std::vector<EnemyGroup> Pairs(const EnemyUnits* _list, Vector2I step) const;
    std::vector<EnemyGroup> Triples(const EnemyUnits* _list, Vector2I step) const;
    void AttachHeartDisplay(EnemyUnit& enemy, const BattleZoneGrid& cell);

    EnemyUnits mEnemyList;
    EnemyUnits mAliveEnemyList;
    EnemyUnits mDeadEnemyList;
    engine::Ref<StageRoom> mStageRoom;

    BOOST_DESCRIBE_CLASS(uiFightEnemyZone, (engine::MonoBehaviour),
                         (EmyRoot, EftRoot, mUICanvas, m55Postion, m66Postion, mStuffMgr), (), ())
};
