/*
 * Fills a described object from JSON member by member: the name is looked up among the type's
 * instance fields, the field's address in the target becomes a typed slot, and JsonReader reads
 * the value into it with the caller's options. The first fault ends the loop, so the members after
 * it stay unread.
 */
#include "engine/assets/FieldReader.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The last instance field of that name, so that a field hides a base-class field of its name.
const FieldInfo* FindInstanceField(const TypeInfo& type, std::string_view name) {
    const auto fields = type.fields();
    for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
        if (!field->isStatic() && field->name() == name) return &*field;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> FieldReader::ReadFields(ObjectView target,
                                                   const nlohmann::ordered_json& fields,
                                                   const JsonReadOptions& options) {
    if (!fields.is_object()) return std::string("the fields must be a JSON object");
    // ordered_json keeps the order of the file, so of two faults the one written first is
    // reported.
    for (const auto& [name, value] : fields.items()) {
        const FieldInfo* field = FindInstanceField(*target.type, name);
        if (!field) return target.type->fullName() + " has no field \"" + name + "\"";
        const ObjectView slot{&field->type(), field->AddressIn(target)};
        const JsonReadResult read = JsonReader::ReadInto(slot, value, options);
        if (!read) return "field \"" + name + "\": " + read.ErrorMessage();
    }
    return std::nullopt;
}

}  // namespace engine
