/*
 * Expands a template into text. TryFormatList walks the format once, byte by byte: doubled braces
 * become single ones, plain text is copied, and an item goes through ParseItem, the chosen
 * argument's TryFormat and then the Utf16 padding. The first fault ends the walk with its reason
 * in `error`, and the text built so far is dropped. FormatList turns such a failure into a log
 * line and a string the caller can still show.
 */
#include "engine/text/TextFormat.h"

#include <charconv>
#include <optional>

#include "engine/log/Debug.h"
#include "engine/text/Utf16.h"

namespace engine {
namespace {

// Alignments beyond this are a typo, not a layout: refuse them instead of allocating.
constexpr int kMaximumAlignment = 1000;

struct FormatItem {
    std::size_t index = 0;
    int alignment = 0;
    // A view into the format text, so an item must not outlive that text.
    std::string_view spec;
};

// Parses the item whose '{' is at `open`; on success `close` is the position of its '}'.
std::optional<FormatItem> ParseItem(std::string_view format, std::size_t open, std::size_t& close,
                                    std::string& error) {
    // The first '}' ends the item, so a specifier cannot contain one, not even doubled.
    close = format.find('}', open);
    if (close == std::string_view::npos) {
        error = "unterminated format item";
        return std::nullopt;
    }
    std::string_view body = format.substr(open + 1, close - open - 1);
    if (body.find('{') != std::string_view::npos) {
        error = "'{' inside a format item";
        return std::nullopt;
    }
    FormatItem item;
    // The specifier is cut off before the comma is looked for, so its own commas stay in it:
    // "{0:#,0}" has index 0, no alignment and the specifier "#,0".
    const auto colon = body.find(':');
    if (colon != std::string_view::npos) {
        item.spec = body.substr(colon + 1);
        body = body.substr(0, colon);
    }
    std::string_view indexText = body;
    const auto comma = body.find(',');
    if (comma != std::string_view::npos) {
        indexText = body.substr(0, comma);
        const std::string_view alignmentText = body.substr(comma + 1);
        const auto [end, ec] = std::from_chars(
            alignmentText.data(), alignmentText.data() + alignmentText.size(), item.alignment);
        // from_chars stops at the first character it cannot use, so the end check is what refuses
        // "5x". A leading space or '+' is refused as well. The limits also keep the later negation
        // of a negative alignment from overflowing.
        if (ec != std::errc() || end != alignmentText.data() + alignmentText.size() ||
            alignmentText.empty() || item.alignment > kMaximumAlignment ||
            item.alignment < -kMaximumAlignment) {
            error = "bad alignment \"" + std::string(alignmentText) + "\"";
            return std::nullopt;
        }
    }
    const auto [end, ec] =
        std::from_chars(indexText.data(), indexText.data() + indexText.size(), item.index);
    // The index type is unsigned, so "-1" fails here as well as an empty or overflowing number.
    if (ec != std::errc() || end != indexText.data() + indexText.size() || indexText.empty()) {
        error = "bad argument index \"" + std::string(indexText) + "\"";
        return std::nullopt;
    }
    return item;
}

}  // namespace

std::optional<std::string> TextFormat::TryFormatList(std::string_view format,
                                                     std::span<const TextArg> args,
                                                     std::string& error) {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // An item's own '}' is skipped with the item, so "{{{0}}}" reads as '{', the item, '}'.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                text += '}';
                ++i;
                continue;
            }
            error = "lone '}'";
            return std::nullopt;
        }
        if (c != '{') {
            text += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            text += '{';
            ++i;
            continue;
        }
        std::size_t close = 0;
        const auto item = ParseItem(format, i, close, error);
        if (!item) return std::nullopt;
        if (item->index >= args.size()) {
            error = "argument " + std::to_string(item->index) + " missing (" +
                    std::to_string(args.size()) + " given)";
            return std::nullopt;
        }
        auto value = args[item->index].TryFormat(item->spec, error);
        if (!value) return std::nullopt;
        // Without an alignment the width is 0, and padding to 0 leaves the value as it is; a value
        // longer than the width is not cut.
        const auto width =
            static_cast<std::size_t>(item->alignment < 0 ? -item->alignment : item->alignment);
        text +=
            item->alignment < 0 ? Utf16::PadRight(*value, width) : Utf16::PadLeft(*value, width);
        // Moves onto the item's '}'; the loop's own step then goes past it.
        i = close;
    }
    return text;
}

std::string TextFormat::FormatList(std::string_view format, std::span<const TextArg> args) {
    std::string error;
    if (auto text = TryFormatList(format, args, error)) return *text;
    Debug::LogError("Bad text format \"" + std::string(format) + "\": " + error);
    return std::string(format);
}

}  // namespace engine
