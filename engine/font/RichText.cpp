/*
 * Turns marked-up text into styled runs in three passes. Tokenize cuts the source into plain
 * pieces and well-formed tags, PairTags marks the tags that have a partner, and Parse walks the
 * tokens with a stack of styles, pushing at an opening tag and popping at its closing one. A tag
 * without a partner goes out as text, so pairing has to finish before the first run is written.
 * Tokens are views into the caller's string, while the runs own copies.
 */
#include "engine/font/RichText.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace engine {

namespace {

enum class TagKind { Color, Size, Bold, Italic };

// One piece of the source: text, or a tag that may apply.
struct Token {
    // The exact source characters, brackets included for a tag, so that a tag that does not apply
    // can be shown unchanged.
    std::string_view source;
    bool isTag = false;
    bool closing = false;
    TagKind kind = TagKind::Bold;
    Color color;
    int size = 0;
    bool applies = false;  // set once paired with its partner
};

// Names are compared exactly, so "Red" is not found and its tag stays text.
constexpr std::array<std::pair<std::string_view, Color>, 21> kColorNames{{
    {"red", Color(1, 0, 0, 1)},
    {"green", Color(0, 0.5f, 0, 1)},
    {"blue", Color(0, 0, 1, 1)},
    {"white", Color(1, 1, 1, 1)},
    {"black", Color(0, 0, 0, 1)},
    {"yellow", Color(1, 1, 0, 1)},
    {"cyan", Color(0, 1, 1, 1)},
    {"magenta", Color(1, 0, 1, 1)},
    {"grey", Color(0.5f, 0.5f, 0.5f, 1)},
    {"gray", Color(0.5f, 0.5f, 0.5f, 1)},
    {"orange", Color(1, 0.647058845f, 0, 1)},
    {"purple", Color(0.501960814f, 0, 0.501960814f, 1)},
    {"brown", Color(0.647058845f, 0.164705887f, 0.164705887f, 1)},
    {"lime", Color(0, 1, 0, 1)},
    {"navy", Color(0, 0, 0.501960814f, 1)},
    {"teal", Color(0, 0.501960814f, 0.501960814f, 1)},
    {"silver", Color(0.752941191f, 0.752941191f, 0.752941191f, 1)},
    {"maroon", Color(0.501960814f, 0, 0, 1)},
    {"olive", Color(0.501960814f, 0.501960814f, 0, 1)},
    {"aqua", Color(0, 1, 1, 1)},
    {"fuchsia", Color(1, 0, 1, 1)},
}};

std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha stays 1 when only six digits are given. With eight, "FF000080" ends in 0x80 = 128, an
    // alpha of 128 / 255, about 0.5.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned value = 0;
        const char* begin = hex.data() + i * 2;
        const auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
        // from_chars stops without an error at the first character that is no hex digit, so "1G"
        // would read as 1 if the end were not checked too.
        if (error != std::errc() || end != begin + 2) return std::nullopt;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<Color> ParseColor(std::string_view value) {
    // The length check keeps a single quote character from counting as both the opening and the
    // closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    if (!value.empty() && value.front() == '#') return ParseHexColor(value.substr(1));
    for (const auto& [name, color] : kColorNames) {
        if (name == value) return color;
    }
    return std::nullopt;
}

std::optional<int> ParseSize(std::string_view value) {
    int size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The number must fill the whole value: "12px" stops at the "p" and is refused, as are 0,
    // negative numbers and numbers too large for an int.
    if (error != std::errc() || end != value.data() + value.size() || size <= 0)
        return std::nullopt;
    return size;
}

// The tag in `body` (the text between the brackets), if it is one this markup knows.
std::optional<Token> ReadTag(std::string_view body) {
    Token token;
    token.isTag = true;
    if (!body.empty() && body.front() == '/') {
        token.closing = true;
        body.remove_prefix(1);
        if (body == "color")
            token.kind = TagKind::Color;
        else if (body == "size")
            token.kind = TagKind::Size;
        else if (body == "b")
            token.kind = TagKind::Bold;
        else if (body == "i")
            token.kind = TagKind::Italic;
        else
            return std::nullopt;
        return token;
    }
    if (body == "b") {
        token.kind = TagKind::Bold;
        return token;
    }
    if (body == "i") {
        token.kind = TagKind::Italic;
        return token;
    }
    // Only color and size take a value; a body without "=" that was not matched above is no tag.
    const auto equals = body.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view name = body.substr(0, equals);
    const std::string_view value = body.substr(equals + 1);
    if (name == "color") {
        const auto color = ParseColor(value);
        if (!color) return std::nullopt;
        token.kind = TagKind::Color;
        token.color = *color;
        return token;
    }
    if (name == "size") {
        const auto size = ParseSize(value);
        if (!size) return std::nullopt;
        token.kind = TagKind::Size;
        token.size = *size;
        return token;
    }
    return std::nullopt;
}

// Scans for bracketed candidates while textStart marks the first character not yet put in a token.
// A candidate that is no known tag leaves textStart alone, so it ends up inside the surrounding
// piece of text.
std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t textStart = 0;
    std::size_t at = 0;
    auto flushText = [&](std::size_t end) {
        if (end <= textStart) return;
        Token plain;
        plain.source = text.substr(textStart, end - textStart);
        tokens.push_back(plain);
    };
    while (at < text.size()) {
        if (text[at] != '<') {
            ++at;
            continue;
        }
        const auto close = text.find('>', at + 1);
        // Without another ">" no further tag can be complete, so the rest is text.
        if (close == std::string_view::npos) break;
        // A '<' inside the candidate starts a new candidate; the first one is text.
        const auto nested = text.find('<', at + 1);
        // When there is no further "<", nested is npos, the largest value, and the test fails. In
        // "a<b<i>" the candidate at 1 meets the "<" at 3 before the ">" at 5, so the scan restarts
        // at 3 and finds the italic tag.
        if (nested < close) {
            at = nested;
            continue;
        }
        if (auto tag = ReadTag(text.substr(at + 1, close - at - 1))) {
            // The text before the tag must go in first to keep the tokens in source order.
            flushText(at);
            tag->source = text.substr(at, close - at + 1);
            tokens.push_back(*tag);
            textStart = close + 1;
        }
        at = close + 1;
    }
    flushText(text.size());
    return tokens;
}

