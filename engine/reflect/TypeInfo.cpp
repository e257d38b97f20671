/*
 * Walks the chain of base types and moves field values in and out of live objects. Both GetValue
 * and SetValue reach a field through AddressIn, which turns the owner's address into that of the
 * declaring class and then applies the field's own address function. An owner that does not fit is
 * logged there, and its callers just pass on the null.
 */
#include "engine/reflect/TypeInfo.h"

#include "engine/log/Debug.h"
#include "engine/reflect/ObjectView.h"
#include "engine/reflect/Value.h"

namespace engine {

bool TypeInfo::IsAssignableTo(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->base()) {
        if (type == &other) return true;
    }
    return false;
}

// The address is converted at each step up, because a base part need not start where the derived
// object does.
void* TypeInfo::UpcastTo(void* object, const TypeInfo& target) const {
    const TypeInfo* type = this;
    while (type != &target) {
        if (!type->base_) return nullptr;
        object = type->toBase_(object);
        type = type->base();
    }
    return object;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (auto field = fields_.rbegin(); field != fields_.rend(); ++field) {
        if (field->name() == name) return &*field;
    }
    return nullptr;
}

void* FieldInfo::AddressIn(ObjectView owner) const {
    if (isStatic_) return address_(nullptr);
    void* declaring = owner.type && owner.address
                          ? owner.type->UpcastTo(owner.address, declaringType())
                          : nullptr;
    if (!declaring) {
        Debug::LogError("Reflection: field " + declaringType().fullName() + "." +
                        std::string(name_) + " used on " +
                        (owner.type ? "an object of type " + owner.type->fullName() : "no object"));
        return nullptr;
    }
    return address_(declaring);
}

Value FieldInfo::GetValue(ObjectView owner) const {
    void* address = AddressIn(owner);
    return address ? Value::CopyOf(type(), address) : Value();
}

// There is no conversion: an Int32 value is refused for an Int64 field. CopyAssign casts both
// pointers to the field's type unchecked, so this test must come first.
bool FieldInfo::SetValue(ObjectView owner, const Value& value) const {
    if (value.type() != &type()) {
        Debug::LogError(
            "Reflection: can't set field " + declaringType().fullName() + "." + std::string(name_) +
            " of type " + type().fullName() + " to " +
            (value.HasValue() ? "a value of type " + value.type()->fullName() : "an empty value"));
        return false;
    }
    void* address = AddressIn(owner);
    if (!address) return false;
    type().CopyAssign(address, value.data());
    return true;
}

}  // namespace engine
