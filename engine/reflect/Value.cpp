/*
 * Runs the life of a type-erased value: its type and data pointers are set and cleared together,
 * and creation, copying and deletion go through the TypeInfo, since a bare void* allows none of
 * them.
 */
#include "engine/reflect/Value.h"

#include "engine/log/Debug.h"

namespace engine {

Value Value::CopyOf(const TypeInfo& type, const void* object) {
    if (!type.CanCopy()) {
        Debug::LogError("Reflection: can't copy a value of type " + type.fullName());
        return {};
    }
    return Value(type, type.NewCopy(object));
}

Value Value::DefaultOf(const TypeInfo& type) {
    // CanCopy is asked as well because the copy constructor calls NewCopy without checking.
    if (!type.CanCreate() || !type.CanCopy()) {
        Debug::LogError("Reflection: can't make a default value of type " + type.fullName());
        return {};
    }
    return Value(type, type.NewInstance());
}

Value::Value(const Value& other)
    : type_(other.type_), data_(other.data_ ? other.type_->NewCopy(other.data_) : nullptr) {}

Value& Value::operator=(const Value& other) {
    // The copy is complete before the move assignment deletes the old data.
    if (this != &other) *this = Value(other);
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        Reset();
        type_ = std::exchange(other.type_, nullptr);
        data_ = std::exchange(other.data_, nullptr);
    }
    return *this;
}

Value::~Value() {
    Reset();
}

void Value::Reset() {
    if (data_) type_->DeleteInstance(data_);
    type_ = nullptr;
    data_ = nullptr;
}

}  // namespace engine
