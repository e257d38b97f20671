#pragma once
// Mends the damage that would make a whole save unreadable when only one string or member is bad,
// so that the reader can skip that member and load the rest.
//
//   JsonSalvage::Result mended = JsonSalvage::Repair(text);
//
// - Inside strings, a byte that does not begin a well-formed UTF-8 character becomes U+FFFD,
//   and so does a "\uD800"-"\uDFFF" escape that is not half of a surrogate pair.
// - A number literal beyond the double range (1e400, -1e400) is replaced by 0 and listed in
//   `overflows` by its ordinal among the text's scalar values (numbers, strings that are not
//   member names, true, false, null; counted from 0 in text order), which is the order in which
//   the JSON library reports them. JsonText puts an infinity there, which no field accepts.
// Everything else is copied as it is: the pass only repairs, it never makes a bad text good
// (a truncated text stays truncated). Content files never go through it: content is fixed, not
// guessed at.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonSalvage {
    struct Overflow {
        std::size_t valueOrdinal = 0;  // among the scalar values, in text order
        std::size_t byte = 0;          // where the literal starts in the original text
    };
    struct Result {
        std::string text;
        std::vector<Overflow> overflows;
        int repairs = 0;  // characters and numbers mended, overflows included
    };

    static Result Repair(std::string_view text);

    // Whether a JSON number literal ("-12.5e3") lies beyond the double range. Literals that are
    // merely too small become zero, as the JSON library reads them, and are not beyond it.
    static bool IsBeyondDoubleRange(std::string_view literal);
};

}  // namespace engine
