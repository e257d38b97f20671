#include "engine/reflect/FieldCopy.h"

#include "engine/log/Debug.h"

namespace engine {

bool FieldCopy::CopyFields(ObjectView source, ObjectView target, FieldSelection selection) {
    if (source.empty() || target.empty()) {
        Debug::LogError("Reflection: field copy needs a source and a target object");
        return false;
    }
    if (!target.type->IsAssignableTo(*source.type)) {
        Debug::LogError("Reflection: can't copy the fields of a " + source.type->fullName() +
                        " onto a " + target.type->fullName());
        return false;
    }
    for (const FieldInfo& field : source.type->fields()) {
        if (field.isStatic() || (selection == FieldSelection::Public && !field.isPublic()))
            continue;
        field.type().CopyAssign(field.AddressIn(target), field.AddressIn(source));
    }
    return true;
}

}  // namespace engine
