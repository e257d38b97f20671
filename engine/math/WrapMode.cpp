/*
 * Translates wrap modes to text and back through one table, so both directions agree.
 */
#include "engine/math/WrapMode.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<WrapMode, std::string_view>, 4> kNames{{
    {WrapMode::Once, "Once"},
    {WrapMode::Loop, "Loop"},
    {WrapMode::PingPong, "PingPong"},
    {WrapMode::Clamp, "Clamp"},
}};

}  // namespace

std::string_view WrapModes::Name(WrapMode mode) {
    for (const auto& [value, name] : kNames) {
        if (value == mode) return name;
    }
    // Reached for a value outside the table, such as a cast integer.
    return "Once";
}

// The match is exact and case-sensitive; unknown text gives nullopt, leaving the fallback to the
// caller.
std::optional<WrapMode> WrapModes::Parse(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (text == name) return value;
    }
    return std::nullopt;
}

}  // namespace engine
