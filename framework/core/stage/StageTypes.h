/*
 * Defines the stage states, the switch operations and the life-cycle contract that StageBase
 * implements.
 */
#pragma once

#include <boost/describe/enum.hpp>

// The stage manager picks its step by this value; Active and HangUp share the default one.
enum class eStageState { None = 0, Wait = 1, Active = 2, HangUp = 3, Quit = 4, End = 5 };
BOOST_DESCRIBE_ENUM(eStageState, None, Wait, Active, HangUp, Quit, End)

enum class eStageChangeOp { None = 0, Replace = 1, Push = 2, Force = 3 };
BOOST_DESCRIBE_ENUM(eStageChangeOp, None, Replace, Push, Force)

// The six life-cycle operations of a stage.
class IStateBase {
public:
    virtual ~IStateBase() = default;
    virtual void Initialize() = 0;
    virtual void Start() = 0;
    virtual void Pause() = 0;
    virtual void Recover() = 0;
    virtual void Exit() = 0;
    virtual void Destory() = 0;
};
