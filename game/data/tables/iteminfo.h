#pragma once
// A row of the item text table ("Config_Json/iteminfo"): the texts of a bag item, by the item's
// `_iteminfoname`.

#include <boost/describe/class.hpp>
#include <string>

struct iteminfo {
    std::string id;
    std::string title;
    std::string explain;
    std::string iconname;
};
BOOST_DESCRIBE_STRUCT(iteminfo, (), (id, title, explain, iconname))
