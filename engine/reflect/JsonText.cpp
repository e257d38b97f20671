#include "engine/reflect/JsonText.h"

#include <limits>

#include "engine/reflect/JsonSalvage.h"
#include "engine/reflect/JsonTreeParser.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The byte at which the nesting first passes `limit`, if it does. Brackets inside strings do not
// count; a text that is not JSON is left to the parser.
std::optional<std::size_t> FirstTooDeep(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return at;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace

JsonText::Parsed JsonText::Parse(std::string_view text, bool salvage) {
    Parsed parsed;
    // Well-formed text (nearly all of it) is read by the quick reader, which bounds the nesting
    // as the pass below does; what it declines goes the whole way, and the library says what is
    // wrong with it.
    if (!salvage) {
        parsed.tree = JsonTreeParser::Parse(text, kMaxDepth);
        if (parsed.tree) return parsed;
    }
    if (const std::optional<std::size_t> tooDeep = FirstTooDeep(text, kMaxDepth)) {
        parsed.errorByte = *tooDeep + 1;
        parsed.error =
            "the text nests deeper than " + std::to_string(kMaxDepth) + " objects or arrays";
        return parsed;
    }
    JsonSalvage::Result mended;
    if (salvage) {
        mended = JsonSalvage::Repair(text);
        text = mended.text;
        parsed.repairs = mended.repairs;
    }
    // A salvaged text is read by the quick reader once mended, if nothing in it needs restoring.
    if (salvage && mended.overflows.empty()) {
        parsed.tree = JsonTreeParser::Parse(text, kMaxDepth);
        if (parsed.tree) return parsed;
    }
    // Scalar values arrive in text order; the ones the salvage pass zeroed become infinities.
    std::size_t valueOrdinal = 0;
    std::size_t nextOverflow = 0;
    const Json::parser_callback_t restoreOverflows = [&](int, Json::parse_event_t event,
                                                         Json& value) {
        if (event != Json::parse_event_t::value) return true;
        if (nextOverflow < mended.overflows.size() &&
            mended.overflows[nextOverflow].valueOrdinal == valueOrdinal) {
            value = std::numeric_limits<double>::infinity();
            ++nextOverflow;
        }
        ++valueOrdinal;
        return true;
    };
    try {
        parsed.tree =
            mended.overflows.empty() ? Json::parse(text) : Json::parse(text, restoreOverflows);
    } catch (const Json::parse_error& failure) {
        parsed.errorByte = failure.byte;
        parsed.error = failure.what();
    } catch (const Json::exception& failure) {
        // A number beyond the double range; the parser does not say where, the salvage pass does.
        const JsonSalvage::Result located = JsonSalvage::Repair(text);
        parsed.errorByte = located.overflows.empty() ? 0 : located.overflows.front().byte + 1;
        parsed.error = failure.what();
    }
    return parsed;
}

}  // namespace engine
