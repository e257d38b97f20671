#pragma once
// The level detail popup: a location of a level card, with the level's title, experience and
// money and the location's enemy board (5×5 or 6×6), one enemy cell on every board cell that
// holds an enemy. The go-to button sends the fight there.
//
//   FCanvas_MapDetail::Instance()->Show(nullptr);
//   FCanvas_MapDetail::Instance()->Set(map, map->pageList[1]);
//
//   mTitle     "关卡{0}-{1}(地点{2})": section, level, location (the page index + 1)
//   mLevelExp  "100(最大{0})": the map's expValue in the general number form
//   mMoney     the map's currency
// Set rebuilds the enemy cells: every copy of the cell template from an earlier Set goes. Each
// MapBordPos marker of the location's board (hidden ones too, in hierarchy order) whose cell
// holds a unit gets a copy of the template; the copy shows the catalogue entry's icon on its
// child "Icon" and opens the monster detail when tapped (ui_MonsterInfo). A unit naming no
// catalogue entry logs "敌人找不到(编辑器资源):<name>" and its copy stays without an icon and
// cannot be tapped; such copies are not in monsterList (the cells the guide points at), but they
// go with the next Set like every other copy.
//
// Go-to on a level not beyond the farthest reached one: the popup's object is only deactivated
// (the popup is kept for the next Show), then the request IT_UI_GotoAssignLevel asks the shell to
// send the fight to that level and location, select the Fight tab and save. On a locked level
// nothing happens. Hide (the close button) destroys the popup once hidden.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/values/Vector2I.h"
#include "game/data/map/MapDesign.h"
#include "game/screens/popups/ABaseSingletonFloatCanvas.h"

class FCanvas_MapDetail : public ABaseSingletonFloatCanvas<FCanvas_MapDetail> {
public:
    static constexpr const char* kMissingEnemy = "敌人找不到(编辑器资源):";

    engine::Ref<engine::Text> mTitle;
    engine::Ref<engine::Text> mLevelExp;
    engine::Ref<engine::Text> mMoney;
    engine::Ref<engine::GameObject>
        mGridProto;  // with a child "Icon" (an Image) and a ui_MonsterInfo
    engine::Ref<engine::GameObject> mBoard55;
    engine::Ref<engine::GameObject> mBoard66;
    engine::Ref<engine::GameObject> mChangleBtn;  // the go-to button
    engine::Ref<MapDesign> mMapDesign;
    MD_SubPages mSubPage;
    std::vector<engine::Ref<engine::GameObject>> mGoList;

    void Set(MapDesign* _mapDesign, const MD_SubPages& _subpage);
    void Hide() override;
    void GoToButton();

    const std::vector<engine::Ref<engine::GameObject>>& monsterList() const { return mGoList; }

    void ClearAll();
    void Creates(engine::GameObject* board);
    // The first unit of the location on that cell, or null.
    const MD_GridUnit* GetUnit(Vector2I pos) const;

private:
    // The copies of units whose catalogue entry is missing: never tapped, cleared with the rest.
    std::vector<engine::Ref<engine::GameObject>> mBlankList;

    BOOST_DESCRIBE_CLASS(FCanvas_MapDetail, (AFloatCanvas),
                         (mTitle, mLevelExp, mMoney, mGridProto, mBoard55, mBoard66, mChangleBtn),
                         (), ())
};

CF_POPUP_PATH(FCanvas_MapDetail, "Prefab/UI/FCanvas_MapDetail", true, true)
