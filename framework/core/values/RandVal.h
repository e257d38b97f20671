#pragma once
// Weighted random choice: entries with a value and a weight, drawn by weight with the engine's
// shared random generator.

#include <string>
#include <vector>

#include "engine/core/Random.h"

// One weighted entry. `_rateVal` is the running total of the weights up to and including this
// entry, filled by the pack's init (-1 until then).
template <typename T>
struct RandVal {
    T _val{};
    int _rate = 1;
    int _rateVal = -1;
};

struct RandValInt : RandVal<int> {};
struct RandValFloat : RandVal<float> {};
struct RandValStr : RandVal<std::string> {};

template <typename Entry, typename TVal>
struct RandValPack {
    std::vector<Entry> _valList;
    int _tolalRandVal = -1;  // the total weight; -1 until summed

    // Sums the weights in list order; weights of 0 or below count as 1. Changes to the list
    // or the weights are seen after the next init only.
    void init() {
        int total = 0;
        for (Entry& entry : _valList) {
            total += entry._rate > 1 ? entry._rate : 1;
            entry._rateVal = total;
        }
        _tolalRandVal = total;
    }

    // A value drawn by weight: r uniform in [0, total), the first entry whose running total
    // exceeds r. TVal's default for an empty list.
    TVal randChoose() {
        if (_valList.empty()) return TVal{};
        if (_tolalRandVal == -1) init();
        const int r = engine::Random::Range(0, _tolalRandVal);
        for (const Entry& entry : _valList) {
            if (entry._rateVal > r) return entry._val;
        }
        return TVal{};
    }
};
