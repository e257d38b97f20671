// ToolEditor: cell texts to values, and type names to types.

#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/reflect/Enums.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Utf16.h"
#include "framework/core/date/DateTime.h"
#include "tools/content/sheets/ToolEditor.h"

namespace {

using engine::TypeInfo;
using engine::TypeOf;
using engine::Value;

// Only A to Z change, byte for byte, so UTF-8 text stays intact and the result keeps the input's
// length; GetTypeByString tests the lowered name for "[]" and then cuts the original by the same
// count.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// The alias table of the type names; "datetime" and "date" are texts (no date type is
// described), "char" one UTF-16 unit.
const std::map<std::string, const TypeInfo*, std::less<>>& Aliases() {
    // Keys must be lower case, because both callers look up a lowered name. "char" shares its
    // TypeInfo with "ushort", and "date" with "string", so the type alone can't tell them apart;
    // ParseScalar is given the alias as well for that reason.
    static const std::map<std::string, const TypeInfo*, std::less<>> aliases = {
        {"string", &TypeOf<std::string>()},
        {"object", &TypeOf<std::string>()},
        {"decimal", &TypeOf<double>()},
        {"ushort", &TypeOf<std::uint16_t>()},
        {"byte", &TypeOf<std::uint8_t>()},
        {"int", &TypeOf<std::int32_t>()},
        {"ulong", &TypeOf<std::uint64_t>()},
        {"double", &TypeOf<double>()},
        {"float", &TypeOf<float>()},
        {"char", &TypeOf<std::uint16_t>()},
        {"short", &TypeOf<std::int16_t>()},
        {"long", &TypeOf<std::int64_t>()},
        {"bool", &TypeOf<bool>()},
        {"uint", &TypeOf<std::uint32_t>()},
        {"datetime", &TypeOf<std::string>()},
        {"date", &TypeOf<std::string>()},
        {"sbyte", &TypeOf<std::int8_t>()},
    };
    return aliases;
}

// Every type the registry knows by name, then every type their fields name (elements of lists
// and maps included), each once, in that order: the game's enumerations are known only so.
const std::vector<const TypeInfo*>& KnownTypes() {
    static const std::vector<const TypeInfo*> known = [] {
        std::vector<const TypeInfo*> types = engine::TypeRegistry::RegisteredTypes();
        std::set<const TypeInfo*> seen(types.begin(), types.end());
        // The loop goes by index and rereads size() because `types` grows while it is walked: a
        // type found through a field is appended and later has its own fields walked too. The
        // insert into `seen` keeps out repeats, which also ends the walk when types refer to each
        // other in a circle.
        for (std::size_t at = 0; at < types.size(); ++at) {
            std::vector<const TypeInfo*> named;
            for (const engine::FieldInfo& field : types[at]->fields())
                named.push_back(&field.type());
            if (const auto* list = types[at]->list()) named.push_back(&list->element());
            if (const auto* map = types[at]->map()) named.push_back(&map->value());
            for (const TypeInfo* type : named) {
                if (seen.insert(type).second) types.push_back(type);
            }
        }
        return types;
    }();
    return known;
}

// Reads a decimal integer with optional spaces or tabs around it. from_chars stops at the first
// character that doesn't fit, so the end pointer must reach the end of the text: " 12 " gives 12,
// while "12.0" is refused at the dot. A number outside T's range is an error and does not wrap, so
// "300" is no value for a byte.
template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "yyyy-MM-dd" or "yyyy/MM/dd", optionally followed by " HH:mm" or " HH:mm:ss".
std::optional<std::string> ParseDate(std::string_view text) {
    // Parts the text leaves out stay 0, so a date without a time means midnight.
    int parts[6] = {0, 0, 0, 0, 0, 0};
    int count = 0;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    const char separators[] = {'-', '-', ' ', ':', ':'};
    // Reads a number, then the separator due after it, until the text ends. "2024/3/5 7:30" fills
    // 2024, 3, 5, 7 and 30 and comes out as "2024-03-05 07:30:00".
    while (count < 6) {
        const auto result = std::from_chars(at, end, parts[count]);
        if (result.ec != std::errc() || result.ptr == at) return std::nullopt;
        at = result.ptr;
        ++count;
        if (at == end) break;
        const char expected = separators[count - 1];
        if (*at != expected && !(expected == '-' && *at == '/')) return std::nullopt;
        ++at;
    }
    // Four parts would be an hour without minutes, which is no accepted form.
    if (at != end || (count != 3 && count != 5 && count != 6)) return std::nullopt;
    if (!DateTime::FromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]))
        return std::nullopt;
    char normal[32];
    std::snprintf(normal, sizeof normal, "%04d-%02d-%02d %02d:%02d:%02d", parts[0], parts[1],
                  parts[2], parts[3], parts[4], parts[5]);
    return std::string(normal);
}

