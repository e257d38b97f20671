#pragma once
// Text helpers: rich-text size and colour wrappers, padding that counts wide characters double,
// word-list matching, emptiness tests, formatting with an argument list, and the host of an
// address.
//
// Characters are counted in UTF-16 units, as the UI texts count them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/text/TextArg.h"

struct Ex_String {
    // "<size=N>str</size>".
    static std::string rich(std::string_view str, int size);
    // "<color=#rrggbbaa>str</color>" (Ex.codeStr's digits), enclosed in the size tag when size is
    // above 0.
    static std::string rich(std::string_view str, engine::Color color, int size);
    // The same with the colour digits given.
    static std::string rich(std::string_view str, std::string_view colorStr, int size);

    // Pads with c to totalByteCount minus the number of units of 128 or more, so that each wide
    // character counts twice. A length below 0 is a caller error: an error line, and the text
    // unchanged, so that the caller's text still shows.
    static std::string PadLeftEx(std::string_view str, int totalByteCount, char16_t c);
    static std::string PadRightEx(std::string_view str, int totalByteCount, char16_t c);

    // str formatted with the elements as {0}, {1}, ... when there are 1 to 9 of them, otherwise
    // with the single argument "error". A placeholder beyond the arguments (or any other fault of
    // the format) is an error line naming the format, and the format unchanged, as the engine's
    // formatter gives it: a wrong text on screen is easier to find than a missing one.
    template <typename T>
    static std::string formatWithArray(std::string_view str, const std::vector<T>& data) {
        std::vector<engine::TextArg> args;
        if (data.empty() || data.size() > 9) {
            args.emplace_back("error");
        } else {
            for (const T& element : data) args.emplace_back(element);
        }
        return FormatArgs(str, args);
    }

    // True when either text is exactly "all", or some word of str_0 is also a word of str_1.
    static bool hasMatchWords(const std::string& str_0, const std::string& str_1, char splitChar);
    // True when every word of str_1 is a word of str_0.
    static bool containWords(const std::string& str_0, const std::string& str_1, char splitChar);

    static bool isNull(const std::optional<std::string>& str) { return !str || str->empty(); }
    static bool isNotNull(const std::optional<std::string>& str) { return !isNull(str); }

    // What lies between the first and the second ":" without its first two characters: the host
    // of "scheme://host:port/path". The empty text without a ":" or when that part is shorter
    // than two characters.
    static std::string getIpFromUrl(std::string_view url);

    // How many splits the word cache holds (it is bounded; see the source).
    static std::size_t wordCacheSize();

private:
    static std::string FormatArgs(std::string_view str, const std::vector<engine::TextArg>& args);
};
