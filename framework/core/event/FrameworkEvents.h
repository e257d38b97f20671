#pragma once
// The framework's own event records.

#include <boost/describe/class.hpp>
#include <string>

// The current stage changed: on the global bus after a replace, on the stage bus after a push.
struct Event_Stage_Switch {
    std::string mLastStage;
    std::string mNextStage;
};
BOOST_DESCRIBE_STRUCT(Event_Stage_Switch, (), (mLastStage, mNextStage))

// A stage is being destroyed; on that stage's bus. The timer service drops its timer set.
struct Event_Stage_Destory {
    std::string mStage;
};
BOOST_DESCRIBE_STRUCT(Event_Stage_Destory, (), (mStage))

struct Event_System_OnApplicationFocus {
    bool isFocus = false;
};
BOOST_DESCRIBE_STRUCT(Event_System_OnApplicationFocus, (), (isFocus))

struct Event_System_OnApplicationPause {
    bool isPuase = false;
};
BOOST_DESCRIBE_STRUCT(Event_System_OnApplicationPause, (), (isPuase))

struct Event_TaskPipe_End {};
BOOST_DESCRIBE_STRUCT(Event_TaskPipe_End, (), ())

struct Event_NetProgress_End {};
BOOST_DESCRIBE_STRUCT(Event_NetProgress_End, (), ())
