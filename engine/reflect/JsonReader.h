#pragma once
// Reads JSON values into reflected objects by field name.
//
// Rules, by the kind of the target:
// - A JSON object fills a struct's public fields (instance and static) by exact name; a member
//   that matches no public field is skipped with its whole value, and a field the object does
//   not mention keeps its value. A nested struct (a field, element or map value) is rebuilt: it
//   starts from a new default object, then reads its members. Only the object handed to ReadInto
//   keeps the fields that the text leaves out. A struct with OnAfterDeserialize (TypeInfo.h) is
//   then given the call.
// - Numbers: a JSON integer reads into any integer field whose range holds it, and into float
//   and double fields; a number with a fraction or an exponent only into float and double.
//   A float field refuses a value beyond ±FLT_MAX (it would load as an infinity), and no field
//   takes an infinity (the salvage pass of a save reads a number beyond the double range as
//   one): the writer could never write it back.
// - Booleans, texts: JSON true/false, JSON strings.
// - Enumerations: the integer value (in the range of the underlying type) or the exact name.
// - Lists and fixed arrays: a JSON array builds a new list (a fixed array needs exactly its
//   length). Maps: a JSON object builds a new map, member names as keys, in text order.
// - null: an error for bool, numbers, enumerations and math values, which cannot be empty;
//   every other kind (text, optional text, list, map, struct, reference) reads it as its empty
//   value (optional text: no text; struct: a new default object). A null for the whole object
//   handed to ReadInto leaves it as it is.
// - References: through the options' hooks; an asset reference reads a JSON string, the path.
//   The object found must be of the Ref's type. A hook is asked twice for each reference (once
//   while checking, once while writing) and must give the same answer both times.
// - Objects and arrays nested deeper than JsonReadOptions::maxDepth are refused.
//
// A read either succeeds whole or changes nothing: the value is checked completely before
// anything is written. No exception leaves the reader; failures are returned as a JsonReadError
// (and logged as one line unless the options say otherwise).

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/ObjectView.h"
#include "engine/reflect/Reflect.h"

namespace engine {

enum class JsonReadErrorKind : std::uint8_t {
    Parse,            // the text is not JSON
    NullToValueType,  // null for a value that cannot be empty
    ValueDoesNotFit,  // a value of the wrong kind, out of range, or an unknown enumeration name
    DepthLimit,       // objects or arrays nested too deep
};

struct JsonReadError {
    JsonReadErrorKind kind = JsonReadErrorKind::ValueDoesNotFit;
    // Where in the value: "mLevels[2].mStars", map entries as ["key"]; empty for the value itself.
    std::string path;
    // Full name of the type that was to be read there.
    std::string typeName;
    // The offending JSON value: a string's text without quotes, else its JSON text (shortened;
    // an array or object holding containers or many elements shows as "[…]" or "{…}").
    std::string value;
    // "null", "boolean", "integer", "number" (with a fraction or exponent), "string", "array",
    // "object".
    std::string valueKind;
    // The parser's description of the fault (Parse errors, and the rare failure of the JSON
    // library itself); usually empty.
    std::string detail;

    std::string Message() const;
};

class JsonReadResult {
public:
    JsonReadResult() = default;
    explicit JsonReadResult(JsonReadError error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const JsonReadError* error() const { return error_ ? &*error_ : nullptr; }
    std::string ErrorMessage() const { return error_ ? error_->Message() : std::string(); }

private:
    std::optional<JsonReadError> error_;
};

struct JsonReadOptions {
    int maxDepth = 100;
    bool logErrors = true;
    // The whole value is checked before anything is written, so that a value that does not fit
    // leaves the target as it was (two walks). A reader that drops its target on any error (an
    // object it has just made) turns this off: one walk, writing as it goes, the same error.
    bool checkFirst = true;
    // Turns the JSON form of a reference to a scene object or component (anything but null)
    // into the object it names, for the field's Ref type: null to leave the field empty, nullopt
    // when the value names nothing (an error). Template loading supplies it; without it only
    // null reads into a Ref.
    std::function<std::optional<Object*>(const TypeInfo& refType,
                                         const nlohmann::ordered_json& value)>
        resolveReference = nullptr;
    // Loads the asset at `path` (the JSON form of an asset reference is its path) for the
    // field's Ref type: nullopt when there is none. The asset layer supplies it; without it only
    // null reads into an asset reference.
    std::function<std::optional<Object*>(const TypeInfo& refType, std::string_view path)>
        loadAsset = nullptr;
};

struct JsonReader {
    // Reads `json` into `target`: fills a struct's fields, replaces a value of any other kind.
    static JsonReadResult ReadInto(ObjectView target, const nlohmann::ordered_json& json,
                                   const JsonReadOptions& options = {});
    // Parses `text` first (JsonText.h); a text that cannot be parsed is a Parse error.
    static JsonReadResult ReadTextInto(ObjectView target, std::string_view text,
                                       const JsonReadOptions& options = {});

    template <typename T>
    static JsonReadResult ReadInto(T& target, const nlohmann::ordered_json& json,
                                   const JsonReadOptions& options = {}) {
        return ReadInto(ObjectView::Of(target), json, options);
    }
    template <typename T>
    static JsonReadResult ReadTextInto(T& target, std::string_view text,
                                       const JsonReadOptions& options = {}) {
        return ReadTextInto(ObjectView::Of(target), text, options);
    }

    // A new T (constructor without arguments) read from `json`; null on failure, with the error
    // in `result` when given.
    template <typename T>
    static std::unique_ptr<T> Build(const nlohmann::ordered_json& json,
                                    JsonReadResult* result = nullptr,
                                    const JsonReadOptions& options = {}) {
        std::unique_ptr<T> object = CreateInstance<T>(TypeOf<T>());
        if (!object) return nullptr;
        JsonReadResult read = ReadInto(ObjectView{&TypeOf<T>(), object.get()}, json, options);
        if (result) *result = read;
        return read ? std::move(object) : nullptr;
    }
};

}  // namespace engine
