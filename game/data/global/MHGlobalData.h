#pragma once
// The static stage's data module: it binds the scene's main objects, owns the tables read at
// start-up and the global logic streams, and runs those streams from a per-frame tick for the
// whole run. Reached as a singleton:
//
//   const fightingCapacity* row = MHGlobalData::instance()->mFightValueMgr->GetFightValue(3);
//
// Initialize, in order: keeps the stage; binds the scene (the request ITS_GlobalData_BindScene,
// answered by the game's static stage: the objects "GameLauncher", "GameCameraRoot",
// "TopFightMode" and "TopUI", under the camera root the fight camera's controller on
// "FightCamera" and the camera on "UICamera", and the SoundManager_FMod of the object
// "SoundManager_FMod" as mSoundMgr); without a binding takes that sound manager itself (left
// empty when the scene has none); Inits the sound manager; makes the
// logic-stream manager and Inits it; InitData (the level reward, item text and fighting-capacity
// tables, in that order); joins the global event bus; adds UpdateFrame to the global timer set
// (it runs every frame, before the current stage's update); starts the analytics
// (AnalyticsHandler::Init). Nothing is ever released: the module lives as long as the static
// stage.
//
// Its one home is this layer; the scene objects it binds stay empty until the shell's start-up
// sets them. What lies above is held as a base reference that the layer above views typed:
// mGamePlayCamera is the fight camera manager (GameFightCameraMgr) of the fight.

#include <boost/describe/class.hpp>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/record/DbfRecord.h"
#include "framework/core/stage/ModuleHandlerBase.h"
#include "framework/core/stream/LogicStreamMgr.h"
#include "framework/core/timer/TimeTick.h"
#include "game/data/adapters/sound/SoundManager_FMod.h"
#include "game/data/reward/LevelRewardMgr.h"
#include "game/data/tables/FightingValueMgr.h"
#include "game/data/tables/ItemInfoMgr.h"

class MHGlobalData : public ModuleHandlerBase {
public:
    // The static stage's MHGlobalData; null when there is none.
    static MHGlobalData* instance();

    engine::Ref<engine::GameObject> mGameLauncher;
    engine::Ref<engine::GameObject> mCameraRoot;
    // The fight root object, whose children "FightDownUICanvas", "FightChargeModelRun" and
    // "FightUpZone" the fight module finds by name.
    engine::Ref<engine::GameObject> mTopFightMode;
    // The root of the main screen's pages.
    engine::Ref<engine::GameObject> mTopUI;
    // The fight camera's controller (GameFightCameraMgr of the fight) on "FightCamera".
    engine::Ref<engine::MonoBehaviour> mGamePlayCamera;
    // The camera of the popups' canvases, on "UICamera".
    engine::Ref<engine::Camera> mUICamera;
    // Made empty and never filled.
    std::unique_ptr<DbfRecord> mDBRecord;
    std::unique_ptr<LevelRewardMgr> mLevelReward;
    std::unique_ptr<FightingValueMgr> mFightValueMgr;
    std::unique_ptr<ItemInfoMgr> mItemInfo;
    std::unique_ptr<LogicStreamMgr> mLogicStreamMgr;
    engine::Ref<SoundManager_FMod> mSoundMgr;

    void Initialize(StageBase* stage) override;
    // Makes the empty keyed record and the three table managers, and reads their tables.
    void InitData();
    // The value of type T kept in mDBRecord; none is ever kept.
    template <typename T>
    std::shared_ptr<T> GetData() const {
        return mDBRecord ? mDBRecord->GetTypeValue<T>() : nullptr;
    }
    // The global tick: runs the logic streams.
    void UpdateFrame(TimeTick& tick);

    BOOST_DESCRIBE_CLASS(MHGlobalData, (ModuleHandlerBase), (), (), ())
};
