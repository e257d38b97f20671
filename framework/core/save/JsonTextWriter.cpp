#include "framework/core/save/JsonTextWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/text/NumberText.h"
#include "engine/text/Utf16.h"

using engine::FieldInfo;
using engine::ObjectView;
using engine::TypeInfo;
using engine::TypeKind;

namespace {

constexpr int kIndentStep = 4;

// A run of spaces to take slices of: a line's indentation after ",\n", and a name's padding
// before ": ". As long as the indentation of the deepest nesting the writer takes (it refuses
// more than kMaxDepth open objects and arrays); a longer padding is written space by space.
constexpr std::size_t kSpaceRun = JsonTextWriter::kMaxDepth * kIndentStep;
constexpr auto kLineStarts = [] {
    std::array<char, kSpaceRun + 2> run{};
    run.fill(' ');
    run[0] = ',';
    run[1] = '\n';
    return run;
}();
constexpr auto kPaddings = [] {
    std::array<char, kSpaceRun + 2> run{};
    run.fill(' ');
    run[kSpaceRun] = ':';
    return run;
}();

// The bytes a JSON string takes as they are: printable ASCII but the quote and the backslash.
constexpr auto kPlainAscii = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c <= 0x7E; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();

// The text being built: a string sized ahead, of which the first `size_` bytes are written, so
// that a piece is one bounds check and one copy.
class TextBuffer {
public:
    explicit TextBuffer(std::size_t expected) { bytes_.resize(expected); }

    void Append(std::string_view piece) {
        std::memcpy(Extend(piece.size()), piece.data(), piece.size());
    }
    void Append(char c) { *Extend(1) = c; }
    void AppendSpaces(std::size_t count) { std::memset(Extend(count), ' ', count); }

    std::string Take() {
        bytes_.resize(size_);
        size_ = 0;
        return std::move(bytes_);
    }

private:
    char* Extend(std::size_t count) {
        if (bytes_.size() - size_ < count) [[unlikely]]
            Grow(count);
        char* at = bytes_.data() + size_;
        size_ += count;
        return at;
    }
    // Out of line, so that the check above, which nearly always passes, is inlined.
    [[gnu::noinline]] void Grow(std::size_t count) {
        bytes_.resize(std::max(bytes_.size() * 2, size_ + count));
    }

    std::string bytes_;
    std::size_t size_ = 0;
};

void PutEscape(TextBuffer& out, char16_t unit) {
    switch (unit) {
        case u'"':
            out.Append("\\\"");
            return;
        case u'\\':
            out.Append("\\\\");
            return;
        case u'\n':
            out.Append("\\n");
            return;
        case u'\r':
            out.Append("\\r");
            return;
        case u'\t':
            out.Append("\\t");
            return;
        case u'\f':
            out.Append("\\f");
            return;
        case u'\b':
            out.Append("\\b");
            return;
        default:
            break;
    }
    out.Append(engine::Utf16::EscapeUnit(unit));
}

std::size_t PutUnits(TextBuffer& out, std::string_view text) {
    const std::u16string units = engine::Utf16::FromUtf8(text);
    for (const char16_t unit : units) {
        if (unit < 0x80 && kPlainAscii[unit])
            out.Append(static_cast<char>(unit));
        else
            PutEscape(out, unit);
    }
    return units.size();
}

// Writes the text as a JSON string; returns its length in UTF-16 units (the padding counts
// them). Runs of printable ASCII go in whole; from the first other byte on, the rest is
// converted to UTF-16 and written unit by unit, as the form defines it.
std::size_t PutString(TextBuffer& out, std::string_view text) {
    out.Append('"');
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t runStart = at;
        while (at < text.size() && kPlainAscii[static_cast<unsigned char>(text[at])]) ++at;
        out.Append(text.substr(runStart, at - runStart));
        if (at == text.size()) break;
        if (static_cast<unsigned char>(text[at]) >= 0x80) {
            const std::size_t units = PutUnits(out, text.substr(at));
            out.Append('"');
            return at + units;
        }
        PutEscape(out, static_cast<char16_t>(text[at]));
        ++at;
    }
    out.Append('"');
    return text.size();
}

// After a name: spaces that make it as long as the longest name so far in its object, one more,
// and ": ".
void PutNameEnd(TextBuffer& out, std::size_t spaces) {
    if (spaces <= kSpaceRun) {
        out.Append(std::string_view(kPaddings.data() + kSpaceRun - spaces, spaces + 2));
    } else {
        out.AppendSpaces(spaces);
        out.Append(": ");
    }
}

