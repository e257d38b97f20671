#pragma once
// The one parse of outside JSON text (content files and saves alike) into a tree.
//
//   JsonText::Parsed parsed = JsonText::Parse(text);
//   if (!parsed.tree) Debug::LogError(name + " is not valid JSON (byte " + ... + ")");
//
// - A text whose objects and arrays nest deeper than kMaxDepth is refused before it is parsed,
//   so that no tree is ever deep enough to strain the recursive copies and dumps of the JSON
//   library. The readers' own nesting limit (JsonReadOptions::maxDepth) applies below that.
// - Every failure of the JSON library (bad text, invalid UTF-8, a lone surrogate escape, a number
//   beyond the double range) is caught and described; nothing is thrown and nothing is logged,
//   since the caller names the text.
// - With `salvage` on (saves only, see JsonSalvage.h) the text is mended first: bad characters
//   read as U+FFFD, and a number beyond the double range as an infinity, which no reader accepts
//   as a field value, so only that member is refused. `repairs` counts what was mended, so that
//   the caller can keep the original text.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct JsonText {
    // Objects and arrays inside one another, the outermost counting as 1.
    static constexpr int kMaxDepth = 1000;

    struct Parsed {
        std::optional<nlohmann::ordered_json> tree;  // nothing when the text cannot be read
        std::size_t errorByte = 0;                   // where it went wrong, from 1
        std::string error;                           // what went wrong, when there is no tree
        int repairs = 0;                             // damage the salvage pass mended
    };

    static Parsed Parse(std::string_view text, bool salvage = false);
};

}  // namespace engine
