/*
 * Walks a JSON tree and a type description side by side, choosing a read method by the kind of the
 * type and recursing through lists, maps and structs. ReadInto normally makes two walks with the
 * same code: the first has null objects and only checks, the second writes. Each Reader keeps the
 * path to the value at hand, and the first failure turns it into the error that ends the walk.
 * ReadTextInto parses its text and then takes the same way, and failures of both pass through
 * Report.
 */
#include "engine/reflect/JsonReader.h"

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>
#include <variant>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/reflect/Enums.h"
#include "engine/reflect/Integers.h"
#include "engine/reflect/JsonText.h"
#include "engine/text/NumberText.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Counted in bytes, before the "..." is added; a shortened text can thus reach 103 bytes.
constexpr std::size_t kMaxValueTextLength = 100;

std::string_view JsonKindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "integer";
        case Json::value_t::number_float:
            return "number";
        case Json::value_t::string:
            return "string";
        case Json::value_t::array:
            return "array";
        case Json::value_t::object:
            return "object";
        default:
            return "binary";
    }
}

// Whether a container holds other containers or is long: its text would be long, and dumping a
// deep tree recurses once per level.
bool IsLargeContainer(const Json& value) {
    // Exactly 16 elements are still shown; the 17th makes the container large.
    constexpr std::size_t kMostShownElements = 16;
    if (value.size() > kMostShownElements) return true;
    // Iterating an object visits its member values, so the test is the same for arrays and
    // objects.
    for (const Json& element : value) {
        if (element.is_structured()) return true;
    }
    return false;
}

std::string ValueText(const Json& value) {
    if (value.is_number_float() && !std::isfinite(value.get<double>()))
        return NumberText::Format(value.get<double>());  // dump() would say null
    // Tested before dump() runs, so what is dumped is at most one flat level of a few elements.
    if (value.is_array() && IsLargeContainer(value)) return "[…]";
    if (value.is_object() && IsLargeContainer(value)) return "{…}";
    // Replacing bad UTF-8 keeps dump() from throwing on a tree built in code.
    std::string text = value.is_string()
                           ? value.get<std::string>()
                           : value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kMaxValueTextLength) {
        std::size_t cut = kMaxValueTextLength;
        // A byte of the form 10xxxxxx continues a character, so the cut moves back to where that
        // character starts. With a three-byte character at bytes 99 to 101, the cut goes from 100
        // to 99 and the whole character is dropped.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;  // keep whole characters
        text = text.substr(0, cut) + "...";
    }
    return text;
}

// One step of the path to the value being read.
using PathStep = std::variant<std::string_view, std::size_t, std::string>;  // field, index, map key

// Walks a JSON value against a type, writing into the objects it is given; given null objects it
// only checks. Stops at the first error.
class Reader {
public:
    explicit Reader(const JsonReadOptions& options) : options_(options) {}

    // Set whenever Read returns false: each failure starts in Fail and is only passed up from
    // there. ReadInto relies on this when it takes the error without testing for it.
    std::optional<JsonReadError> error;

    // `object` is null when checking. `keepAbsent`: the object keeps fields the JSON leaves out
    // (the top object only); elsewhere a struct is rebuilt from a default object.
    bool Read(const TypeInfo& type, void* object, const Json& value, int depth, bool keepAbsent) {
        // Null is settled before the kind is looked at, so the read methods below never see it and
        // the reference hooks are not asked about it.
        if (value.is_null()) {
            // Copying null onto a whole object leaves it as it is.
            if (keepAbsent && type.kind() == TypeKind::Struct) return true;
            return ReadNull(type, object, value);
        }
        const TypeKind kind = type.kind();
        if (kind == TypeKind::Bool) return ReadBool(type, object, value);
        if (IsIntegerKind(kind)) return ReadInteger(type, object, value);
        if (IsFloatingKind(kind)) return ReadFloating(type, object, value);
        if (kind == TypeKind::String || kind == TypeKind::OptionalString)
            return ReadString(type, object, value);
        if (kind == TypeKind::Enum) return ReadEnum(type, object, value);
        if (kind == TypeKind::List || kind == TypeKind::Array)
            return ReadList(type, object, value, depth);
        if (kind == TypeKind::Map) return ReadMap(type, object, value, depth);
        if (HasFields(kind)) return ReadStruct(type, object, value, depth, keepAbsent);
        if (IsRefKind(kind)) return ReadRef(type, object, value);
        // A kind that none of the branches takes can't be read from JSON, except as null.
        return Fail(JsonReadErrorKind::ValueDoesNotFit, type, value);
    }

private:
    bool ReadNull(const TypeInfo& type, void* object, const Json& value) {
        if (IsValueKind(type.kind())) return Fail(JsonReadErrorKind::NullToValueType, type, value);
        return Reset(type, object, value);
    }

