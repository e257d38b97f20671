#pragma once
// One value of any reflected, copyable type, owned (a deep copy): what field reads return and
// field writes take when the type is known only at run time. An empty Value holds nothing.

#include <type_traits>
#include <utility>

#include "engine/reflect/TypeOf.h"

namespace engine {

class Value {
public:
    Value() = default;
    template <typename T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, Value>) static Value Of(T&& value) {
        using Plain = std::remove_cvref_t<T>;
        static_assert(std::is_copy_constructible_v<Plain>, "A Value holds copyable types only.");
        return Value(TypeOf<Plain>(), new Plain(std::forward<T>(value)));
    }
    // A copy of `object`, of type `type`; empty, with an error line, when the type cannot be
    // copied.
    static Value CopyOf(const TypeInfo& type, const void* object);
    // A new default value of `type`; empty, with an error line, when it has no factory or cannot
    // be copied.
    static Value DefaultOf(const TypeInfo& type);

    Value(const Value& other);
    Value(Value&& other) noexcept
        : type_(std::exchange(other.type_, nullptr)), data_(std::exchange(other.data_, nullptr)) {}
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    bool HasValue() const { return data_ != nullptr; }
    explicit operator bool() const { return HasValue(); }
    const TypeInfo* type() const { return type_; }
    void* data() { return data_; }
    const void* data() const { return data_; }

    // The value as a T when it is exactly a T, else null.
    template <typename T>
    T* As() {
        return type_ == &TypeOf<T>() ? static_cast<T*>(data_) : nullptr;
    }
    template <typename T>
    const T* As() const {
        return type_ == &TypeOf<T>() ? static_cast<const T*>(data_) : nullptr;
    }

private:
    Value(const TypeInfo& type, void* data) : type_(&type), data_(data) {}
    void Reset();

    const TypeInfo* type_ = nullptr;
    void* data_ = nullptr;
};

}  // namespace engine
