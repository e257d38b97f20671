// "{0}" formats: any format text gives a text or the format unchanged with one line; never a
// crash, never a read past an argument.

#include <array>
#include <string>

#include "engine/text/TextFormat.h"
#include "tests/fuzz/FuzzSupport.h"

// Formats the input twice with the same six arguments of mixed kinds, first through the call that
// reports a fault and then through the one that shows something in any case. The second result is
// judged by the first, so both must get the same format and arguments.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    const std::string_view format = fuzzing::AsText(data, size);
    const std::array<engine::TextArg, 6> args{engine::TextArg(12345),
                                              engine::TextArg(-0.5f),
                                              engine::TextArg(1.7976931348623157e308),
                                              engine::TextArg("勇者"),
                                              engine::TextArg(true),
                                              engine::TextArg(static_cast<std::int64_t>(-1))};
    std::string error;
    const std::optional<std::string> text = engine::TextFormat::TryFormatList(format, args, error);
    // Exactly one of the two must be there: a text with a fault fails, and so does neither.
    fuzzing::Require(text.has_value() != !error.empty(), "a format gives a text or a fault");
    const std::string logged = engine::TextFormat::FormatList(format, args);
    fuzzing::Require(logged == (text ? *text : std::string(format)),
                     "a bad format shows unchanged");
    return 0;
}
