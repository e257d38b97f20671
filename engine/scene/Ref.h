#pragma once
// A weak handle to an engine object. It tests false once the object has been freed (after the
// destroy sweep, or at once for DestroyImmediate); until then it reads the live object.

#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

// T may be incomplete where the Ref is declared, so that a class can hold a Ref to its own type;
// it must be an engine object wherever the Ref is used.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : cell_(object ? CellOf(object) : nullptr) {}

    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : cell_(other.cell_) {}

    T* get() const {
        static_assert(std::is_base_of_v<Object, T>, "A Ref names an engine object.");
        return cell_ ? static_cast<T*>(cell_->object) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // The object as U when it is one (is-a test), else an empty Ref.
    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(static_cast<Object*>(get())));
    }

    // Two Refs are equal when they name the same object, or are both empty (a freed object's
    // Refs become equal to an empty one, as a destroyed object compares equal to null).
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const Object*>(get()) == static_cast<const Object*>(other.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* object) const { return get() == object; }

private:
    template <typename U>
    friend class Ref;

    static const std::shared_ptr<ObjectCell>& CellOf(T* object) {
        static_assert(std::is_base_of_v<Object, T>, "A Ref names an engine object.");
        return static_cast<Object*>(object)->cell();
    }

    std::shared_ptr<ObjectCell> cell_;
};

}  // namespace engine
