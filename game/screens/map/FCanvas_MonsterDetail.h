#pragma once
// The monster detail popup: an enemy of a level location, with its hit points there, armour,
// avoidance, resistances, portrait and skill text.
//
//   FCanvas_MonsterDetail::Instance()->Show(nullptr);
//   FCanvas_MonsterDetail::Instance()->Set(entry, page);
//
//   mHpvalue        trunc(the enemy's _hpRate × the location's mHpBaseValue) in short units with
//                   one decimal ("1.5k" from 1500; "850" below 1000)
//   mArmorValue …   _armor, _void, _rsiFire, _rsiIce, _rsiLight as plain integers
//   mMHead          the catalogue entry's icon
//   mSkillRoot      shown with the skill's _desc in mSkillValue when the enemy has a skill
// An entry without an enemy template (or one without its LREnemy) logs one line and shows
// nothing. Hide (the close button) destroys the popup once hidden, then runs the guide's map
// check.

#include <boost/describe/class.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/editor/EnemyEditorCache.h"
#include "game/data/map/MapDesign.h"
#include "game/screens/popups/ABaseSingletonFloatCanvas.h"

class FCanvas_MonsterDetail : public ABaseSingletonFloatCanvas<FCanvas_MonsterDetail> {
public:
    engine::Ref<engine::Text> mHpvalue;
    engine::Ref<engine::Text> mArmorValue;
    engine::Ref<engine::Text> mVoidValue;
    engine::Ref<engine::Text> mResiFireValue;
    engine::Ref<engine::Text> mResiIceValue;
    engine::Ref<engine::Text> mResiLightValue;
    engine::Ref<engine::GameObject> mSkillRoot;
    engine::Ref<engine::Text> mSkillValue;
    engine::Ref<engine::Image> mMHead;

    void Set(const EnemyEditorCache& _enemy, const MD_SubPages& _subPage);
    void Hide() override;

private:
    BOOST_DESCRIBE_CLASS(FCanvas_MonsterDetail, (AFloatCanvas),
                         (mHpvalue, mArmorValue, mVoidValue, mResiFireValue, mResiIceValue,
                          mResiLightValue, mSkillRoot, mSkillValue, mMHead),
                         (), ())
};

CF_POPUP_PATH(FCanvas_MonsterDetail, "Prefab/UI/FCanvas_MonsterDetail", true, true)
