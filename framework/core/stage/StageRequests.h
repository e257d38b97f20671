#pragma once
// The request records of the stages and the stage manager. The module-handler lookups are
// generic records: one record class (one registry entry) for every wanted class, which travels
// in the record; the stage answers with its handler of exactly that class.

#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "engine/reflect/TypeOf.h"
#include "framework/core/pipe/TaskPipe.h"
#include "framework/core/stage/StageTypes.h"

class LoadResCache;
class ModuleHandlerBase;
class NormalStageBase;

struct IT_Stage_GetState {
    eStageState rState = eStageState::None;
};
BOOST_DESCRIBE_STRUCT(IT_Stage_GetState, (), ())

struct IT_Stage_GetMoudleHandler {
    static constexpr bool kGenericRecord = true;
    const engine::TypeInfo* mWantedType = nullptr;
    ModuleHandlerBase* mInterface = nullptr;
};
BOOST_DESCRIBE_STRUCT(IT_Stage_GetMoudleHandler, (), ())

struct ITS_Stage_GetStaticMoudleHandler {
    static constexpr bool kGenericRecord = true;
    const engine::TypeInfo* mWantedType = nullptr;
    ModuleHandlerBase* mInterface = nullptr;
};
BOOST_DESCRIBE_STRUCT(ITS_Stage_GetStaticMoudleHandler, (), ())

struct ITS_Stage_SwitchStage {
    eStageChangeOp mOP = eStageChangeOp::None;
    std::string mName;
};
BOOST_DESCRIBE_STRUCT(ITS_Stage_SwitchStage, (), ())

struct ITS_Stage_GetCurrentStage {
    NormalStageBase* mCurrentStage = nullptr;
};
BOOST_DESCRIBE_STRUCT(ITS_Stage_GetCurrentStage, (), ())

// The current normal stage's resource cache, and the static stage's (answered by the game's
// global resource module).
struct IT_Stage_GetResCahce {
    LoadResCache* mResource = nullptr;
};
BOOST_DESCRIBE_STRUCT(IT_Stage_GetResCahce, (), ())

struct ITS_Stage_GetResCahce {
    LoadResCache* mResource = nullptr;
};
BOOST_DESCRIBE_STRUCT(ITS_Stage_GetResCahce, (), ())

// A task offered to the current stage's progress queue for one of its states. The stages keep
// no such queue: the request is answered and the task is left alone.
struct IT_Stage_AddProgressQueue {
    eStageState mState = eStageState::None;
    std::shared_ptr<TaskBase> mPh;
};
BOOST_DESCRIBE_STRUCT(IT_Stage_AddProgressQueue, (), ())
