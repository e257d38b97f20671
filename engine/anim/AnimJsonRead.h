#pragma once
// Field readers shared by the clip and controller file forms: each returns nullopt after one
// error line that names the owner, the field and what was wrong.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct AnimJsonRead {
    using Json = nlohmann::ordered_json;

    // A missing optional field gives `fallback`; a required one is an error.
    static std::optional<std::string> String(const Json& object, const char* field,
                                             std::string_view owner,
                                             std::optional<std::string> fallback = std::nullopt);
    static std::optional<float> Number(const Json& object, const char* field,
                                       std::string_view owner,
                                       std::optional<float> fallback = std::nullopt);
    static std::optional<int> Integer(const Json& object, const char* field, std::string_view owner,
                                      std::optional<int> fallback);
    // The array at `field`, or an empty one when the field is missing; null when it is no array.
    static const Json* OptionalArray(const Json& object, const char* field, std::string_view owner);
    static bool IsObject(const Json& json, std::string_view owner);
};

}  // namespace engine
