#pragma once
// The quick reader of well-formed JSON text into the ordered tree, under JsonText::Parse.
//
//   std::optional<nlohmann::ordered_json> tree = JsonTreeParser::Parse(text, 1000);
//   if (!tree) tree = nlohmann::ordered_json::parse(text);  // for the library's own error
//
// The JSON library's parser spends most of the game's start-up reading its content: its lexer
// copies every byte of a token twice (once for its error messages), and its ordered map copies
// the member names each time an object grows. This reader makes the same tree in a fraction of
// the time, and declines, giving nothing, every text it is not sure of: a fault of any kind, a
// byte-order mark, an integer beyond 64 bits or a number beyond the double range. The caller
// then parses with the library, which says what is wrong, or reads what it reads.
//
// The same tree is: the same values of the same types (an integer without a sign is unsigned, a
// negative one signed, one with a fraction or an exponent a double, read correctly rounded),
// members in text order, a repeated member's last value in its first place; strings in UTF-8 as
// the library checks it, escapes decoded, surrogate pairs joined. A text whose objects and
// arrays nest deeper than `maxDepth` (the outermost counting as 1) is declined as well: the
// reader recurses once per level.

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {

struct JsonTreeParser {
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text, int maxDepth);

    // Frees `tree`'s contents from the leaves up, leaving it null. The library's destructor
    // keeps from recursing by moving every value of a tree onto a heap stack of its own first,
    // which costs a read template about a quarter of its reading; this walk recurses instead,
    // down to kFreedLevels levels, and leaves anything deeper to the library's way.
    static constexpr int kFreedLevels = 128;
    static void Free(nlohmann::ordered_json& tree);
};

}  // namespace engine