    // Gives `object` a new default value; types without one (no constructor without arguments)
    // cannot be rebuilt.
    bool Reset(const TypeInfo& type, void* object, const Json& value) {
        // Tested in the checking walk too, so a type that can't be rebuilt is found before
        // anything is written.
        if (!type.CanReset()) return Fail(JsonReadErrorKind::ValueDoesNotFit, type, value);
        if (object) type.ResetToDefault(object);
        return true;
    }

    bool ReadBool(const TypeInfo& type, void* object, const Json& value) {
        if (!value.is_boolean()) return Fail(JsonReadErrorKind::ValueDoesNotFit, type, value);
        if (object) *static_cast<bool*>(object) = value.get<bool>();
        return true;
    }

    bool ReadInteger(const TypeInfo& type, void* object, const Json& value) {
        // The unsigned test has to come first, because is_number_integer() is also true for
        // unsigned numbers: 18446744073709551615 read as signed would turn into -1. A number
        // written with a fraction, even 1.0, passes neither test and is refused.
        if (value.is_number_unsigned())
            return StoreIfFits(type, object, value, value.get<std::uint64_t>());
        if (value.is_number_integer())
            return StoreIfFits(type, object, value, value.get<std::int64_t>());
        return Fail(JsonReadErrorKind::ValueDoesNotFit, type, value);
    }

    // Keeping the number in its own 64-bit type selects the matching overloads of FitsInteger and
    // StoreInteger, so a large unsigned value is never compared as a negative one.
    template <typename Integer>
    bool StoreIfFits(const TypeInfo& type, void* object, const Json& value, Integer number) {
        if (!FitsInteger(type.kind(), number))
            return Fail(JsonReadErrorKind::ValueDoesNotFit, type, value);
        if (object) StoreInteger(type.kind(), object, number);
        return true;
    }

    bool ReadFloating(const TypeInfo& type, void* object, const Json& value) {
        if (!value.is_number()) return Fail(JsonReadErrorKind::ValueDoesNotFit, type, value);
        // Integers convert straight to the field's precision (no detour through double).
        const bool isFloat = type.kind() == TypeKind::Float;
        if (value.is_number_float()) {
            // No field holds an infinity (the writer could never write it again), and a float
            // field holds nothing beyond FLT_MAX: such values do not fit, like integers out of
            // range.
            const double number = value.get<double>();
            const double largest = isFloat ? FLT_MAX : DBL_MAX;
            // Written as a negated comparison so that NaN, which compares false with everything,
            // is refused too. Integers skip this test: even the largest 64-bit one, about 1.8e19,
            // is far below FLT_MAX.
            if (!(std::fabs(number) <= largest))
                return Fail(JsonReadErrorKind::ValueDoesNotFit, type, value);
        }
        if (!object) return true;
        if (isFloat) {
            float& field = *static_cast<float*>(object);
            // Rounding first to double and then to float could give a different float than
            // rounding once.
            if (value.is_number_unsigned())
                field = static_cast<float>(value.get<std::uint64_t>());
            else if (value.is_number_integer())
                field = static_cast<float>(value.get<std::int64_t>());
            else
                field = static_cast<float>(value.get<double>());
        } else {
            double& field = *static_cast<double*>(object);
            if (value.is_number_unsigned())
                field = static_cast<double>(value.get<std::uint64_t>());
            else if (value.is_number_integer())
                field = static_cast<double>(value.get<std::int64_t>());
            else
                field = value.get<double>();
        }
        return true;
    }

