#pragma once
// One layer of a layered value (a crowd, LayeredCrowd.h): a number that whoever added it keeps,
// changes and removes; the crowd it is attached to recomputes on every change.
//
// Layers are shared between the crowd that lists them and the holder that changes them, so they
// live in std::shared_ptr; they are never copied (a crowd knows its layers by identity).

#include <functional>
#include <memory>

class LayerValue;

// The base of the crowds: what a layer needs to take itself out of its owner.
class valueCrowd {
public:
    virtual ~valueCrowd() = default;
    // Takes the layer out of this crowd; false when it is not one of this crowd's layers.
    virtual bool Remove(LayerValue& layer);
};

class LayerValue {
public:
    LayerValue() = default;
    virtual ~LayerValue() = default;
    LayerValue(const LayerValue&) = delete;
    LayerValue& operator=(const LayerValue&) = delete;

    // Tells the owner that the number changed.
    virtual void Trigger();
    // Takes the layer out of the crowd it is attached to; nothing when it is detached.
    void RemoveSelf();

    // The owner's recompute while attached; empty when detached.
    std::function<void()> mTrigger;
    // The owning crowd while attached; null when detached (and for the layers of a
    // TimeCrowdValue, which cannot be removed through the layer).
    valueCrowd* mValueCrowd = nullptr;
};

// A layer holding a number of type N.
template <typename N>
class NumberLayer : public LayerValue {
public:
    explicit NumberLayer(N value = N()) : mValue(value) {}

    N value() const { return mValue; }
    void value(N number) {
        mValue = number;
        Trigger();
    }

    N mValue;
};

class floatlv : public NumberLayer<float> {
public:
    using NumberLayer<float>::NumberLayer;
};

class intlv : public NumberLayer<int> {
public:
    using NumberLayer<int>::NumberLayer;
};
