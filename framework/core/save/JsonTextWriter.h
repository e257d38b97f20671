#pragma once
// Writes reflected objects as the pretty-printed JSON text that saves and tables are stored in.
// The layout is part of the stored form, so it is fixed here to the byte:
//
// - "\n" line breaks; the text starts with a line break before its first value; every object
//   member and array element starts on a new line, indented by 4 spaces per open object or
//   array; an object or array that is a member's value opens on the member's line.
// - A member name is a JSON string followed by as many spaces as make it as long as the longest
//   name written so far in the same object (names counted in UTF-16 units), one more space, then
//   ": " and the value.
// - A comma ends every member or element line but the last; "}" and "]" stand on their own line
//   at the indentation of the line that opened them (so an empty object is "{\n}").
//
// Values, by kind: texts as JSON strings in which '"', '\\', '\n', '\r', '\t', '\f' and '\b' are
// escaped as two characters and every other UTF-16 unit outside 0x20..0x7E as "\u" and four
// upper-case hex digits (so the text is ASCII and a character outside the BMP is written as its
// two surrogate units); an optional text without a value, and an empty Ref, as null; booleans
// as true/false; integers as digits; floats and doubles in the shared number form
// (NumberText::Format, NumberText::FormatJsonDouble); enumerations as their integer (unsigned
// 64-bit when the underlying type is a 64-bit or unsigned 32-bit integer, else signed 32-bit);
// lists and arrays as JSON arrays; string-keyed maps as objects in insertion order; described
// structs (and the math value types) as objects of their public fields, instance and static,
// the class's own fields before the inherited ones, each in description order.
//
// Refused, with one error line and no text: nesting of more than kMaxDepth objects or arrays
// ("Max allowed object depth reached while trying to export from type {0}"), NaN and infinite
// numbers (JSON cannot spell them, and a text that cannot be read back must never be stored),
// and references to engine objects, which have no stored form.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/reflect/ObjectView.h"

struct JsonTextWriter {
    // The deepest nesting of objects and arrays written; the readers take the same.
    static constexpr int kMaxDepth = 100;

    struct Member {
        std::string_view name;
        engine::ObjectView value;
    };

    static std::optional<std::string> Write(engine::ObjectView value);
    // An object whose members are the given values, in order (a map of values of different
    // types, such as a save container's records).
    static std::optional<std::string> WriteObject(std::span<const Member> members);

    // A tree that reflection cannot describe (a free table of values of different types),
    // written part by part in the same layout: open an object or array, name each member,
    // give each scalar as a reflected value (an empty view is null), close what was opened.
    // A part refused (a scalar that cannot be written, nesting beyond kMaxDepth) fails the
    // whole text, with its one error line; every later part is ignored.
    class Stream {
    public:
        Stream();
        ~Stream();
        Stream(const Stream&) = delete;
        Stream& operator=(const Stream&) = delete;

        void OpenObject();
        void OpenArray();
        void CloseObject();
        void CloseArray();
        void Name(std::string_view name);
        void Scalar(engine::ObjectView value);
        bool failed() const;
        // The text, or nullopt after a failure.
        std::optional<std::string> Take();

    private:
        struct State;
        std::unique_ptr<State> mState;
    };
};
