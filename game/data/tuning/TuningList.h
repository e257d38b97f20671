#pragma once
// The by-index reads of the tuning lists: the entry at `index`, the last entry for an index at
// or past the end. The lists are content and must not be empty, nor the index negative; either
// gives the zero value and one line: "<what>: no entry <index> in a list of <count>".

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Debug.h"

struct TuningList {
    template <typename T>
    static T AtOrLast(const std::vector<T>& list, int index, std::string_view what) {
        if (list.empty() || index < 0) {
            engine::Debug::LogError(std::string(what) + ": no entry " + std::to_string(index) +
                                    " in a list of " + std::to_string(list.size()));
            return T{};
        }
        const std::size_t at = static_cast<std::size_t>(index);
        return at < list.size() ? list[at] : list.back();
    }
};
