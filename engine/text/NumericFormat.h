#pragma once
// Format specifiers for numbers, the subset the game uses of the usual numeric format language
// (invariant culture: '.' is the decimal point, ',' the group separator).
//
// Standard specifiers, a letter and up to two digits, case-insensitive:
//   F<n>  fixed point with n decimals (2 when omitted)           1234.5 "F2" -> "1234.50"
//   N<n>  like F with groups of three digits                     1234.5 "N0" -> "1,235"
//   D<n>  integers only, at least n digits                       5 "D3" -> "005"
// Custom patterns:
//   '0'   a digit, shown even when it is a leading or trailing zero
//   '#'   a digit, left out when it is a leading or trailing zero
//   '.'   the decimal point (the first one; later ones are ignored), shown only when digits follow
//   ','   between two digit placeholders before the point: groups of three digits; anywhere else
//         it is ignored (no scaling by 1000)
//   '\x', 'text', "text"  literal characters; any other character is copied as it is
// so "#00" gives at least two integer digits and "#0.00000000" exactly eight decimals. Percent,
// per-mille, exponents and ';' sections are not supported and are reported as bad specifiers.
//
// Rounding is to the shown decimals, halves away from zero, on the value's shortest decimal
// digits (see DecimalNumber). A value that rounds to zero shows no minus sign ("-0.001" "F2" ->
// "0.00").

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/DecimalNumber.h"

namespace engine {

struct NumericFormat {
    // nullopt, with the reason in `error`, when the specifier is bad for this number; `isInteger`
    // tells whether "D" applies.
    static std::optional<std::string> TryFormat(DecimalNumber number, bool isInteger,
                                                std::string_view spec, std::string& error);
};

}  // namespace engine
