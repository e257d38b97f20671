/*
 * Converts reflected fields into JSON and lays JSON out as the text of a template file. Fields
 * looks up the requested names and passes each field's address to ValueOf, which calls itself for
 * elements, map entries and record members. A failure at any depth gives up the whole result, with
 * the reason left in `why`. Text is independent of that: it first tries a value on one line and
 * breaks it up level by level only where it is too wide.
 */
#include "tools/content/sheets/TemplateJson.h"

#include "engine/reflect/Enums.h"
#include "engine/text/NumberText.h"
#include "tools/content/sheets/ToolEditor.h"

namespace {

using engine::TypeInfo;
using engine::TypeKind;
using Json = nlohmann::ordered_json;

// The cast is unchecked: T has to be the exact C++ type that the TypeInfo kind stands for.
template <typename T>
T Read(const void* value) {
    return *static_cast<const T*>(value);
}

// The value on one line: ", " between members and elements, ": " after names.
std::string Inline(const Json& value) {
    if (value.is_object()) {
        std::string text = "{";
        for (auto member = value.begin(); member != value.end(); ++member) {
            // Dumping the key as a JSON string adds the quotes and escapes special characters in
            // it.
            text += (member == value.begin() ? "" : ", ") + Json(member.key()).dump() + ": " +
                    Inline(member.value());
        }
        return text + "}";
    }
    if (value.is_array()) {
        std::string text = "[";
        for (std::size_t at = 0; at < value.size(); ++at) {
            text += (at == 0 ? "" : ", ") + Inline(value[at]);
        }
        return text + "]";
    }
    return value.dump();
}

// `indent` is the depth of the line in spaces and `lead` the width of the member name already
// written on it. For "mDynamicRange" at indent 4 the name with quotes, colon and space takes 17,
// so a value of up to 79 characters stays on the line (4 + 17 + 79 = 100). The width is counted in
// bytes, and a comma that follows is not included.
void Layout(const Json& value, std::size_t indent, std::size_t lead, std::string& text) {
    std::string line = Inline(value);
    if (indent + lead + line.size() <= TemplateJson::kLineWidth ||
        !(value.is_object() || value.is_array()) || value.empty()) {
        text += line;
        return;
    }
    const std::string inner(indent + 2, ' ');
    text += value.is_object() ? "{\n" : "[\n";
    std::size_t at = 0;
    for (auto member = value.begin(); member != value.end(); ++member, ++at) {
        text += inner;
        std::size_t memberLead = 0;
        if (value.is_object()) {
            const std::string name = Json(member.key()).dump() + ": ";
            text += name;
            // Array elements have no name before them, so their lead stays 0.
            memberLead = name.size();
        }
        Layout(member.value(), indent + 2, memberLead, text);
        // JSON allows no comma after the last member: with 3 members, positions 0 and 1 get one
        // and position 2 does not.
        text += at + 1 < value.size() ? ",\n" : "\n";
    }
    text += std::string(indent, ' ') + (value.is_object() ? "}" : "]");
}

}  // namespace

std::string TemplateJson::Text(const Json& file) {
    std::string text;
    Layout(file, 0, 0, text);
    return text + "\n";
}

std::optional<Json> TemplateJson::Fields(engine::ObjectView object,
                                         const std::vector<std::string>& names,
                                         std::string& why) const {
    Json fields = Json::object();
    for (const std::string& name : names) {
        const engine::FieldInfo* field = object.type->FindField(name);
        if (!field) {
            why = "no field " + name;
            return std::nullopt;
        }
        std::optional<Json> value = ValueOf(field->type(), field->AddressIn(object), why);
        if (!value) {
            // Only the outermost field name is put in front; a fault deep inside a list or record
            // is reported under the field that holds it.
            why = name + ": " + why;
            return std::nullopt;
        }
        // The ordered JSON type keeps insertion order, which is what makes the file follow the
        // order of `names`.
        fields[name] = std::move(*value);
    }
    return fields;
}

