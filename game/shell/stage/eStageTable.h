#pragma once
// The stage names: a stage is named by the name of its value ("Game"). The running game uses
// only "Static" and "Game".

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <string>

enum class eStageTable { None = 0, Static = 1, Loading = 2, Logo = 3, Start = 4, Game = 5 };
BOOST_DESCRIBE_ENUM(eStageTable, None, Static, Loading, Logo, Start, Game)

struct StageNames {
    static std::string Of(eStageTable stage) { return boost::describe::enum_to_string(stage, ""); }
};