    bool ReadString(const TypeInfo& type, void* object, const Json& value) {
        if (!value.is_string()) return Fail(JsonReadErrorKind::ValueDoesNotFit, type, value);
        if (!object) return true;
        // The two kinds are different C++ objects behind the same untyped pointer, so the cast
        // must follow the kind. Assigning a string to the optional also makes it hold a value,
        // even when the text has no characters.
        if (type.kind() == TypeKind::String)
            *static_cast<std::string*>(object) = value.get<std::string>();
        else
            *static_cast<std::optional<std::string>*>(object) = value.get<std::string>();
        return true;
    }

    bool ReadEnum(const TypeInfo& type, void* object, const Json& value) {
        // Stays without a value when the number is out of range, the name is unknown or the JSON
        // is of another kind, so one test below covers all three. An integer only has to fit the
        // underlying type; it is not compared with the named constants.
        std::optional<std::int64_t> number;
        const TypeKind underlying = type.enumUnderlyingKind();
        if (value.is_number_unsigned()) {
            const std::uint64_t unsignedValue = value.get<std::uint64_t>();
            // The range is tested on the unsigned number, before the cast. For a UInt64
            // enumeration, 18446744073709551615 fits and is carried on as -1, the same 64 bits.
            if (FitsInteger(underlying, unsignedValue))
                number = static_cast<std::int64_t>(unsignedValue);
        } else if (value.is_number_integer()) {
            const std::int64_t signedValue = value.get<std::int64_t>();
            if (FitsInteger(underlying, signedValue)) number = signedValue;
        } else if (value.is_string()) {
            number = Enums::Parse(type, value.get_ref<const std::string&>());
        }
        if (!number) return Fail(JsonReadErrorKind::ValueDoesNotFit, type, value);
        if (object) type.SetEnumValue(object, *number);
        return true;
    }

    bool ReadList(const TypeInfo& type, void* object, const Json& value, int depth) {
        const ListOps& ops = *type.list();
        if (!value.is_array()) return Fail(JsonReadErrorKind::ValueDoesNotFit, type, value);
        // A fixed array's size is its type's; it needs no object.
        if (ops.isFixedSize && value.size() != ops.size(nullptr)) {
            return Fail(JsonReadErrorKind::ValueDoesNotFit, type, value);
        }
        // Comes before the resize, so a list nested too deep fails while it still has its old
        // elements.
        if (!EnterContainer(type, value, depth)) return false;
        if (object && !ops.isFixedSize) {
            ops.resize(object, 0);  // a new list: every element starts from its default
            ops.resize(object, value.size());
        }
        const TypeInfo& element = ops.element();
        for (std::size_t i = 0; i < value.size(); ++i) {
            // The step is added before the element is read, so that an error inside it has the
            // full path. It is removed only on success: after a failure the walk ends and the path
            // is not used again.
            path_.emplace_back(i);
            // Such an element is read into a local bool and handed over with setBool, instead of
            // being written through a pointer from at(). The checking walk still passes null, so
            // the local is not touched.
            if (ops.ElementIsBit()) {
                bool bit = false;
                if (!Read(element, object ? &bit : nullptr, value[i], depth + 1, false))
                    return false;
                if (object) ops.setBool(object, i, bit);
            } else if (!Read(element, object ? ops.at(object, i) : nullptr, value[i], depth + 1,
                             false)) {
                return false;
            }
            path_.pop_back();
        }
        return true;
    }