// The value of a scalar alias type; nullopt when the text is none.
std::optional<Value> ParseScalar(std::string_view alias, const TypeInfo& type,
                                 std::string_view text) {
    using engine::NumberParse;
    using engine::TypeKind;
    const auto wrap = [](auto parsed) -> std::optional<Value> {
        if (!parsed) return std::nullopt;
        return Value::Of(*parsed);
    };
    // Dates and chars must be settled before the switch, which sees just a string and a 16-bit
    // integer: it would accept any text as a date and read "5" for a char as the number 5 instead
    // of the unit 53.
    if (alias == "datetime" || alias == "date") return wrap(ParseDate(text));
    if (alias == "char") {
        // The count is in UTF-16 units: a Chinese character of three UTF-8 bytes is usually one
        // unit and passes, while an emoji that needs a surrogate pair is two and is refused.
        const std::u16string units = engine::Utf16::FromUtf8(text);
        if (units.size() != 1) return std::nullopt;
        return Value::Of(static_cast<std::uint16_t>(units[0]));
    }
    switch (type.kind()) {
        case TypeKind::String:
            return Value::Of(std::string(text));
        case TypeKind::Bool:
            return wrap(NumberParse::ParseBool(text));
        case TypeKind::Float:
            return wrap(NumberParse::ParseFloat(text));
        case TypeKind::Double:
            return wrap(NumberParse::ParseDouble(text));
        case TypeKind::Int8:
            return wrap(ParseInteger<std::int8_t>(text));
        case TypeKind::UInt8:
            return wrap(ParseInteger<std::uint8_t>(text));
        case TypeKind::Int16:
            return wrap(ParseInteger<std::int16_t>(text));
        case TypeKind::UInt16:
            return wrap(ParseInteger<std::uint16_t>(text));
        case TypeKind::Int32:
            return wrap(ParseInteger<std::int32_t>(text));
        case TypeKind::UInt32:
            return wrap(ParseInteger<std::uint32_t>(text));
        case TypeKind::Int64:
            return wrap(ParseInteger<std::int64_t>(text));
        case TypeKind::UInt64:
            return wrap(ParseInteger<std::uint64_t>(text));
        default:
            return std::nullopt;
    }
}

std::string Fault(std::string_view type, std::string_view value) {
    return "解析类型" + std::string(type) + ",数据出错" + std::string(value);
}

}  // namespace

const TypeInfo* ToolEditor::GetEngineType(std::string_view TypeName) {
    const std::string name(TypeName);
    return engine::TypeRegistry::Find(name.starts_with("engine.") ? name : "engine." + name);
}

// The order of the steps decides which type wins. An alias hides a registry type of the same name,
// and a name as written goes before the scan that ignores case. The scan returns its first hit, so
// of two equal short names the one earlier in KnownTypes is taken.
const TypeInfo* ToolEditor::GetTypeByString(std::string_view type) {
    const std::string lower = Lower(type);
    if (auto alias = Aliases().find(lower); alias != Aliases().end()) return alias->second;
    if (lower.ends_with("[]")) {
        // The recursion lets "int[][]" name a list of lists; an unknown element type makes the
        // whole name unknown.
        const TypeInfo* element = GetTypeByString(type.substr(0, type.size() - 2));
        return element ? element->listType() : nullptr;
    }
    if (const TypeInfo* exact = engine::TypeRegistry::Find(type)) return exact;
    if (const TypeInfo* inEngine = GetEngineType(type)) return inEngine;
    for (const TypeInfo* known : KnownTypes()) {
        if (Lower(known->fullName()) == lower || Lower(known->shortName()) == lower) return known;
    }
    return nullptr;
}

