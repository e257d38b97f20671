#include "engine/assets/JsonFile.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/reflect/JsonText.h"

namespace engine {

std::optional<nlohmann::ordered_json> JsonFile::Parse(std::string_view text,
                                                      std::string_view shownName) {
    JsonText::Parsed parsed = JsonText::Parse(text);
    if (!parsed.tree) {
        Debug::LogError("Resources: \"" + std::string(shownName) + "\" is not valid JSON (byte " +
                        std::to_string(parsed.errorByte) + ")");
    }
    return std::move(parsed.tree);
}

}  // namespace engine
