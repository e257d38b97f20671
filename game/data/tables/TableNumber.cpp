#include "game/data/tables/TableNumber.h"

#include <cmath>
#include <string>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/text/TextFormat.h"

int TableNumber::TruncToInt(float value, std::string_view what) {
    const int result = engine::Mathf::TruncToInt(value);
    const double whole = std::trunc(static_cast<double>(value));
    if (std::isfinite(whole) && whole == static_cast<double>(result)) return result;
    engine::Debug::LogError(engine::TextFormat::Format(
        "{0}: {1} has no whole number in int's range; {2} is used", what, value, result));
    return result;
}
