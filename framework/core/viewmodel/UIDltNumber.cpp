/*
 * Keeps a real and a shown number apart. SetValue and AddValue move the real one at once, and
 * Apply either moves the shown one too or hands out pieces. Each released piece comes back through
 * DltNumberTrigger, which adds its share to the shown number and runs the callback.
 */
#include "framework/core/viewmodel/UIDltNumber.h"

#include <algorithm>

void CutNumberTrigger::Trigger() {
    if (mDltNumberChange) mDltNumberChange(*this);
}

UIDltNumber::UIDltNumber() : mSelf(std::make_shared<UIDltNumber*>(this)) {}

void UIDltNumber::SetAs(float value) {
    _LogicValue = value;
    _ShowValue = value;
    mCutList.clear();
    ChangeCall();
}

UIDltNumber::Pieces UIDltNumber::SetValue(float value, int cut) {
    // Measured from the real value, not the shown one, because pending pieces already carry the
    // gap between them.
    const float difference = value - _LogicValue;
    _LogicValue = value;
    return Apply(difference, cut);
}

UIDltNumber::Pieces UIDltNumber::AddValue(float add, int cut) {
    _LogicValue += add;
    return Apply(add, cut);
}

// Expects _LogicValue to be updated already. Adding 10 to 100 in 4 pieces gives shares of 2.5: the
// real value is 110 while the shown one goes 102.5, 105, 107.5, 110.
UIDltNumber::Pieces UIDltNumber::Apply(float difference, int cut) {
    if (cut <= 0) {
        _ShowValue += difference;
        ChangeCall();
        return {};
    }
    const float share = difference / static_cast<float>(cut);
    Pieces pieces;
    pieces.reserve(static_cast<std::size_t>(cut));
    for (int i = 0; i < cut; ++i) pieces.push_back(CreateCut(share));
    return pieces;
}

// Leaves _LogicValue alone, so a piece made directly adds a share that the last release overrides
// with the real value.
std::shared_ptr<CutNumberTrigger> UIDltNumber::CreateCut(float value) {
    auto piece = std::make_shared<CutNumberTrigger>(value);
    std::weak_ptr<UIDltNumber*> counter = mSelf;
    piece->mDltNumberChange = [counter](CutNumberTrigger& released) {
        if (const auto self = counter.lock()) (*self)->DltNumberTrigger(released);
    };
    mCutList.push_back(piece);
    return piece;
}

void UIDltNumber::DltNumberTrigger(CutNumberTrigger& piece) {
    const auto pending = std::find_if(mCutList.begin(), mCutList.end(),
                                      [&](const auto& entry) { return entry.get() == &piece; });
    if (pending == mCutList.end()) return;
    const std::shared_ptr<CutNumberTrigger> keep = *pending;  // the list may hold the last owner
    _ShowValue += keep->_value;
    mCutList.erase(pending);
    // The last release absorbs the pieces' rounding and any change made meanwhile.
    if (mCutList.empty()) _ShowValue = _LogicValue;
    // Runs last, so the callback sees the list and both values already settled.
    ChangeCall();
}

void UIDltNumber::ChangeCall() {
    if (mChangeCall) mChangeCall(*this);
}