// Pairs each closing tag with the innermost open tag when their kinds match.
void PairTags(std::vector<Token>& tokens) {
    // Indices of the opening tags still waiting for a partner, innermost last. A closing tag of
    // another kind is passed over and leaves the stack as it is: in "<b><i>x</b></i>" the "</b>"
    // meets the open italic and stays text, then "</i>" pairs, so the result is a plain "<b>"
    // followed by an italic "x</b>".
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& token = tokens[i];
        if (!token.isTag) continue;
        if (!token.closing) {
            open.push_back(i);
        } else if (!open.empty() && tokens[open.back()].kind == token.kind) {
            tokens[open.back()].applies = true;
            token.applies = true;
            open.pop_back();
        }
    }
}

void Append(std::vector<TextRun>& runs, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    // Joining here also reunites text around a tag that changed nothing, such as bold inside bold.
    if (!runs.empty() && runs.back().style == style) {
        runs.back().text.append(text);
        return;
    }
    runs.push_back({std::string(text), style});
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base) {
    std::vector<Token> tokens = Tokenize(text);
    PairTags(tokens);
    std::vector<TextRun> runs;
    // The base style stays at the bottom. Applying tags come in properly nested pairs, so each pop
    // removes a style pushed earlier and back() has an entry to return.
    std::vector<TextStyle> styles{base};
    for (const Token& token : tokens) {
        if (!token.isTag || !token.applies) {
            Append(runs, token.source, styles.back());
            continue;
        }
        if (token.closing) {
            styles.pop_back();
            continue;
        }
        // Starting from the enclosing style lets nested tags add up: a size inside bold text stays
        // bold.
        TextStyle style = styles.back();
        switch (token.kind) {
            case TagKind::Color:
                style.color = token.color;
                break;
            case TagKind::Size:
                style.size = token.size;
                break;
            case TagKind::Bold:
                style.bold = true;
                break;
            case TagKind::Italic:
                style.italic = true;
                break;
        }
        styles.push_back(style);
    }
    return runs;
}

std::vector<TextRun> RichText::Plain(std::string_view text, const TextStyle& base) {
    std::vector<TextRun> runs;
    Append(runs, text, base);
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string shown;
    // The style passed in has no effect on the characters, so the default will do.
    for (const TextRun& run : Parse(text, TextStyle{})) shown += run.text;
    return shown;
}

}  // namespace engine
