#pragma once
// How a clip goes on past its end. Loop starts again from the beginning, PingPong plays back and
// forth; Once and Clamp both hold the last pose (under an animator the two are the same; the
// names are kept because clips made for the engine this stands in for use both).

#include <optional>
#include <string_view>

namespace engine {

enum class WrapMode { Once, Loop, PingPong, Clamp };

struct WrapModes {
    static std::string_view Name(WrapMode mode);
    static std::optional<WrapMode> Parse(std::string_view name);
    static bool Loops(WrapMode mode) {
        return mode == WrapMode::Loop || mode == WrapMode::PingPong;
    }
};

}  // namespace engine
