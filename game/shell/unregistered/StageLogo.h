#pragma once
// A logo stage ("Logo"), not registered, so the game never makes it: it shows how a stage waits
// for a global file. Initialize lists "GlobalConfig/AllWeaponGather" in the static stage's cache
// (MHGlobalRes) and asks the static stage's local resources to load that cache's files, counting
// one load; when the batch is back (ResBack) the cache fills its name map and the load is done,
// so the stage starts on its next step. Start then asks to replace the current stage with
// "Game".

#include <boost/describe/class.hpp>
#include <memory>

#include "framework/core/resource/ResourceLocalLoad.h"
#include "framework/core/stage/NormalStageBase.h"
#include "game/data/global/MHGlobalData.h"

class StageLogo : public NormalStageBase {
public:
    StageLogo();

    MHGlobalData* mGloalData = nullptr;
    int mCountDown = 0;

    void Initialize() override;
    void Start() override;
    void PreLoadGobleRes();
    void ResBack(const std::shared_ptr<ResourceLocalRequest>& request);

    BOOST_DESCRIBE_CLASS(StageLogo, (NormalStageBase), (), (), ())
};
