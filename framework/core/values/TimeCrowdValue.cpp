/*
 * Caches the product of shared float layers; Attach gives each layer a trigger that leads back to
 * ValueTrigger, and removal and destruction clear it because a layer may outlive this object.
 */
#include "framework/core/values/TimeCrowdValue.h"

#include <algorithm>

#include "engine/log/Debug.h"

TimeCrowdValue::~TimeCrowdValue() {
    for (const auto& layer : mList) layer->mTrigger = nullptr;
}

bool TimeCrowdValue::AddFloat(const std::shared_ptr<floatlv>& layer) {
    if (!layer || std::find(mList.begin(), mList.end(), layer) != mList.end()) return false;
    Attach(layer);
    ValueTrigger();
    return true;
}

std::shared_ptr<floatlv> TimeCrowdValue::AddFloat(float number) {
    auto layer = std::make_shared<floatlv>();
    // Attached before the number is written, so the trigger is already in place.
    Attach(layer);
    layer->value(number);
    return layer;
}

bool TimeCrowdValue::RemoveFloat(floatlv& layer) {
    const auto found = std::find_if(mList.begin(), mList.end(),
                                    [&](const auto& held) { return held.get() == &layer; });
    if (found == mList.end()) {
        engine::Debug::LogError("没有找到相关的数值");
        return false;
    }
    // The list may hold the last owner; without this copy the erase could destroy the layer before
    // its mTrigger is cleared.
    const std::shared_ptr<floatlv> keep = *found;
    mList.erase(found);
    layer.mTrigger = nullptr;
    ValueTrigger();
    return true;
}

void TimeCrowdValue::ValueTrigger() {
    // Rebuilt from 1 instead of dividing a layer out, so a zero layer can be removed: 0 and 2 give
    // 0, then 2 alone gives 2.
    float product = 1.0f;
    for (const auto& layer : mList) product *= layer->value();
    mValue = product;
}

void TimeCrowdValue::Attach(const std::shared_ptr<floatlv>& layer) {
    layer->mTrigger = [this] { ValueTrigger(); };
    mList.push_back(layer);
}
