#pragma once
// A displayed number that lags behind its real value. A change can be cut into pieces that the
// screen releases one at a time (as each collected coin reaches the money counter, say), so the
// shown number counts up piece by piece and lands exactly on the real value with the last one.
//
// Pieces are shared with the screen code that releases them. A piece released twice, dropped by
// SetAs, or outliving its counter does nothing when released.

#include <functional>
#include <memory>
#include <vector>

class UIDltNumber;

// One piece of a cut change.
class CutNumberTrigger {
public:
    using CutNumberEvent = std::function<void(CutNumberTrigger&)>;

    explicit CutNumberTrigger(float value) : _value(value) {}
    CutNumberTrigger(const CutNumberTrigger&) = delete;
    CutNumberTrigger& operator=(const CutNumberTrigger&) = delete;

    float value() const { return _value; }
    // Releases the piece: calls mDltNumberChange with it when set.
    void Trigger();

    float _value;
    CutNumberEvent mDltNumberChange;
};

class UIDltNumber {
public:
    using DltNumberChange = std::function<void(UIDltNumber&)>;
    using Pieces = std::vector<std::shared_ptr<CutNumberTrigger>>;

    UIDltNumber();
    UIDltNumber(const UIDltNumber&) = delete;
    UIDltNumber& operator=(const UIDltNumber&) = delete;

    void Init(DltNumberChange callback) { mChangeCall = std::move(callback); }

    float LogicValue() const { return _LogicValue; }
    float ShowValue() const { return _ShowValue; }

    // Real and shown value become `value`; pending pieces are dropped; the callback runs.
    void SetAs(float value);
    // Moves the real value to `value` and the shown value by the same difference, at once
    // (cut <= 0) or in `cut` equal pieces (see AddValue).
    Pieces SetValue(float value, int cut);
    // Adds to the real value. With cut <= 0 the shown value follows at once, the callback runs
    // and no pieces come back (an empty list). Otherwise `cut` pieces worth add / cut each are
    // returned, and the shown value waits for their release.
    Pieces AddValue(float add, int cut);
    // A new pending piece of this value, bound to this counter.
    std::shared_ptr<CutNumberTrigger> CreateCut(float value);
    // The release of a piece: nothing unless it is pending; otherwise the shown value grows by
    // its share, and once no piece is pending it becomes the real value; then the callback.
    void DltNumberTrigger(CutNumberTrigger& piece);
    void ChangeCall();

private:
    Pieces Apply(float difference, int cut);

    float _LogicValue = 0.0f;
    float _ShowValue = 0.0f;
    DltNumberChange mChangeCall;
    Pieces mCutList;
    // Pieces reach their counter through this, so a piece that outlives it does nothing.
    std::shared_ptr<UIDltNumber*> mSelf;
};
