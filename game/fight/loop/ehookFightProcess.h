#pragma once
// The states of the fight loop (hookFightSysProcess.h): None until the loop is started, then a
// board at a time Ready, Fighting, Over, and Destory once the fight module has shut down (the
// next tick removes the loop's timer).

#include <boost/describe/enum.hpp>

enum class ehookFightProcess { None = 0, Ready = 1, Fighting = 2, Over = 3, Destory = 4 };
BOOST_DESCRIBE_ENUM(ehookFightProcess, None, Ready, Fighting, Over, Destory)
