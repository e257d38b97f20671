/*
 * Salvages a stored value by recursive trial. Best offers the whole value to the reader; if that
 * is refused, it starts from an empty container and adds the parts one by one, each first reduced
 * by its own call. Each level wraps the caller's test so that a candidate is judged inside
 * everything kept so far.
 */
#include "framework/core/save/MemberSalvage.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace {

using Json = MemberSalvage::Json;

bool IsListOfObjects(const Json& value) {
    return value.is_array() && !value.empty() &&
           std::all_of(value.begin(), value.end(), [](const Json& e) { return e.is_object(); });
}

bool CanTakeApart(const Json& value, const engine::JsonReadResult& whole) {
    if (whole.error()->kind == engine::JsonReadErrorKind::DepthLimit) return false;
    return value.is_object() || IsListOfObjects(value);
}

}  // namespace

std::optional<Json> MemberSalvage::Best(const Json& stored, const Fits& fits) {
    const engine::JsonReadResult whole = fits(stored);
    if (whole) return stored;
    Json kept = stored.is_object() ? Json::object() : Json::array();
    // The empty container must fit too: for an object stored where a number belongs, {} is also
    // refused, so its parts have nowhere to go.
    if (!CanTakeApart(stored, whole) || !fits(kept)) {
        engine::Debug::LogError(whole.ErrorMessage());
        return std::nullopt;
    }
    if (stored.is_object()) {
        // Plain loop variables: clang 14 refuses a lambda that captures a structured binding.
        for (const auto& item : stored.items()) {
            const std::string& name = item.key();
            const Json& part = item.value();
            // With {"a":1,"b":"x"} and a numeric b, {"a":1} passes, then {"a":1,"b":"x"} fails, so
            // {"a":1} is returned.
            const Fits fitsHere = [&](const Json& candidate) {
                Json tried = kept;
                tried[name] = candidate;
                return fits(tried);
            };
            if (std::optional<Json> best = Best(part, fitsHere)) kept[name] = std::move(*best);
        }
        return kept;
    }
    for (const Json& element : stored) {
        const Fits fitsHere = [&](const Json& candidate) {
            // Holds one entry per earlier element, so the candidate is tried at its own index.
            Json tried = kept;
            tried.push_back(candidate);
            return fits(tried);
        };
        // An element of which nothing fits still keeps its place, with a new element's values.
        kept.push_back(Best(element, fitsHere).value_or(Json::object()));
    }
    return kept;
}