SheetValue ToolEditor::StringConvertValue(std::string_view _type, std::string_view _value) {
    if (_type.ends_with("[]")) return StringConvertArray(_type, _value);
    const std::string lower = Lower(_type);
    if (auto alias = Aliases().find(lower); alias != Aliases().end()) {
        std::optional<Value> value = ParseScalar(lower, *alias->second, _value);
        if (!value) return {{}, Fault(_type, _value)};
        return {std::move(*value), std::nullopt};
    }
    const TypeInfo* type = GetTypeByString(_type);
    if (!type) {
        engine::Debug::LogError("没有找到类型" + std::string(_type));
        return {};
    }
    if (type->kind() != engine::TypeKind::Enum) {
        engine::Debug::LogError("解析类型" + std::string(_type) + ",不是可写的类型");
        return {};
    }
    const auto member =
        engine::Enums::Parse(*type, _value, {.ignoreCase = true, .acceptNumber = true});
    if (!member) return {{}, Fault(_type, _value)};
    // The enumeration's C++ type is known just at run time, so a default value supplies the
    // storage and SetEnumValue writes the member into it.
    Value value = Value::DefaultOf(*type);
    type->SetEnumValue(value.data(), *member);
    return {std::move(value), std::nullopt};
}

// The parts are views into `_value`, which must outlive them. "[a,,b]" gives "a", "" and "b", and
// "[a,]" gives "a" and "", because a start equal to the inner length still runs once. There is no
// quoting, so an element can't contain a comma.
std::optional<std::vector<std::string_view>> ToolEditor::ListParts(std::string_view _value) {
    if (_value.size() < 2 || !_value.starts_with('[') || !_value.ends_with(']'))
        return std::nullopt;
    std::vector<std::string_view> parts;
    const std::string_view inner = _value.substr(1, _value.size() - 2);
    // "[]" is the empty list, not a list of one element read from "".
    for (std::size_t start = 0; !inner.empty() && start <= inner.size();) {
        const auto comma = std::min(inner.find(',', start), inner.size());
        parts.push_back(inner.substr(start, comma - start));
        start = comma + 1;
    }
    return parts;
}

SheetValue ToolEditor::StringConvertArray(std::string_view _type, std::string_view _value) {
    const std::string_view elementName = _type.substr(0, _type.size() - 2);
    const std::optional<std::vector<std::string_view>> parts = ListParts(_value);
    if (!parts) {
        engine::Debug::LogError(Fault(_type, _value));
        return {};
    }
    // Looked up before the elements are converted, so an unknown element type logs one line under
    // the list's name, even for "[]".
    const TypeInfo* listType = GetTypeByString(_type);
    if (!listType) {
        engine::Debug::LogError("没有找到类型" + std::string(_type));
        return {};
    }
    const engine::ListOps& list = *listType->list();
    std::vector<Value> elements;
    for (std::string_view part : *parts) {
        SheetValue element = StringConvertValue(elementName, part);
        // The first bad element ends the list and goes back unchanged, so the failure names the
        // element: "[1,x]" as "int[]" reports "解析类型int,数据出错x".
        if (!element.value) return element;
        elements.push_back(std::move(element.value));
    }
    Value value = Value::DefaultOf(*listType);
    list.resize(value.data(), elements.size());
    for (std::size_t at = 0; at < elements.size(); ++at) {
        // Elements packed as bits have no address of their own, so they are set through setBool.
        // CopyAssign works on raw storage and needs values of exactly the list's element type;
        // this holds because both types come from the same element name.
        if (list.ElementIsBit()) {
            list.setBool(value.data(), at, *elements[at].As<bool>());
        } else {
            list.element().CopyAssign(list.at(value.data(), at), elements[at].data());
        }
    }
    return {std::move(value), std::nullopt};
}