// A struct's member name as the layout writes it after the names before it in the object: a
// struct writes the same names in the same order every time, so this is worked out once.
struct PreparedName {
    std::string text;         // the name as a JSON string, its padding and ": "
    std::size_t padding = 0;  // the object's padding once the name is written
};

std::vector<PreparedName> PrepareNames(std::span<const std::string_view> names) {
    std::vector<PreparedName> prepared;
    std::size_t padding = 0;
    for (const std::string_view name : names) {
        TextBuffer out(name.size() + kIndentStep);
        const std::size_t length = PutString(out, name);
        padding = std::max(padding, length);
        PutNameEnd(out, padding - length + 1);
        prepared.push_back({out.Take(), padding});
    }
    return prepared;
}

// The text being built and the layout state of each open object or array.
class Layout {
public:
    void Scalar(std::string_view text) {
        BeginValue();
        text_.Append(text);
        top().expectingValue = false;
    }

    void String(std::string_view text) {
        BeginValue();
        PutString(text_, text);
        top().expectingValue = false;
    }

    void Open(char bracket) {
        BeginValue();
        text_.Append(bracket);
        contexts_.emplace_back();
        indentation_ += kIndentStep;
    }

    void Close(char bracket) {
        const bool newline = !top().expectingValue;
        contexts_.pop_back();
        top().expectingValue = false;
        indentation_ -= kIndentStep;
        if (newline) text_.Append('\n');
        Indent();
        text_.Append(bracket);
    }

    void Name(std::string_view name) {
        BeginValue();
        const std::size_t length = PutString(text_, name);
        Context& context = top();
        if (length > context.padding) context.padding = length;
        PutNameEnd(text_, context.padding - length + 1);
        context.expectingValue = true;
    }

    // A name of PrepareNames, in an object that holds exactly the names prepared before it.
    void Name(const PreparedName& name) {
        BeginValue();
        text_.Append(name.text);
        top().padding = name.padding;
        top().expectingValue = true;
    }

    std::string Take() {
        std::string text = text_.Take();
        LastSize() = text.size();
        return text;
    }

private:
    // The size of the last text written: saves are written again and again at about one size,
    // so the next text is sized ahead at once.
    static std::size_t& LastSize() {
        static std::size_t size = 0;
        return size;
    }

    struct Context {
        std::size_t count = 0;  // values and names begun in it
        std::size_t padding = 0;
        bool expectingValue = false;  // a name was written; its value follows on the same line
    };

    Context& top() { return contexts_.back(); }

    // A value or a name begins on a new line at the current indentation, after a comma when a
    // value or name came before it in the same object or array; after a name, on its line.
    void BeginValue() {
        Context& context = top();
        if (context.expectingValue) return;
        const std::size_t skip = ++context.count > 1 ? 0 : 1;
        text_.Append(std::string_view(kLineStarts.data() + skip, 2 - skip + indentation_));
    }

    void Indent() { text_.Append(std::string_view(kLineStarts.data() + 2, indentation_)); }

    TextBuffer text_{LastSize() + LastSize() / 8 + 256};
    // The outermost context holds the top value itself.
    std::vector<Context> contexts_{Context{}};
    std::size_t indentation_ = 0;
};

