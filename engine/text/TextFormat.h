#pragma once
// The composite formatter: TextFormat::Format("{0} of {1:#00}", name, count).
//
// A format item is "{index[,alignment][:specifier]}". The index picks an argument; the
// specifier is handed to it (TextArg::TryFormat); a positive alignment pads on the left to that
// many UTF-16 units, a negative one on the right. "{{" and "}}" stand for single braces.
//
// A bad format (a lone brace, an unterminated item, an index with no argument, a bad
// specifier) logs one error line naming the format and the fault, and gives the format text
// unchanged: a wrong text on screen is easier to find than a missing one.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/TextArg.h"

namespace engine {

struct TextFormat {
    template <typename... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        const std::array<TextArg, sizeof...(Args)> list{TextArg(args)...};
        return FormatList(format, list);
    }

    static std::string FormatList(std::string_view format, std::span<const TextArg> args);

    // The same without the log line: nullopt, with the fault in `error`, for a bad format.
    static std::optional<std::string> TryFormatList(std::string_view format,
                                                    std::span<const TextArg> args,
                                                    std::string& error);
};

}  // namespace engine
