#pragma once
// A multiplicative layered float without callback: the product of its layers, 1 when it has
// none. Its layers cannot remove themselves (their crowd pointer stays null).

#include <memory>
#include <vector>

#include "framework/core/values/LayerValue.h"

class TimeCrowdValue {
public:
    TimeCrowdValue() = default;
    TimeCrowdValue(const TimeCrowdValue&) = delete;
    TimeCrowdValue& operator=(const TimeCrowdValue&) = delete;
    ~TimeCrowdValue();

    float value() const { return mValue; }

    bool AddFloat(const std::shared_ptr<floatlv>& layer);
    std::shared_ptr<floatlv> AddFloat(float number);
    bool RemoveFloat(floatlv& layer);
    void ValueTrigger();

private:
    void Attach(const std::shared_ptr<floatlv>& layer);

    std::vector<std::shared_ptr<floatlv>> mList;
    float mValue = 1.0f;
};
