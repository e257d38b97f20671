#pragma once
// The request records of the timer sets: IT_ records reach the current normal stage's set,
// ITS_ records the global set.

#include <boost/describe/class.hpp>
#include <memory>

#include "framework/core/timer/TimeTick.h"

class ThreadNetPipe;

struct IT_Timer_AddTimer {
    float mTickTime = 0.0f;
    TimeCallBack mCallBack;
    int mCount = 1;
    bool misSolidTime = false;
};
BOOST_DESCRIBE_STRUCT(IT_Timer_AddTimer, (), ())

struct IT_Timer_AddFiexFrame {
    TimeCallBack mCallBack;
};
BOOST_DESCRIBE_STRUCT(IT_Timer_AddFiexFrame, (), ())

struct ITS_Timer_AddTimer {
    float mTickTime = 0.0f;
    TimeCallBack mCallBack;
    int mCount = 1;
    bool misSolidTime = false;
};
BOOST_DESCRIBE_STRUCT(ITS_Timer_AddTimer, (), ())

// A new, empty, unstarted step pipe that the answering set advances each frame until it is
// dead; null when no set answers. The caller fills and starts it.
struct IT_Timer_AddThreadPipe {
    std::shared_ptr<ThreadNetPipe> rThreadPipe;
};
BOOST_DESCRIBE_STRUCT(IT_Timer_AddThreadPipe, (), ())

struct ITS_Timer_AddThreadPipe {
    std::shared_ptr<ThreadNetPipe> rThreadPipe;
};
BOOST_DESCRIBE_STRUCT(ITS_Timer_AddThreadPipe, (), ())
