#pragma once
// The JSON form (assets/README.md) of fields of objects built in memory for a template file:
// what the definition import writes.
//
//   TemplateJson json;
//   json.Name(&abilityComponent, 1);               // referenced inside the file as {"ref": 1}
//   nlohmann::ordered_json fields = json.Fields(ObjectView::Of(cell), {"_name", "_AbilityObj"});
//
// Values by kind: texts, booleans and integers as they are; floats in their shortest form that
// reads back to the same float (0.8, not 0.800000011920929); enumerations by member name (by
// number when the value has no name); lists and arrays as arrays; records and math values as
// objects of their fields; an asset reference as the asset's path, a reference to an object of
// the file as {"ref": id}, to a template as {"asset": path}, and an empty one as null. A
// reference to anything else has no form in a file: Fields gives nothing and `why` says so.

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/ObjectView.h"

namespace engine {
class Object;
}

class TemplateJson {
public:
    void Name(const engine::Object* object, int id) { ids_[object] = id; }

    // The text of a template file: a value that fits on one line within kLineWidth characters
    // (at its indentation) stays on it, anything longer opens one line per member or element,
    // indented by two spaces; the text ends with a line break.
    static constexpr std::size_t kLineWidth = 100;
    static std::string Text(const nlohmann::ordered_json& file);

    // The named fields of `object`, in the order given.
    std::optional<nlohmann::ordered_json> Fields(engine::ObjectView object,
                                                 const std::vector<std::string>& names,
                                                 std::string& why) const;

private:
    std::optional<nlohmann::ordered_json> ValueOf(const engine::TypeInfo& type, const void* value,
                                                  std::string& why) const;

    std::map<const engine::Object*, int> ids_;
};
