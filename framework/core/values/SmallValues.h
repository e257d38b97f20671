#pragma once
// Small value helpers: a shared value box, a float range with random draws, and a lazily made
// singleton of any class with a constructor without arguments.

#include <limits>
#include <memory>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

// One value that several holders share (hold it through a std::shared_ptr) and see each
// other's changes of.
template <typename T>
struct RefVal {
    explicit RefVal(T val) : _val(std::move(val)) {}
    T _val;
};

struct ValMinMax {
    float _min = 0.0f;
    float _max = 1.0f;

    ValMinMax() = default;
    ValMinMax(float min, float max) : _min(min), _max(max) {}

    // Uniform in [min, max], both ends included.
    float RandVal() const { return engine::Random::Range(_min, _max); }
    // Uniform from round(min) to round(max), both included, halves rounded to even.
    int RandValI() const {
        const int low = engine::Mathf::RoundToInt(_min);
        const int high = engine::Mathf::RoundToInt(_max);
        // The draw excludes its upper end; at the top of the int range there is none above.
        return high < std::numeric_limits<int>::max() ? engine::Random::Range(low, high + 1)
                                                      : engine::Random::Range(low, high);
    }
    float Dis() const { return _max - _min; }
};

// The one T of the run, made on first use. Main thread only.
template <typename T>
struct SingletonGenericityClass {
    static T& Instance() {
        static T instance;
        return instance;
    }
};
