#pragma once
// Helpers on lists: random picks, bounded reads with a default, a flat list read and written as
// a grid, searches by predicate, sorting, merging and appending into new lists, membership, a
// shuffled copy and a plain copy.
//
// A growable list and a fixed array are both a std::vector here, so the twin list and array forms
// are one; the pointer forms of the bounded reads take an absent list. Operations that return a
// list make a new one and leave their input as it was (except setVal_XY). Random draws come from
// engine::Random.

#include <algorithm>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/log/Debug.h"

struct Ex_ArrayList {
    // The element at a random index; the list must not be empty (an empty one gives the empty
    // value, with an error line, and no draw).
    template <typename T>
    static T randGet(const std::vector<T>& list) {
        if (list.empty()) {
            engine::Debug::LogError("Ex_ArrayList.randGet: the list is empty");
            return T{};
        }
        return list[RandomIndex(list.size())];
    }
    // defVal for an empty list, without a draw; otherwise exactly one draw.
    template <typename T>
    static T randGet(const std::vector<T>& list, const T& defVal) {
        if (list.empty()) return defVal;
        return list[RandomIndex(list.size())];
    }

    template <typename T>
    static T getVal(const std::vector<T>& list, int index, const T& defVal) {
        if (index < 0 || index >= static_cast<int>(list.size())) return defVal;
        return list[static_cast<std::size_t>(index)];
    }
    template <typename T>
    static T getVal(const std::vector<T>* list, int index, const T& defVal) {
        return list ? getVal(*list, index, defVal) : defVal;
    }

    // The element at x + y * width (x is not checked against the width); the empty value outside
    // the list.
    template <typename T>
    static T getVal_XY(const std::vector<T>& list, int x, int y, int width) {
        const long long index = static_cast<long long>(x) + static_cast<long long>(y) * width;
        if (index < 0 || index >= static_cast<long long>(list.size())) return T{};
        return list[static_cast<std::size_t>(index)];
    }
    // Stores val at x + y * w; an index outside the list is refused with an error line.
    template <typename T>
    static void setVal_XY(std::vector<T>& list, int x, int y, int w, T val) {
        const long long index = static_cast<long long>(x) + static_cast<long long>(y) * w;
        if (index < 0 || index >= static_cast<long long>(list.size())) {
            engine::Debug::LogError("Ex_ArrayList.setVal_XY: index " + std::to_string(index) +
                                    " is outside the list of " + std::to_string(list.size()));
            return;
        }
        list[static_cast<std::size_t>(index)] = std::move(val);
    }

    // The first element, from the front, for which the predicate holds; the empty value when
    // none does.
    template <typename T, typename Predicate>
    static T find(const std::list<T>& list, Predicate&& predicate) {
        const auto found = std::find_if(list.begin(), list.end(), predicate);
        return found == list.end() ? T{} : *found;
    }
    template <typename T, typename Predicate>
    static T find(const std::vector<T>& list, Predicate&& predicate) {
        const auto found = std::find_if(list.begin(), list.end(), predicate);
        return found == list.end() ? T{} : *found;
    }
    // -1 when no element matches.
    template <typename T, typename Predicate>
    static int findIndex(const std::vector<T>& list, Predicate&& predicate) {
        const auto found = std::find_if(list.begin(), list.end(), predicate);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }
    template <typename T, typename Predicate>
    static std::vector<T> findAll(const std::vector<T>& list, Predicate&& predicate) {
        std::vector<T> found;
        found.reserve(list.size());
        std::copy_if(list.begin(), list.end(), std::back_inserter(found), predicate);
        return found;
    }

    // A sorted copy by the comparison (negative: a before b), or by T's own order when it is
    // empty. Not stable: equal elements may come out in any order.
    template <typename T>
    static std::vector<T> sort(
        const std::vector<T>& list,
        const std::type_identity_t<std::function<int(const T&, const T&)>>& comparison = {}) {
        std::vector<T> sorted = list;
        if (comparison) {
            std::sort(sorted.begin(), sorted.end(),
                      [&](const T& a, const T& b) { return comparison(a, b) < 0; });
        } else {
            std::sort(sorted.begin(), sorted.end());
        }
        return sorted;
    }

    template <typename T>
    static std::vector<T> merge(const std::vector<T>& list, const std::vector<T>& list_other) {
        std::vector<T> merged;
        merged.reserve(list.size() + list_other.size());
        merged.insert(merged.end(), list.begin(), list.end());
        merged.insert(merged.end(), list_other.begin(), list_other.end());
        return merged;
    }
    // A new list one longer: list's elements, then val. Callers use the returned list.
    template <typename T>
    static std::vector<T> add(const std::vector<T>& list, T val) {
        std::vector<T> added;
        added.reserve(list.size() + 1);
        added.insert(added.end(), list.begin(), list.end());
        added.push_back(std::move(val));
        return added;
    }
    template <typename T>
    static bool contains(const std::vector<T>& list, const T& val) {
        return std::find(list.begin(), list.end(), val) != list.end();
    }
    // True when a present, non-empty element contains val (so an empty val is in every such
    // element).
    static bool containWord(const std::vector<std::string>& list, std::string_view val);
    static bool containWord(const std::vector<std::optional<std::string>>& list,
                            std::string_view val);

    // A shuffled copy: for i = 0 .. n-1 the element at i swaps with the one at r mod n, r drawn
    // in [i+1, n+i+1). Every position is swapped with one drawn from the whole list (itself
    // included), so it is not a uniform shuffle; the game's odds were tuned with this pattern.
    template <typename T>
    static std::vector<T> RandomArrayList(const std::vector<T>& _inlist) {
        std::vector<T> shuffled = _inlist;
        const int n = static_cast<int>(shuffled.size());
        for (int i = 0; i < n; ++i) {
            const int j = engine::Random::Range(i + 1, n + i + 1) % n;
            std::swap(shuffled[static_cast<std::size_t>(i)], shuffled[static_cast<std::size_t>(j)]);
        }
        return shuffled;
    }

    // A new list with the same elements in the same order, each once.
    template <typename T>
    static std::vector<T> Copy(const std::vector<T>& _inlist) {
        return _inlist;
    }

private:
    static std::size_t RandomIndex(std::size_t count) {
        return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(count)));
    }
};