class Writer {
public:
    bool Value(const TypeInfo& type, const void* object, int depth) {
        const TypeKind kind = type.kind();
        switch (kind) {
            case TypeKind::Bool:
                layout_.Scalar(*static_cast<const bool*>(object) ? "true" : "false");
                return true;
            case TypeKind::Int8:
                return Integer<std::int8_t>(object);
            case TypeKind::UInt8:
                return Integer<std::uint8_t>(object);
            case TypeKind::Int16:
                return Integer<std::int16_t>(object);
            case TypeKind::UInt16:
                return Integer<std::uint16_t>(object);
            case TypeKind::Int32:
                return Integer<std::int32_t>(object);
            case TypeKind::UInt32:
                return Integer<std::uint32_t>(object);
            case TypeKind::Int64:
                return Integer<std::int64_t>(object);
            case TypeKind::UInt64:
                return Integer<std::uint64_t>(object);
            case TypeKind::Float: {
                const float number = *static_cast<const float*>(object);
                if (!std::isfinite(number)) return RefuseNumber(type);
                layout_.Scalar(engine::NumberText::FormatJson(number));
                return true;
            }
            case TypeKind::Double: {
                const double number = *static_cast<const double*>(object);
                if (!std::isfinite(number)) return RefuseNumber(type);
                layout_.Scalar(engine::NumberText::FormatJsonDouble(number));
                return true;
            }
            case TypeKind::String:
                layout_.String(*static_cast<const std::string*>(object));
                return true;
            case TypeKind::OptionalString: {
                const auto& text = *static_cast<const std::optional<std::string>*>(object);
                if (text)
                    layout_.String(*text);
                else
                    layout_.Scalar("null");
                return true;
            }
            case TypeKind::Enum:
                return Enumeration(type, object);
            case TypeKind::List:
            case TypeKind::Array:
                return List(type, object, depth);
            case TypeKind::Map:
                return Map(type, object, depth);
            case TypeKind::Ref:
            case TypeKind::AssetRef:
                if (type.ref()->get(object) != nullptr) {
                    engine::Debug::LogError(
                        "JSON writer: can't write a reference to an engine "
                        "object (type " +
                        type.fullName() + ")");
                    return false;
                }
                layout_.Scalar("null");
                return true;
            default:
                if (engine::HasFields(kind)) return Struct(type, object, depth);
                engine::Debug::LogError("JSON writer: can't write type " + type.fullName());
                return false;
        }
    }

    bool Members(std::span<const JsonTextWriter::Member> members) {
        layout_.Open('{');
        for (const JsonTextWriter::Member& member : members) {
            layout_.Name(member.name);
            if (!Value(*member.value.type, member.value.address, 1)) return false;
        }
        layout_.Close('}');
        return true;
    }

    std::string Take() { return layout_.Take(); }

    // The parts of a stream; `depth` is the number of open objects and arrays.
    bool OpenPart(char bracket, int depth) {
        if (depth >= JsonTextWriter::kMaxDepth) {
            engine::Debug::LogError(
                "Max allowed object depth reached while trying to export from type table");
            return false;
        }
        layout_.Open(bracket);
        return true;
    }
    void ClosePart(char bracket) { layout_.Close(bracket); }
    void NamePart(std::string_view name) { layout_.Name(name); }
    bool ScalarPart(ObjectView value, int depth) {
        if (value.empty()) {
            layout_.Scalar("null");
            return true;
        }
        return Value(*value.type, value.address, depth);
    }

private:
    template <typename Number>
    bool Integer(const void* object) {
        // Widened first so that 8-bit integers are written as numbers, not characters.
        const Number number = *static_cast<const Number*>(object);
        if constexpr (std::is_signed_v<Number>)
            Digits(static_cast<std::int64_t>(number));
        else
            Digits(static_cast<std::uint64_t>(number));
        return true;
    }

    template <typename Number>
    void Digits(Number number) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        layout_.Scalar(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }

    bool Enumeration(const TypeInfo& type, const void* object) {
        const std::int64_t value = type.GetEnumValue(object);
        const TypeKind underlying = type.enumUnderlyingKind();
        if (underlying == TypeKind::Int64 || underlying == TypeKind::UInt32 ||
            underlying == TypeKind::UInt64)
            Digits(static_cast<std::uint64_t>(value));
        else
            Digits(static_cast<std::int32_t>(value));
        return true;
    }

    bool Enter(const TypeInfo& type, int depth) {
        if (depth < JsonTextWriter::kMaxDepth) return true;
        engine::Debug::LogError(
            "Max allowed object depth reached while trying to export from type " + type.fullName());
        return false;
    }

    bool List(const TypeInfo& type, const void* object, int depth) {
        if (!Enter(type, depth)) return false;
        const engine::ListOps& ops = *type.list();
        const TypeInfo& element = ops.element();
        // The list operations take a mutable list; nothing here writes through it.
        void* list = const_cast<void*>(object);
        layout_.Open('[');
        const std::size_t size = ops.size(list);
        for (std::size_t i = 0; i < size; ++i) {
            const bool bit = ops.ElementIsBit() && ops.getBool(list, i);
            if (!Value(element, ops.ElementIsBit() ? &bit : ops.at(list, i), depth + 1))
                return false;
        }
        layout_.Close(']');
        return true;
    }

