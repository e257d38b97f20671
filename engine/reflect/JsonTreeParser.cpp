#include "engine/reflect/JsonTreeParser.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
using Member = std::pair<std::string, Json>;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsContinuation(unsigned char c) {
    return c >= 0x80 && c <= 0xBF;
}

// The length of the well-formed UTF-8 sequence of two to four bytes at `at` (the ranges of
// RFC 3629, as the JSON library checks them), or 0.
std::size_t Utf8Sequence(const char* at, const char* end) {
    const auto byte = [&](std::size_t index) {
        return at + index < end ? static_cast<unsigned char>(at[index]) : 0;
    };
    const unsigned char lead = byte(0);
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t index = 2; index < length; ++index) {
        if (!IsContinuation(byte(index))) return 0;
    }
    return length;
}

void AppendUtf8(std::string& text, std::uint32_t code) {
    if (code < 0x80) {
        text.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (code >> 6)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (code >> 12)));
        text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (code >> 18)));
        text.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// How many bytes from `at` on are plain inside a string (ASCII, not a control, a quote or a
// backslash), up to eight: a word is looked at whole, and the lowest byte any test flags is the
// first that is not plain (the tests' borrows flag only bytes above a flagged one). 0 where
// fewer than eight bytes are left or the byte order is not little-endian: the caller goes on a
// byte at a time.
std::size_t PlainBytes(const char* at, const char* end) {
    if constexpr (std::endian::native != std::endian::little) return 0;
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::size_t plain = 0;
    while (end - at >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, sizeof word);
        const auto below = [word](std::uint64_t bound) { return (word - bound * kOnes) & ~word; };
        const auto zero = [](std::uint64_t value) { return (value - kOnes) & ~value; };
        const std::uint64_t flagged =
            (below(0x20) | word | zero(word ^ ('"' * kOnes)) | zero(word ^ ('\\' * kOnes))) &
            kHighBits;
        if (flagged) return plain + static_cast<std::size_t>(std::countr_zero(flagged)) / 8;
        plain += 8;
        at += 8;
    }
    return plain;
}

// Every step returns false at the first thing it is not sure of; the text is then left to the
// JSON library.
class Reader {
public:
    Reader(std::string_view text, int maxDepth)
        : at_(text.data()),
          end_(text.data() + text.size()),
          maxDepth_(maxDepth > 0 ? static_cast<std::size_t>(maxDepth) : 0) {}

    bool Document(Json& tree) {
        SkipSpace();
        if (!Value(tree)) return false;
        SkipSpace();
        return at_ == end_;
    }

private:
    // Content files are indented, so most of their white space is runs of spaces: those are
    // taken eight bytes at a time (the bytes past the run are only looked at, never taken).
    void SkipSpace() {
        constexpr std::uint64_t kEightSpaces = 0x2020202020202020u;
        while (at_ < end_) {
            if (end_ - at_ >= 8) {
                std::uint64_t word = 0;
                std::memcpy(&word, at_, sizeof word);
                if (word == kEightSpaces) {
                    at_ += 8;
                    continue;
                }
                if constexpr (std::endian::native == std::endian::little) {
                    // The first byte that is not a space is the lowest that differs.
                    at_ += std::countr_zero(word ^ kEightSpaces) / 8;
                }
            }
            const char c = *at_;
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
            ++at_;
        }
    }

    bool Take(char c) {
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }

