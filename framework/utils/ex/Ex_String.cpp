/*
 * Builds rich-text tags, pads and formats text, and compares separator-delimited word lists. The
 * padding, colour and formatting entry points prepare their arguments and share one helper each.
 * Both word-list matchers get their words through WordsOf, which keeps earlier splits in a
 * process-wide cache and hands them out as shared, read-only lists.
 */
#include "framework/utils/ex/Ex_String.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/log/Debug.h"
#include "engine/text/TextFormat.h"
#include "engine/text/Utf16.h"
#include "framework/core/ex/Ex.h"

namespace {

using Words = std::shared_ptr<const std::vector<std::string>>;

// Split texts are cached by the text and the separator together, so one text split at two
// separators has two entries. The cache is bounded: when it is full it starts again empty,
// which costs one split per text afterwards and never gives a stale answer.
constexpr std::size_t kWordCacheLimit = 256;

// The map is created on the first call and never deleted, so it stays usable while other statics
// are being destroyed. It has no lock, so its users must not run concurrently.
std::unordered_map<std::string, Words>& WordCache() {
    static auto* cache = [] {
        auto* made = new std::unordered_map<std::string, Words>();
        made->reserve(kWordCacheLimit);
        return made;
    }();
    return *cache;
}

// Every piece between separators: two separators in a row give an empty word, the empty text is
// one empty word.
Words WordsOf(const std::string& text, char splitChar) {
    // The separator is always exactly the first character of the key, so different pairs cannot
    // collide: "a,b" split at ',' is stored under ",a,b".
    std::string key(1, splitChar);
    key += text;
    auto& cache = WordCache();
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    auto words = std::make_shared<std::vector<std::string>>();
    std::size_t start = 0;
    while (true) {
        // "a,,b" at ',' gives "a", "" and "b". After a trailing separator start equals the text's
        // length, which substr accepts, so "a," ends with an empty word.
        const std::size_t end = text.find(splitChar, start);
        words->push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Clearing drops only the cache's own share of each list. A matcher that holds its first list
    // while splitting the second text keeps it alive through its shared pointer.
    if (cache.size() >= kWordCacheLimit) cache.clear();
    cache.emplace(std::move(key), words);
    return words;
}

bool Contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

std::string Pad(std::string_view str, int totalByteCount, char16_t c, bool left,
                const char* helper) {
    const std::u16string units = engine::Utf16::FromUtf8(str);
    const auto wide =
        std::count_if(units.begin(), units.end(), [](char16_t u) { return u >= 128; });
    // The subtraction is signed so that a shortfall shows as a negative number instead of
    // wrapping. For one wide character followed by "a" and a total of 6, length is 5: three pad
    // characters join the two units, and counting the wide one twice gives 6.
    const long long length = static_cast<long long>(totalByteCount) - wide;
    if (totalByteCount < 0 || length < 0) {
        engine::Debug::LogError(std::string("Ex_String.") + helper + ": length " +
                                std::to_string(length) + " is negative");
        return std::string(str);
    }
    const auto total = static_cast<std::size_t>(length);
    return left ? engine::Utf16::PadLeft(str, total, c) : engine::Utf16::PadRight(str, total, c);
}

std::string ColourTags(std::string_view str, std::string_view colorDigits, int size) {
    // A size of 0 or less means no size tag, leaving only the colour tag.
    if (size <= 0) {
        return engine::TextFormat::Format("<color=#{0}>{1}</color>", colorDigits, str);
    }
    return engine::TextFormat::Format("<size={0}><color=#{1}>{2}</color></size>", size, colorDigits,
                                      str);
}

}  // namespace

std::string Ex_String::rich(std::string_view str, int size) {
    return engine::TextFormat::Format("<size={0}>{1}</size>", size, str);
}

std::string Ex_String::rich(std::string_view str, engine::Color color, int size) {
    return ColourTags(str, Ex::codeStr(color), size);
}

std::string Ex_String::rich(std::string_view str, std::string_view colorStr, int size) {
    return ColourTags(str, colorStr, size);
}

std::string Ex_String::PadLeftEx(std::string_view str, int totalByteCount, char16_t c) {
    return Pad(str, totalByteCount, c, true, "PadLeftEx");
}

std::string Ex_String::PadRightEx(std::string_view str, int totalByteCount, char16_t c) {
    return Pad(str, totalByteCount, c, false, "PadRightEx");
}

std::string Ex_String::FormatArgs(std::string_view str, const std::vector<engine::TextArg>& args) {
    std::string error;
    if (auto text = engine::TextFormat::TryFormatList(str, args, error)) return *text;
    engine::Debug::LogError("Ex_String.formatWithArray: bad format \"" + std::string(str) +
                            "\": " + error);
    return std::string(str);
}

bool Ex_String::hasMatchWords(const std::string& str_0, const std::string& str_1, char splitChar) {
    // The whole text is compared, before any splitting, so "all" as one word within a longer list
    // has no special effect.
    if (str_0 == "all" || str_1 == "all") return true;
    const Words words0 = WordsOf(str_0, splitChar);
    const Words words1 = WordsOf(str_1, splitChar);
    return std::any_of(words0->begin(), words0->end(),
                       [&](const std::string& word) { return Contains(*words1, word); });
}

bool Ex_String::containWords(const std::string& str_0, const std::string& str_1, char splitChar) {
    const Words words0 = WordsOf(str_0, splitChar);
    const Words words1 = WordsOf(str_1, splitChar);
    // An empty str_1 is one empty word, so it matches only when str_0 has an empty word too, as ""
    // or "a,,b" do. Here "all" is an ordinary word.
    return std::all_of(words1->begin(), words1->end(),
                       [&](const std::string& word) { return Contains(*words0, word); });
}

std::string Ex_String::getIpFromUrl(std::string_view url) {
    const std::size_t first = url.find(':');
    if (first == std::string_view::npos) return {};
    const std::size_t second = url.find(':', first + 1);
    const std::string_view part =
        url.substr(first + 1, second == std::string_view::npos ? second : second - first - 1);
    // Without this test substr(2) would throw on a part of fewer than two characters.
    if (part.size() < 2) return {};
    return std::string(part.substr(2));
}

std::size_t Ex_String::wordCacheSize() {
    return WordCache().size();
}
