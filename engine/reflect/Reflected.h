#pragma once
// What a class that keeps its fields private (render components, UI elements, the animator)
// needs in its header to be described for the type registry: the Boost.Describe macros, and the
// builder its DescribeMoreFields lists its stored fields with, under the names templates
// use (the member names without their trailing underscore). The fields are registered as public,
// so template files and field copies see them; the classes still change them only through their
// setters.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace engine {

template <typename T>
class FieldListBuilder;
class ReflectAccess;

}  // namespace engine