    bool Value(Json& out) {
        if (at_ == end_) return false;
        switch (*at_) {
            case '{':
                return Object(out);
            case '[':
                return Array(out);
            case '"': {
                std::string text;
                if (!String(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't':
                return Word("true", Json(true), out);
            case 'f':
                return Word("false", Json(false), out);
            case 'n':
                return Word("null", Json(nullptr), out);
            default:
                return Number(out);
        }
    }

    bool Word(std::string_view word, Json value, Json& out) {
        if (static_cast<std::size_t>(end_ - at_) < word.size() ||
            std::string_view(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        out = std::move(value);
        return true;
    }

    // From the opening bracket to `close`: the items, each read by `item`, between commas, one
    // level deeper.
    template <typename ReadItem>
    bool Items(char close, ReadItem&& item) {
        ++at_;
        if (depth_ >= maxDepth_) return false;
        ++depth_;
        SkipSpace();
        if (!Take(close)) {
            do {
                SkipSpace();
                if (!item()) return false;
                SkipSpace();
            } while (Take(','));
            if (!Take(close)) return false;
        }
        --depth_;
        return true;
    }

    // The members are gathered first, so that the object's map is made at its size: the map's
    // names are const, and a growing map copies every one of them.
    bool Object(Json& out) {
        if (scratch_.size() <= depth_) scratch_.resize(depth_ + 1);
        std::vector<Member>& members = scratch_[depth_];
        members.clear();
        const bool read = Items('}', [&] {
            std::string name;
            if (at_ == end_ || *at_ != '"' || !String(name)) return false;
            SkipSpace();
            if (!Take(':')) return false;
            SkipSpace();
            Json value;
            if (!Value(value)) return false;
            Add(members, std::move(name), std::move(value));
            return true;
        });
        if (!read) return false;
        out = Json(Json::value_t::object);
        auto& map = out.get_ref<Json::object_t&>();
        map.reserve(members.size());
        for (Member& member : members) {
            map.emplace_back(std::move(member.first), std::move(member.second));
        }
        members.clear();
        return true;
    }

    // A repeated name keeps its first place and takes the later value, as the library's map does.
    static void Add(std::vector<Member>& members, std::string&& name, Json&& value) {
        for (Member& member : members) {
            if (member.first == name) {
                member.second = std::move(value);
                return;
            }
        }
        members.emplace_back(std::move(name), std::move(value));
    }

    bool Array(Json& out) {
        out = Json(Json::value_t::array);
        auto& items = out.get_ref<Json::array_t&>();
        return Items(']', [&] { return Value(items.emplace_back()); });
    }

    bool String(std::string& text) {
        ++at_;
        const char* run = at_;
        while (at_ < end_) {
            at_ += PlainBytes(at_, end_);
            if (at_ == end_) break;
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                text.append(run, at_);
                ++at_;
                return true;
            }
            if (c == '\\') {
                text.append(run, at_);
                if (!Escape(text)) return false;
                run = at_;
            } else if (c < 0x20) {
                return false;
            } else if (c < 0x80) {
                ++at_;
            } else {
                const std::size_t length = Utf8Sequence(at_, end_);
                if (length == 0) return false;
                at_ += length;
            }
        }
        return false;
    }

    bool Escape(std::string& text) {
        ++at_;
        if (at_ == end_) return false;
        const char c = *at_++;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                text.push_back(c);
                return true;
            case 'b':
                text.push_back('\b');
                return true;
            case 'f':
                text.push_back('\f');
                return true;
            case 'n':
                text.push_back('\n');
                return true;
            case 'r':
                text.push_back('\r');
                return true;
            case 't':
                text.push_back('\t');
                return true;
            case 'u':
                return CodePoint(text);
            default:
                return false;
        }
    }

    // After "\u": four hex digits, a high surrogate's "\u" partner joined to it.
    bool CodePoint(std::string& text) {
        std::uint32_t code = 0;
        if (!Hex4(code) || (code >= 0xDC00 && code <= 0xDFFF)) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (!Take('\\') || !Take('u') || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) {
                return false;
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(text, code);
        return true;
    }

    bool Hex4(std::uint32_t& code) {
        if (end_ - at_ < 4) return false;
        const auto [stop, error] = std::from_chars(at_, at_ + 4, code, 16);
        // from_chars takes no sign, but would stop early at any other character.
        if (error != std::errc{} || stop != at_ + 4) return false;
        at_ += 4;
        return true;
    }

    bool Digits() {
        if (at_ == end_ || !IsDigit(*at_)) return false;
        while (at_ < end_ && IsDigit(*at_)) ++at_;
        return true;
    }

    bool Number(Json& out) {
        const char* start = at_;
        const bool negative = Take('-');
        if (Take('0')) {
            // a leading zero stands alone
        } else if (!Digits()) {
            return false;
        }
        bool integer = true;
        if (Take('.')) {
            integer = false;
            if (!Digits()) return false;
        }
        if (Take('e') || Take('E')) {
            integer = false;
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        if (integer && negative) return Read<std::int64_t>(start, out);
        if (integer) return Read<std::uint64_t>(start, out);
        return Read<double>(start, out);
    }

    // The number from `start` to here; a value out of its type's range is declined.
    template <typename Number>
    bool Read(const char* start, Json& out) {
        Number value{};
        const auto [stop, error] = std::from_chars(start, at_, value);
        if (error != std::errc{} || stop != at_) return false;
        if constexpr (std::is_floating_point_v<Number>) {
            if (!std::isfinite(value)) return false;
        }
        out = value;
        return true;
    }

    const char* at_;
    const char* end_;
    // The members of the objects being read, one list per level of nesting (a deque: a deeper
    // level's list must not move the outer ones), kept for the next object of the same level.
    std::deque<std::vector<Member>> scratch_;
    std::size_t depth_ = 0;  // objects and arrays open around the reader
    std::size_t maxDepth_;
};

// Empties the containers below `tree`, `levels` levels deep, then `tree` itself: each container
// is empty by the time the library destroys it.
void EmptyFromTheLeaves(Json& tree, int levels) {
    if (levels == 0) return;
    if (tree.is_object()) {
        auto& members = tree.get_ref<Json::object_t&>();
        for (auto& member : members) EmptyFromTheLeaves(member.second, levels - 1);
        members.clear();
    } else if (tree.is_array()) {
        auto& items = tree.get_ref<Json::array_t&>();
        for (Json& item : items) EmptyFromTheLeaves(item, levels - 1);
        items.clear();
    }
}

}  // namespace

void JsonTreeParser::Free(nlohmann::ordered_json& tree) {
    EmptyFromTheLeaves(tree, kFreedLevels);
    tree = nullptr;
}

std::optional<nlohmann::ordered_json> JsonTreeParser::Parse(std::string_view text, int maxDepth) {
    Json tree;
    Reader reader(text, maxDepth);
    if (!reader.Document(tree)) return std::nullopt;
    return tree;
}

}  // namespace engine
