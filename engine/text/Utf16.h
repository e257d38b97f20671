#pragma once
// Texts are UTF-8; where the game counts characters (lengths, padding, "the first 8
// characters", JSON "\u" escapes) it counts UTF-16 units, as the engine it was written for
// does. These helpers do that counting.
//
// Reading UTF-8, every byte sequence that is not well-formed (stray continuation bytes,
// overlong forms, encoded surrogates, values past U+10FFFF, cut-off sequences) becomes one
// U+FFFD per maximal ill-formed part, the usual replacement practice. Writing UTF-8, a lone
// surrogate unit becomes U+FFFD too, so FromUtf8, ToUtf8 and Left always give well-formed text.
// The padding helpers keep the given text as it is and only add to it.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct Utf16 {
    static std::u16string FromUtf8(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);

    // The number of UTF-16 units: "你好" is 2, an emoji outside the BMP is 2.
    static std::size_t Length(std::string_view utf8);

    // The first `units` UTF-16 units. Where the cut would fall between the two halves of a
    // surrogate pair the whole character is left out, so the result stays valid UTF-8 and is
    // at most `units` long (the engine this replaces would keep half a pair, which shows as
    // garbage anyway).
    static std::string Left(std::string_view utf8, std::size_t units);

    // "\u" and four upper-case hex digits: u'中' -> "\u4E2D". A character outside the BMP is
    // escaped unit by unit, as JSON does ("\uD83D\uDE00").
    static std::string EscapeUnit(char16_t unit);

    // Pads to `totalUnits` UTF-16 units (texts already that long come back unchanged). The
    // padding is one UTF-16 unit (a surrogate would become U+FFFD).
    static std::string PadLeft(std::string_view utf8, std::size_t totalUnits,
                               char16_t padding = u' ');
    static std::string PadRight(std::string_view utf8, std::size_t totalUnits,
                                char16_t padding = u' ');
};

}  // namespace engine
