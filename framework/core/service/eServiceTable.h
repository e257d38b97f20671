#pragma once

#include <boost/describe/enum.hpp>

// The service types; a service's update and set-up priority is its type's value.
enum class eServiceTable { None = 0, EventBus = 1, Resource = 2, LocalResource = 3, Timer = 4 };
BOOST_DESCRIBE_ENUM(eServiceTable, None, EventBus, Resource, LocalResource, Timer)