    bool ReadMap(const TypeInfo& type, void* object, const Json& value, int depth) {
        const MapOps& ops = *type.map();
        if (!value.is_object()) return Fail(JsonReadErrorKind::ValueDoesNotFit, type, value);
        if (!EnterContainer(type, value, depth)) return false;
        // The old entries go only after the kind and depth tests have passed; each member then
        // gets its entry first and is read directly into it.
        if (object) ops.clear(object);
        const TypeInfo& valueType = ops.value();
        for (const auto& [key, member] : value.items()) {
            // The step is a std::string because that alternative marks a map key, which PathText
            // prints in brackets and quotes; a string_view would be printed as a field.
            path_.emplace_back(std::string(key));
            if (!Read(valueType, object ? ops.insert(object, key) : nullptr, member, depth + 1,
                      false))
                return false;
            path_.pop_back();
        }
        return true;
    }

    bool ReadStruct(const TypeInfo& type, void* object, const Json& value, int depth,
                    bool keepAbsent) {
        if (!value.is_object()) return Fail(JsonReadErrorKind::ValueDoesNotFit, type, value);
        if (!EnterContainer(type, value, depth)) return false;
        // The reset must come before the members are read, or it would wipe what they wrote. In
        // the checking walk it only tests whether the type can be rebuilt.
        if (!keepAbsent && !Reset(type, object, value)) return false;
        for (const auto& [name, member] : value.items()) {
            const FieldInfo* field = FindPublicField(type, name);
            // A member without a field is passed over before Read sees it, so neither its kind nor
            // its depth can cause an error.
            if (!field) continue;
            void* fieldObject = object ? field->AddressIn(ObjectView{&type, object}) : nullptr;
            path_.emplace_back(field->name());
            if (!Read(field->type(), fieldObject, member, depth + 1, false)) return false;
            path_.pop_back();
        }
        // Runs once all members are in place, and only when writing. Nested structs are finished
        // within the loop, so their call comes before that of the struct around them.
        if (object) type.AfterFieldsRead(object);
        return true;
    }

    bool ReadRef(const TypeInfo& type, void* object, const Json& value) {
        // There are two kinds of nothing here: no value means that the reference could not be
        // resolved, which is an error, while a null pointer is a valid answer that empties the
        // field. A missing hook, or an asset path that is not a string, leaves it without a value.
        std::optional<Object*> target;
        if (type.kind() == TypeKind::AssetRef) {
            if (value.is_string() && options_.loadAsset) {
                target = options_.loadAsset(type, value.get_ref<const std::string&>());
            }
        } else if (options_.resolveReference) {
            target = options_.resolveReference(type, value);
        }
        // The type is tested only for an object that was found; null is stored without asking
        // accepts().
        if (!target || (*target && !type.ref()->accepts(*target))) {
            return Fail(JsonReadErrorKind::ValueDoesNotFit, type, value);
        }
        if (object) type.ref()->set(object, *target);
        return true;
    }

    static const FieldInfo* FindPublicField(const TypeInfo& type, std::string_view name) {
        // The fields come base first, so searching from the end finds the most derived public
        // field when a base class has one of the same name. A field that is not public is passed
        // over and does not hide a public one further up.
        const std::span<const FieldInfo> fields = type.fields();
        for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
            if (field->isPublic() && field->name() == name) return &*field;
        }
        return nullptr;
    }

    bool EnterContainer(const TypeInfo& type, const Json& value, int depth) {
        // The top container has depth 0 and counts as level 1. With a maxDepth of 100, the
        // container at depth 99 is read and one at depth 100 is refused, before its elements are
        // visited, which bounds the recursion. Plain values are not counted.
        if (depth + 1 > options_.maxDepth) return Fail(JsonReadErrorKind::DepthLimit, type, value);
        return true;
    }

    // Returns false in every case, so that callers can fail in one statement. The path is turned
    // into text at once, while the steps that lead to the value are still in place.
    bool Fail(JsonReadErrorKind kind, const TypeInfo& type, const Json& value) {
        JsonReadError failure;
        failure.kind = kind;
        failure.path = PathText();
        failure.typeName = type.fullName();
        failure.value = ValueText(value);
        failure.valueKind = JsonKindName(value);
        error = std::move(failure);
        return false;
    }

    // The dot goes only in front of a field that follows something. The steps mItems, key b,
    // mCount give mItems["b"].mCount, while an index at the top followed by mCount gives
    // [0].mCount.
    std::string PathText() const {
        std::string text;
        for (const PathStep& step : path_) {
            if (const auto* field = std::get_if<std::string_view>(&step)) {
                if (!text.empty()) text += '.';
                text += *field;
            } else if (const auto* index = std::get_if<std::size_t>(&step)) {
                text += "[" + std::to_string(*index) + "]";
            } else {
                text += "[\"" + std::get<std::string>(step) + "\"]";
            }
        }
        return text;
    }

    // Held by reference: the options must outlive the Reader, as they do in ReadInto.
    const JsonReadOptions& options_;
    std::vector<PathStep> path_;
};

