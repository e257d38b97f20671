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
    // Fields come base first, grouped by the class that declares them: each group's part of the
    // two objects is found once, so a field's address needs no walk up the bases.
    const TypeInfo* declaring = nullptr;
    void* from = nullptr;
    void* to = nullptr;
    for (const FieldInfo& field : source.type->fields()) {
        if (field.isStatic() || (selection == FieldSelection::Public && !field.isPublic()))
            continue;
        if (&field.declaringType() != declaring) {
            declaring = &field.declaringType();
            from = source.type->UpcastTo(source.address, *declaring);
            to = target.type->UpcastTo(target.address, *declaring);
        }
        field.type().CopyAssign(field.AddressIn({declaring, to}),
                                field.AddressIn({declaring, from}));
    }
    return true;
}

}  // namespace engine
