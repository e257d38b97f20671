#pragma once
// Parsing the JSON content files of the resource tree (templates, curves, sprite settings).

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {

struct JsonFile {
    // The parsed text; nullopt and one error line naming `shownName` and where the text went
    // wrong when it is not JSON.
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text,
                                                       std::string_view shownName);
};

}  // namespace engine
