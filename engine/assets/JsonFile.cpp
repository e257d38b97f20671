#include "engine/assets/JsonFile.h"

#include <string>

#include "engine/log/Debug.h"

namespace engine {

std::optional<nlohmann::ordered_json> JsonFile::Parse(std::string_view text,
                                                      std::string_view shownName) {
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::parse_error& error) {
        Debug::LogError("Resources: \"" + std::string(shownName) + "\" is not valid JSON (byte " +
                        std::to_string(error.byte) + ")");
        return std::nullopt;
    }
}

}  // namespace engine
