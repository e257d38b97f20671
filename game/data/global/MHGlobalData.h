#pragma once
// The static stage's data module: it owns the tables read at start-up and the global logic
// streams, and runs those streams from a per-frame tick for the whole run. Reached as a
// singleton:
//
//   const fightingCapacity* row = MHGlobalData::instance()->mFightValueMgr->GetFightValue(3);
//
// Initialize, in order: keeps the stage; takes the SoundManager_FMod of the scene object
// "SoundManager_FMod" as mSoundMgr and Inits it (left empty when the scene has none); makes the
// logic-stream manager and Inits it; InitData (the level reward, item text and fighting-capacity
// tables, in that order); joins the global event bus; adds UpdateFrame to the global timer set
// (it runs every frame, before the current stage's update); starts the analytics
// (AnalyticsHandler::Init). Nothing is ever released: the module lives as long as the static
// stage.
//
// Its one home is this layer; the scene objects it binds are set by the shell's start-up (they
// stay empty until then), and what lies above is held as a base reference that the layer above
// views typed: mGamePlayCamera is the fight camera manager (GameFightCameraMgr) of the fight.

#include <boost/describe/class.hpp>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/stage/ModuleHandlerBase.h"
#include "framework/core/stream/LogicStreamMgr.h"
#include "framework/core/timer/TimeTick.h"
#include "game/data/reward/LevelRewardMgr.h"
#include "game/data/sound/SoundManager_FMod.h"
#include "game/data/tables/FightingValueMgr.h"
#include "game/data/tables/ItemInfoMgr.h"

class MHGlobalData : public ModuleHandlerBase {
public:
    // The static stage's MHGlobalData; null when there is none.
    static MHGlobalData* instance();

    std::unique_ptr<LevelRewardMgr> mLevelReward;
    std::unique_ptr<FightingValueMgr> mFightValueMgr;
    std::unique_ptr<ItemInfoMgr> mItemInfo;
    std::unique_ptr<LogicStreamMgr> mLogicStreamMgr;
    engine::Ref<SoundManager_FMod> mSoundMgr;
    // The fight root object, whose children "FightDownUICanvas", "FightChargeModelRun" and
    // "FightUpZone" the fight module finds by name.
    engine::Ref<engine::GameObject> mTopFightMode;
    // The fight camera: the component (GameFightCameraMgr) of the child "FightCamera" of the
    // camera root, held as its base type; the fight gives the typed view.
    engine::Ref<engine::MonoBehaviour> mGamePlayCamera;
    // The camera that draws the UI.
    engine::Ref<engine::Camera> mUICamera;

    void Initialize(StageBase* stage) override;
    // Makes the three table managers and reads their tables.
    void InitData();
    // The global tick: runs the logic streams.
    void UpdateFrame(TimeTick& tick);

    BOOST_DESCRIBE_CLASS(MHGlobalData, (ModuleHandlerBase), (), (), ())
};
