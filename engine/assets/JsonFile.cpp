/*
 * Parse runs the text through JsonText and hands the result to Take, the one place that logs a
 * fault or releases the tree.
 */
#include "engine/assets/JsonFile.h"

#include <string>

#include "engine/log/Debug.h"

namespace engine {

std::optional<nlohmann::ordered_json> JsonFile::Parse(std::string_view text,
                                                      std::string_view shownName) {
    return Take(JsonText::Parse(text), shownName);
}

std::optional<nlohmann::ordered_json> JsonFile::Take(JsonText::Parsed parsed,
                                                     std::string_view shownName) {
    if (!parsed.tree) {
        Debug::LogError("Resources: \"" + std::string(shownName) + "\" is not valid JSON (byte " +
                        std::to_string(parsed.errorByte) + ")");
    }
    // Without std::move the tree, a member, would be copied whole.
    return std::move(parsed.tree);
}

}  // namespace engine
