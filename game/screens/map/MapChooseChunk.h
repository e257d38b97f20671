#pragma once
// A level card of the map page: the level's title, one button per location (page of its map),
// and one of three looks:
//   locked     beyond the farthest reached level: the lock mark, or up to three icons of the
//              skills the level's reward unlocks (the icons then stand for the lock)
//   reached    the location buttons in the reached look (activePageList)
//   current    the farthest reached level itself: the location buttons in the current look
//              (selectPageList), the progress bar and percentage, the speed text and stars
// Each location button is a UISpriteSwaps: look 1 marks the location being fought, look 0 the
// others; buttons beyond the map's locations are hidden. A tap on a location opens the level
// detail of that location (FCanvas_MapDetail) with "event:/UI/UI_Click_Normal".
//
// The page (uiPageMap) makes the cards from its hidden template and restyles them in place:
//   card->SetMapDesign(map);  card->ClearAllInfo();  card->SetActive(true);
//   card->SetMaxTopInfo(mExps, mSepLevel);
//
// The progress is experience ÷ the map's expValue, clamped to 0 … 1, its percentage the integer
// part of that × 100; a map without experience shows "0%" and an empty bar. The stars and the
// speed text follow the best speed step (GameTool_Vals: 3, 2, 1 stars for steps 0, 1, 2, none
// otherwise; "经验x2", "经验x1.6", "经验x1.3", else "经验x1").

#include <boost/describe/class.hpp>
#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/map/MapDesign.h"
#include "game/data/reward/LevelRewardPage.h"
#include "game/screens/map/MapChooseReward.h"
#include "game/screens/views/UISpriteSwaps.h"

class MapChooseChunk : public engine::MonoBehaviour {
public:
    static constexpr const char* kClickSound = "event:/UI/UI_Click_Normal";
    static constexpr int kMaxRewardIcons = 3;

    engine::Ref<engine::GameObject> mSelectRoot;    // the current look
    engine::Ref<engine::GameObject> mUnActiveRoot;  // the locked look
    engine::Ref<engine::GameObject> mActiveRoot;    // the reached look
    engine::Ref<engine::Text> mTitleTxt;
    std::vector<engine::Ref<UISpriteSwaps>> selectPageList;
    std::vector<engine::Ref<UISpriteSwaps>> activePageList;
    std::vector<engine::Ref<engine::GameObject>> mStarts;  // each with the children "yes", "no"
    engine::Ref<engine::Text> mLevelSpeedTxt;
    engine::Ref<engine::Text> mProcessTxt;
    engine::Ref<engine::Image> mProcessbar;
    engine::Ref<MapChooseReward> mRewardProto;
    engine::Ref<engine::GameObject> mLockRoot;
    engine::Ref<MapDesign> mMapDesign;
    std::vector<engine::Ref<MapChooseReward>> mRewardList;
    int mState = 0;  // read and written by nothing

    MapDesign* mapDesign() const { return mMapDesign.get(); }

    // The map shown, and the title "关卡:<section>-<level>".
    void SetMapDesign(MapDesign* map);
    // Every location button in look 0, shown exactly when the map has that location.
    void ClearAllInfo();
    // The location `_index` marked as the one being fought (look 1), when the card has it.
    void SetPagePos(int _index);
    void SetStar(int _stars);
    void SetMaxTopInfo(float _exp, int _step);
    // The locked look, with the reward's unlocked skills (none: the lock mark alone).
    void SetUnActive(const std::optional<LevelRewardPage>& _levelReward);
    MapChooseReward* CreateOneReward();
    // The reached look, or with `_isCurrent` the current one.
    void SetActive(bool _isCurrent);
    // A location button was tapped: its detail opens.
    void PageClick(engine::GameObject* button);
    void Reset() {}

    BOOST_DESCRIBE_CLASS(MapChooseChunk, (engine::MonoBehaviour),
                         (mSelectRoot, mUnActiveRoot, mActiveRoot, mTitleTxt, selectPageList,
                          activePageList, mStarts, mLevelSpeedTxt, mProcessTxt, mProcessbar,
                          mRewardProto, mLockRoot, mState),
                         (), ())

private:
    void ClearRewards();
    // The location of a button of either look; -1 for another object.
    int LocationOf(const engine::GameObject* button) const;
};
