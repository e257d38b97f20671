#pragma once
// An empty start stage ("Start"), not registered: the base behaviour, plus the global data
// module taken at Initialize.

#include <boost/describe/class.hpp>

#include "framework/core/stage/NormalStageBase.h"
#include "game/data/global/MHGlobalData.h"

class StageStart : public NormalStageBase {
public:
    StageStart();

    MHGlobalData* mGlobalData = nullptr;

    void Initialize() override;

    BOOST_DESCRIBE_CLASS(StageStart, (NormalStageBase), (), (), ())
};
