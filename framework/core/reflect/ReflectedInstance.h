#pragma once
// One object of a type known only at run time, owned: what creating by type returns when the
// caller has no C++ type to hold it as.

#include <utility>

#include "engine/reflect/ObjectView.h"

class ReflectedInstance {
public:
    ReflectedInstance() = default;
    ReflectedInstance(const engine::TypeInfo& type, void* object) : view_{&type, object} {}
    ReflectedInstance(ReflectedInstance&& other) noexcept : view_(std::exchange(other.view_, {})) {}
    ReflectedInstance& operator=(ReflectedInstance&& other) noexcept {
        if (this != &other) {
            Reset();
            view_ = std::exchange(other.view_, {});
        }
        return *this;
    }
    ReflectedInstance(const ReflectedInstance&) = delete;
    ReflectedInstance& operator=(const ReflectedInstance&) = delete;
    ~ReflectedInstance() { Reset(); }

    explicit operator bool() const { return !view_.empty(); }
    engine::ObjectView view() const { return view_; }

private:
    void Reset() {
        if (!view_.empty()) view_.type->DeleteInstance(view_.address);
        view_ = {};
    }

    engine::ObjectView view_;
};
