// Number parsing and number text: any text parses or is refused, and the text of every parsed
// number parses again (the largest doubles included).

#include <cmath>
#include <cstring>

#include "engine/text/NumberParse.h"
#include "engine/text/NumberText.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

template <typename T>
void ReadsBack(T value) {
    const std::string text = engine::NumberText::Format(value);
    if constexpr (std::is_same_v<T, float>) {
        fuzzing::Require(engine::NumberParse::ParseFloat(text).has_value(),
                         "a float's text parses");
    } else {
        fuzzing::Require(engine::NumberParse::ParseDouble(text).has_value(),
                         "a double's text parses");
        const std::string json = engine::NumberText::FormatJsonDouble(value);
        fuzzing::Require(!std::isfinite(value) || engine::NumberParse::ParseDouble(json),
                         "a double's JSON text parses");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzing::AsText(data, size);
    if (const std::optional<int> value = engine::NumberParse::ParseInt(text))
        fuzzing::Require(engine::NumberParse::ParseInt(engine::NumberText::Format(*value)) == value,
                         "an int reads back");
    if (const std::optional<std::int64_t> value = engine::NumberParse::ParseLong(text))
        fuzzing::Require(
            engine::NumberParse::ParseLong(engine::NumberText::Format(*value)) == value,
            "a long reads back");
    if (const std::optional<float> value = engine::NumberParse::ParseFloat(text)) ReadsBack(*value);
    if (const std::optional<double> value = engine::NumberParse::ParseDouble(text))
        ReadsBack(*value);
    engine::NumberParse::ParseBool(text);
    // The raw bytes as a double too, to reach values no short text names.
    if (size == sizeof(double)) {
        double raw = 0.0;
        std::memcpy(&raw, data, sizeof raw);
        ReadsBack(raw);
        ReadsBack(static_cast<float>(raw));
    }
    return 0;
}