std::optional<Json> TemplateJson::ValueOf(const TypeInfo& type, const void* value,
                                          std::string& why) const {
    switch (type.kind()) {
        case TypeKind::Bool:
            return Json(Read<bool>(value));
        case TypeKind::Int8:
            return Json(Read<std::int8_t>(value));
        case TypeKind::UInt8:
            return Json(Read<std::uint8_t>(value));
        case TypeKind::Int16:
            return Json(Read<std::int16_t>(value));
        case TypeKind::UInt16:
            return Json(Read<std::uint16_t>(value));
        case TypeKind::Int32:
            return Json(Read<std::int32_t>(value));
        case TypeKind::UInt32:
            return Json(Read<std::uint32_t>(value));
        case TypeKind::Int64:
            return Json(Read<std::int64_t>(value));
        case TypeKind::UInt64:
            return Json(Read<std::uint64_t>(value));
        case TypeKind::Float:
            return Json(engine::NumberText::JsonNumber(Read<float>(value)));
        case TypeKind::Double:
            return Json(Read<double>(value));
        case TypeKind::String:
            return Json(Read<std::string>(value));
        case TypeKind::OptionalString: {
            const auto& text = *static_cast<const std::optional<std::string>*>(value);
            // An absent text becomes null and so stays distinct from an empty one, which becomes
            // "".
            return text ? Json(*text) : Json(nullptr);
        }
        case TypeKind::Enum: {
            const std::int64_t number = type.GetEnumValue(value);
            if (auto name = engine::Enums::NameOf(type, number)) return Json(std::string(*name));
            return Json(number);
        }
        case TypeKind::List:
        case TypeKind::Array: {
            const engine::ListOps& list = *type.list();
            Json elements = Json::array();
            // The element accessor takes a mutable pointer; the cast serves that signature, and
            // the list is only read here.
            void* mutableList = const_cast<void*>(value);
            for (std::size_t at = 0; at < list.size(value); ++at) {
                // Bit elements are fetched by value through getBool, since a packed bit has no
                // address to pass to ValueOf.
                if (list.ElementIsBit()) {
                    elements.push_back(list.getBool(value, at));
                    continue;
                }
                std::optional<Json> element =
                    ValueOf(list.element(), list.at(mutableList, at), why);
                if (!element) return std::nullopt;
                elements.push_back(std::move(*element));
            }
            return elements;
        }
        case TypeKind::Ref:
        case TypeKind::AssetRef: {
            const engine::Object* target = type.ref()->get(value);
            if (!target) return Json(nullptr);
            // Objects named for this file are looked up first, so they are written as an id even
            // if they also have a resource path. The braces around one name and value build a JSON
            // object, not an array.
            if (auto id = ids_.find(target); id != ids_.end()) return Json{{"ref", id->second}};
            const std::string path = ToolEditor::ResourcePathOf(target);
            if (path.empty()) {
                why = "a reference to an object outside the file";
                return std::nullopt;
            }
            // The field's kind decides the form: an asset field holds the bare path, while a
            // general reference needs the "asset" key to be told apart from a "ref".
            if (type.kind() == TypeKind::AssetRef) return Json(path);
            return Json{{"asset", path}};
        }
        case TypeKind::Map: {
            const engine::MapOps& map = *type.map();
            Json entries = Json::object();
            void* mutableMap = const_cast<void*>(value);
            for (std::size_t at = 0; at < map.size(value); ++at) {
                std::optional<Json> entry = ValueOf(map.value(), map.valueAt(mutableMap, at), why);
                if (!entry) return std::nullopt;
                entries[map.keyAt(value, at)] = std::move(*entry);
            }
            return entries;
        }
        // Kinds without a case above also end here and are written as whatever fields their type
        // lists.
        default: {  // records and math values
            Json fields = Json::object();
            engine::ObjectView record{&type, const_cast<void*>(value)};
            for (const engine::FieldInfo& field : type.fields()) {
                // Static fields belong to the type and not to this value, so they have no place in
                // its record.
                if (field.isStatic()) continue;
                std::optional<Json> member = ValueOf(field.type(), field.AddressIn(record), why);
                if (!member) return std::nullopt;
                fields[std::string(field.name())] = std::move(*member);
            }
            return fields;
        }
    }
}
