#pragma once
// Reads as much of one stored save member as fits its field.
//
//   std::optional<Json> kept = MemberSalvage::Best(stored, fits);
//
// `fits` tries a candidate value for the member and says whether the reader took it (quietly:
// it must not log). When the stored value fits whole it is the answer. Otherwise, inside an
// object (a nested record or a map) every member that fits is kept and every one that does not
// is dropped, so that it keeps the value a new object gives it; inside a list of objects every
// element is kept with the parts of it that fit, so that no later element moves to another
// index. The search goes down to the smallest part that does not fit, and each dropped part
// writes one error line naming where it is. A value nested too deep, a scalar of the wrong
// kind and a list of scalars are not taken apart: they are dropped whole (nullopt).
//
// Why: one damaged number in the player's record must not cost the player's whole record (the
// guide state with it, which would start a new player on top of the loaded bag), and one damaged
// weapon must not cost the bag. The text itself is kept aside by the container as before.
//
// Cost: a failed member is read once per part tried, so salvage is quadratic in the size of the
// damaged member; it runs only on a save that did not load whole.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/reflect/JsonReader.h"

struct MemberSalvage {
    using Json = nlohmann::ordered_json;
    using Fits = std::function<engine::JsonReadResult(const Json& candidate)>;

    static std::optional<Json> Best(const Json& stored, const Fits& fits);
};
