#include "tests/engine/reflect/ReflectTestTypes.h"

namespace reflect_tests {
std::int32_t Unit::sCount = 0;
}  // namespace reflect_tests

// Registered by name; the tests find Hero and Fixed only by name.
CF_REFLECT(reflect_tests::Unit);
CF_REFLECT(reflect_tests::Hero);
CF_REFLECT(reflect_tests::Fixed);
CF_REFLECT_NESTED(reflect_tests::Outer, Inner);
