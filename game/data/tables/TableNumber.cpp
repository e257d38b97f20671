#include "game/data/tables/TableNumber.h"

#include <climits>
#include <cmath>
#include <string>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/text/TextFormat.h"

int TableNumber::TruncToInt(float value, std::string_view what) {
    const double whole = std::trunc(static_cast<double>(value));
    if (whole >= static_cast<double>(INT_MIN) && whole <= static_cast<double>(INT_MAX)) {
        return engine::Mathf::TruncToInt(value);
    }
    // Saturated as Mathf::TruncToInt would, but with the one line naming the content value
    // instead of Mathf's own.
    const int result = std::isnan(value) ? 0 : (value > 0.0f ? INT_MAX : INT_MIN);
    engine::Debug::LogError(engine::TextFormat::Format(
        "{0}: {1} has no whole number in int's range; {2} is used", what, value, result));
    return result;
}
