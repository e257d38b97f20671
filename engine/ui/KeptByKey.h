#pragma once
// A value worked out from a few floats, kept until one of their bits changes.
//
//   KeptByKey<PlacementKey, Matrix4x4> world;
//   const Matrix4x4& matrix = world.Get(key, [&] { return Compose(key); });
//
// A UI rectangle's placement follows its parent's matrix and rectangle, its own fields, the
// screen and its canvas's camera, and not all of them say when they change. So instead of being
// told, a kept value carries the inputs it was worked out from and is worked out again whenever
// they differ. The comparison is of bits, not of values: an input equal in value but not in bits
// (0 and -0) may give a different result, and a NaN input is the same input as itself. A value
// computed from the same bits by the same code is the same to the bit, so a kept answer is
// exactly the one a fresh computation would give.
//
// A key is a struct of floats only (no padding, no pointers), compared as bytes.

#include <cstring>
#include <type_traits>

namespace engine {

template <typename Key, typename Value>
class KeptByKey {
    static_assert(std::is_trivially_copyable_v<Key> && std::is_standard_layout_v<Key>);
    static_assert(sizeof(Key) % sizeof(float) == 0);

public:
    // The kept value when `key` is the key it was computed from, else `compute()`, kept.
    template <typename Compute>
    const Value& Get(const Key& key, Compute&& compute) {
        if (!kept_ || std::memcmp(&key_, &key, sizeof(Key)) != 0) {
            value_ = compute();
            key_ = key;
            kept_ = true;
        }
        return value_;
    }

private:
    Key key_{};
    Value value_{};
    bool kept_ = false;
};

}  // namespace engine
