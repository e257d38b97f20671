/*
 * Takes single fields out of a parsed JSON object, checking each value's type before converting
 * it, so a wrong type becomes a logged error and not an exception. The readers share one pattern:
 * look the field up, then treat it as absent, unfit or good. A fallback answers only for an absent
 * field; an unfit value gives nullopt even when there is a fallback. IsObject belongs before the
 * others, because a lookup in a non-object finds nothing and its fields would seem absent.
 */
#include "engine/anim/AnimJsonRead.h"

#include <cmath>
#include <limits>

#include "engine/log/Debug.h"

namespace engine {

namespace {

// Owner "walk" and field "length" give: walk: "length" is missing.
void Fault(std::string_view owner, const char* field, std::string_view what) {
    Debug::LogError(std::string(owner) + ": \"" + field + "\" " + std::string(what));
}

}  // namespace

std::optional<std::string> AnimJsonRead::String(const Json& object, const char* field,
                                                std::string_view owner,
                                                std::optional<std::string> fallback) {
    const auto found = object.find(field);
    if (found == object.end()) {
        // No fallback marks the field as required.
        if (!fallback) Fault(owner, field, "is missing");
        return fallback;
    }
    if (!found->is_string()) {
        Fault(owner, field, std::string("must be a string, not ") + found->type_name());
        return std::nullopt;
    }
    return found->get<std::string>();
}

std::optional<float> AnimJsonRead::Number(const Json& object, const char* field,
                                          std::string_view owner, std::optional<float> fallback) {
    const auto found = object.find(field);
    if (found == object.end()) {
        if (!fallback) Fault(owner, field, "is missing");
        return fallback;
    }
    if (!found->is_number()) {
        Fault(owner, field, std::string("must be a number, not ") + found->type_name());
        return std::nullopt;
    }
    const float value = found->get<float>();
    // Checked after the narrowing: 1e39 is a good double but lies beyond the range of a float.
    if (!std::isfinite(value)) {
        Fault(owner, field, "must be a finite number");
        return std::nullopt;
    }
    return value;
}

std::optional<int> AnimJsonRead::Integer(const Json& object, const char* field,
                                         std::string_view owner, std::optional<int> fallback) {
    const auto found = object.find(field);
    // Logs nothing here, even when the fallback is itself nullopt.
    if (found == object.end()) return fallback;
    // The type test comes first, so get never meets a string. 3.0 fails it, being stored as a
    // float. The range is compared in 64 bits, before the cast could cut the value: 2147483648 is
    // refused.
    const bool fits = found->is_number_integer() &&
                      found->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                      found->get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        Fault(owner, field, "must be a whole number that fits in 32 bits");
        return std::nullopt;
    }
    return static_cast<int>(found->get<std::int64_t>());
}

const AnimJsonRead::Json* AnimJsonRead::OptionalArray(const Json& object, const char* field,
                                                      std::string_view owner) {
    // Static because its address is handed out. Otherwise the result points into `object` and
    // lasts only as long as that does.
    static const Json empty = Json::array();
    const auto found = object.find(field);
    if (found == object.end()) return &empty;
    if (!found->is_array()) {
        Fault(owner, field, std::string("must be an array, not ") + found->type_name());
        return nullptr;
    }
    return &*found;
}

bool AnimJsonRead::IsObject(const Json& json, std::string_view owner) {
    if (json.is_object()) return true;
    Debug::LogError(std::string(owner) + ": expected an object, not " + json.type_name());
    return false;
}

}  // namespace engine
