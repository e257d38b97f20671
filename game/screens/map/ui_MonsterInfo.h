#pragma once
// An enemy cell of the level detail: the catalogue entry of the enemy on it and the location
// it stands on. A tap opens the monster detail (no hide callback) on both and closes the
// guide's overlay; a cell without an entry (its unit names a missing one) does nothing.

#include <boost/describe/class.hpp>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "game/data/editor/EnemyEditorCache.h"
#include "game/data/map/MapDesign.h"

class ui_MonsterInfo : public engine::MonoBehaviour {
public:
    engine::Ref<EnemyEditorCache> mEnemyEditor;
    MD_SubPages mMD_SubPage;

    void BtnClick();

    BOOST_DESCRIBE_CLASS(ui_MonsterInfo, (engine::MonoBehaviour), (), (), ())
};
