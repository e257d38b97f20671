/*
 * Lets a layer notify or leave its crowd; detached, both do nothing.
 */
#include "framework/core/values/LayerValue.h"

bool valueCrowd::Remove(LayerValue&) {
    return false;
}

void LayerValue::Trigger() {
    if (mTrigger) mTrigger();
}

void LayerValue::RemoveSelf() {
    if (mValueCrowd) mValueCrowd->Remove(*this);
}