    bool Map(const TypeInfo& type, const void* object, int depth) {
        if (!Enter(type, depth)) return false;
        const engine::MapOps& ops = *type.map();
        const TypeInfo& valueType = ops.value();
        void* map = const_cast<void*>(object);
        layout_.Open('{');
        const std::size_t size = ops.size(map);
        for (std::size_t i = 0; i < size; ++i) {
            layout_.Name(ops.keyAt(map, i));
            if (!Value(valueType, ops.valueAt(map, i), depth + 1)) return false;
        }
        layout_.Close('}');
        return true;
    }

    bool Struct(const TypeInfo& type, const void* object, int depth) {
        if (!Enter(type, depth)) return false;
        const ObjectView owner{&type, const_cast<void*>(object)};
        layout_.Open('{');
        for (const WrittenField& written : WrittenFields(type)) {
            layout_.Name(written.name);
            if (!Value(written.field->type(), written.field->AddressIn(owner), depth + 1))
                return false;
        }
        layout_.Close('}');
        return true;
    }

    struct WrittenField {
        const FieldInfo* field;
        PreparedName name;
    };

    // The public fields a struct is written with, in order, with their names as written: the
    // class's own fields first, then each base class's; a field hides an inherited field of the
    // same name. Worked out once per type (types are described once, at start, and never change).
    static const std::vector<WrittenField>& WrittenFields(const TypeInfo& type) {
        static std::unordered_map<const TypeInfo*, std::vector<WrittenField>> known;
        auto [found, added] = known.try_emplace(&type);
        if (!added) return found->second;
        std::vector<const FieldInfo*> fields;
        std::vector<std::string_view> names;
        std::unordered_set<std::string_view> seen;
        for (const TypeInfo* declaring = &type; declaring; declaring = declaring->base()) {
            for (const FieldInfo& field : type.fields()) {
                if (&field.declaringType() != declaring || !field.isPublic()) continue;
                if (!seen.insert(field.name()).second) continue;
                fields.push_back(&field);
                names.push_back(field.name());
            }
        }
        std::vector<PreparedName> prepared = PrepareNames(names);
        for (std::size_t i = 0; i < fields.size(); ++i)
            found->second.push_back({fields[i], std::move(prepared[i])});
        return found->second;
    }

    bool RefuseNumber(const TypeInfo& type) {
        engine::Debug::LogError("JSON writer: can't write NaN or infinity (type " +
                                type.fullName() + ")");
        return false;
    }

    Layout layout_;
};

}  // namespace

std::optional<std::string> JsonTextWriter::Write(ObjectView value) {
    Writer writer;
    if (!writer.Value(*value.type, value.address, 0)) return std::nullopt;
    return writer.Take();
}

std::optional<std::string> JsonTextWriter::WriteObject(std::span<const Member> members) {
    Writer writer;
    if (!writer.Members(members)) return std::nullopt;
    return writer.Take();
}

struct JsonTextWriter::Stream::State {
    Writer writer;
    int depth = 0;
    bool failed = false;
};

JsonTextWriter::Stream::Stream() : mState(std::make_unique<State>()) {}
JsonTextWriter::Stream::~Stream() = default;

void JsonTextWriter::Stream::OpenObject() {
    if (mState->failed) return;
    if (!mState->writer.OpenPart('{', mState->depth)) mState->failed = true;
    ++mState->depth;
}

void JsonTextWriter::Stream::OpenArray() {
    if (mState->failed) return;
    if (!mState->writer.OpenPart('[', mState->depth)) mState->failed = true;
    ++mState->depth;
}

void JsonTextWriter::Stream::CloseObject() {
    if (mState->failed) return;
    mState->writer.ClosePart('}');
    --mState->depth;
}

void JsonTextWriter::Stream::CloseArray() {
    if (mState->failed) return;
    mState->writer.ClosePart(']');
    --mState->depth;
}

void JsonTextWriter::Stream::Name(std::string_view name) {
    if (!mState->failed) mState->writer.NamePart(name);
}

void JsonTextWriter::Stream::Scalar(ObjectView value) {
    if (mState->failed) return;
    if (!mState->writer.ScalarPart(value, mState->depth)) mState->failed = true;
}

bool JsonTextWriter::Stream::failed() const {
    return mState->failed;
}

std::optional<std::string> JsonTextWriter::Stream::Take() {
    if (mState->failed) return std::nullopt;
    return mState->writer.Take();
}
