#pragma once
// Sets an object's described fields from a JSON object of field names and values: the "fields"
// of a template's component and the contents of a definition file.
//
// Every instance field the type describes can be set, public or not: describe the fields that
// content may set and leave run-time state undescribed. Static fields cannot be set from content.
// A member that names no field is a fault, so that a misspelt name cannot pass unnoticed. Values
// follow JsonReader's rules (JsonReader.h), references those of AssetReferences.h.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/reflect/JsonReader.h"
#include "engine/reflect/ObjectView.h"

namespace engine {

struct FieldReader {
    // nullopt when every member was set; else the fault ("field \"mSpeed\": ..."), with the
    // fields before it set (callers drop the object).
    static std::optional<std::string> ReadFields(ObjectView target,
                                                 const nlohmann::ordered_json& fields,
                                                 const JsonReadOptions& options);
};

}  // namespace engine
