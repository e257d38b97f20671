#pragma once
// Parsing the JSON content files of the resource tree (templates, curves, sprite settings).

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/reflect/JsonText.h"

namespace engine {

struct JsonFile {
    // The parsed text (bounded as JsonText.h says); nullopt and one error line naming
    // `shownName` and where the text went wrong when it cannot be read, for every kind of fault:
    // bad text, bad characters, numbers beyond the double range, nesting too deep.
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text,
                                                       std::string_view shownName);
    // The same for a text parsed already.
    static std::optional<nlohmann::ordered_json> Take(JsonText::Parsed parsed,
                                                      std::string_view shownName);
};

}  // namespace engine
