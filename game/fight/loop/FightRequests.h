#pragma once
// The fight's request to show a top message: the settlement's "胜利!进入下一关:{0}-{1}" and the
// lost challenge's "挑战失败!". The message queue of the shell above (MHMessageSystem.Message)
// answers it by queueing the text; nobody answering means no message is shown. One of the
// game's seams (game/README.md): the fight sits below the screens that show the messages.

#include <boost/describe/class.hpp>
#include <string>

struct IT_Fight_TopMessage {
    std::string mContext;
};
BOOST_DESCRIBE_STRUCT(IT_Fight_TopMessage, (), (mContext))
