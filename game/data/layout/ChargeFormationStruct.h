#pragma once
// One machine of the tuning data's machine list: its name and the bound of its page index
// (indices below it). Editor-made content, not part of the save.

#include <boost/describe/class.hpp>
#include <string>

struct ChargeFormationStruct {
    std::string _name;
    int _maxIndex = 0;
};
BOOST_DESCRIBE_STRUCT(ChargeFormationStruct, (), (_name, _maxIndex))