// The line is logged before the error is moved into the result, since the move may empty its
// strings.
JsonReadResult Report(JsonReadError error, const JsonReadOptions& options) {
    if (options.logErrors) Debug::LogError(error.Message());
    return JsonReadResult(std::move(error));
}

}  // namespace

std::string JsonReadError::Message() const {
    std::string message;
    switch (kind) {
        case JsonReadErrorKind::Parse:
            message = "JSON parse error: " + detail;
            break;
        case JsonReadErrorKind::NullToValueType:
            message = "Can't assign null to an instance of type " + typeName;
            break;
        case JsonReadErrorKind::ValueDoesNotFit:
            message =
                "Can't assign value '" + value + "' (type " + valueKind + ") to type " + typeName;
            break;
        case JsonReadErrorKind::DepthLimit:
            message =
                "Max allowed object depth reached while trying to import into type " + typeName;
            break;
    }
    // A parse error already has the detail in its text; for the other kinds it is added here.
    if (kind != JsonReadErrorKind::Parse && !detail.empty()) message += ": " + detail;
    if (!path.empty()) message += " (at " + path + ")";
    return message;
}

JsonReadResult JsonReader::ReadInto(ObjectView target, const Json& json,
                                    const JsonReadOptions& options) {
    try {
        if (options.checkFirst) {
            // Each walk gets its own Reader, so the second starts with an empty path and no error.
            Reader check(options);
            if (!check.Read(*target.type, nullptr, json, 0, true))
                return Report(std::move(*check.error), options);
        }
        // Without the first walk, an error found here leaves behind whatever was written before
        // it.
        Reader apply(options);
        if (!apply.Read(*target.type, target.address, json, 0, true))
            return Report(std::move(*apply.error), options);
        return {};
    } catch (const std::exception& failure) {
        // The checks above keep the JSON library from throwing; this is the last guard.
        JsonReadError error;
        // The Reader is gone by now, so the path stays empty and the error describes the whole
        // value. The kind keeps its default, ValueDoesNotFit, and the exception's text follows as
        // the detail.
        error.typeName = target.type->fullName();
        error.detail = failure.what();
        error.value = ValueText(json);
        error.valueKind = JsonKindName(json);
        return Report(std::move(error), options);
    }
}

JsonReadResult JsonReader::ReadTextInto(ObjectView target, std::string_view text,
                                        const JsonReadOptions& options) {
    JsonText::Parsed parsed = JsonText::Parse(text);
    // There is no JSON value to show at this point, so value and valueKind stay empty. Once the
    // text is parsed, ReadInto reports any further error itself.
    if (!parsed.tree) {
        JsonReadError error;
        error.kind = JsonReadErrorKind::Parse;
        error.typeName = target.type->fullName();
        error.detail = std::move(parsed.error);
        return Report(std::move(error), options);
    }
    return ReadInto(target, *parsed.tree, options);
}

}  // namespace engine
