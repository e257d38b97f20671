#pragma once
// A layered value (a crowd): a main layer holding the base number plus any number of addition
// layers held by whoever added them. The value is the sum of all layers, recomputed on every
// add, remove and change, after which the one change callback (if set) is told; the callback
// runs after the total is stored, so it reads the new value.
//
// Battle statistics and affix bonuses are crowds: an effect adds a layer when it starts and
// removes that same layer when it ends, so effects stack and unwind without bookkeeping.
//
// A layer belongs to one crowd at a time: adding a layer that another crowd holds takes it out
// of that crowd first (which recomputes and calls back). Integer sums wrap around, as 32-bit
// integer arithmetic does, instead of overflowing. Destroying a crowd detaches its layers.
//
// Removing a layer that is not attached to this crowd writes "没有找到相关的数值" to the error
// log and returns false; adding a layer twice returns false; neither changes anything.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/log/Debug.h"
#include "framework/core/values/LayerValue.h"

template <typename Self, typename Layer, typename N>
class LayeredCrowd : public valueCrowd {
public:
    using Trigger = std::function<void(Self&)>;

    LayeredCrowd(const LayeredCrowd&) = delete;
    LayeredCrowd& operator=(const LayeredCrowd&) = delete;
    ~LayeredCrowd() override {
        for (const std::shared_ptr<Layer>& layer : mAddList) Detach(*layer);
    }

    // The cached total.
    virtual N value() const { return mValue; }

    // The main layer's number; setting it recomputes (unless the main layer was removed).
    N mainValue() const { return mMainValue->value(); }
    void mainValue(N number) { mMainValue->value(number); }

    // A new layer holding `number`, attached and counted; the caller keeps it.
    std::shared_ptr<Layer> AddAdditionValue(N number) {
        auto layer = std::make_shared<Layer>();
        Attach(layer);
        layer->value(number);
        return layer;
    }

    // Attaches a layer without changing its number; false when it is already this crowd's.
    bool AddAdditionValue(const std::shared_ptr<Layer>& layer) {
        if (!layer || Contains(*layer)) return false;
        // One crowd at a time: the old owner lets go first and recomputes.
        layer->RemoveSelf();
        Attach(layer);
        ValueTrigger();
        return true;
    }

    bool RemoveAdditionValue(Layer& layer) {
        const auto found = std::find_if(mAddList.begin(), mAddList.end(),
                                        [&](const auto& held) { return held.get() == &layer; });
        if (found == mAddList.end()) {
            engine::Debug::LogError("没有找到相关的数值");
            return false;
        }
        // Keeps the layer alive past its erase when the list held the last reference.
        const std::shared_ptr<Layer> keep = *found;
        mAddList.erase(found);
        Detach(layer);
        ValueTrigger();
        return true;
    }

    bool Remove(LayerValue& layer) override {
        if (auto* own = dynamic_cast<Layer*>(&layer)) return RemoveAdditionValue(*own);
        engine::Debug::LogError("没有找到相关的数值");
        return false;
    }

    // Detaches every layer, starts over with a main layer of the same number (telling the
    // callback once), then drops the callback.
    void Clear() {
        for (const std::shared_ptr<Layer>& layer : mAddList) Detach(*layer);
        const N main = mMainValue->value();
        mAddList.clear();
        mMainValue = AddAdditionValue(main);
        mTriggerEvent = nullptr;
        ValueTrigger();
    }

    // Sets the change callback, replacing any earlier one.
    void AddTriggerEvent(Trigger callback) { mTriggerEvent = std::move(callback); }
    void RemoveTrigger() { mTriggerEvent = nullptr; }

    // Recomputes the total from the layers in list order, then tells the callback.
    void ValueTrigger() {
        if constexpr (std::is_integral_v<N>) {
            std::uint32_t sum = 0;
            for (const auto& layer : mAddList) sum += static_cast<std::uint32_t>(layer->value());
            mValue = static_cast<N>(sum);
        } else {
            N sum = 0;
            for (const auto& layer : mAddList) sum += layer->value();
            mValue = sum;
        }
        if (mTriggerEvent) mTriggerEvent(static_cast<Self&>(*this));
    }

    // The attached layers in attachment order; the main layer is the first.
    const std::vector<std::shared_ptr<Layer>>& layers() const { return mAddList; }

protected:
    explicit LayeredCrowd(N defaultValue) { mMainValue = AddAdditionValue(defaultValue); }

private:
    bool Contains(const Layer& layer) const {
        return std::any_of(mAddList.begin(), mAddList.end(),
                           [&](const auto& held) { return held.get() == &layer; });
    }

    void Attach(const std::shared_ptr<Layer>& layer) {
        layer->mTrigger = [this] { ValueTrigger(); };
        layer->mValueCrowd = this;
        mAddList.push_back(layer);
    }

    static void Detach(Layer& layer) {
        layer.mTrigger = nullptr;
        layer.mValueCrowd = nullptr;
    }

    std::vector<std::shared_ptr<Layer>> mAddList;
    std::shared_ptr<Layer> mMainValue;
    N mValue = N();
    Trigger mTriggerEvent;
};

class floatCrowd : public LayeredCrowd<floatCrowd, floatlv, float> {
public:
    explicit floatCrowd(float _defult = 0.0f) : LayeredCrowd(_defult) {}
};
using floatCrowdTrigger = floatCrowd::Trigger;

class intCrowd : public LayeredCrowd<intCrowd, intlv, int> {
public:
    explicit intCrowd(int _defult = 0) : LayeredCrowd(_defult) {}
};
using intCrowdTrigger = intCrowd::Trigger;
