/*
 * Appends a line of text to one process-wide list whenever a Turret wakes or is enabled, so tests
 * can check which calls came and in what order; entries stay until somebody clears them.
 */
#include "tests/engine/assets/TemplateTestTypes.h"

CF_REFLECT(template_tests::Turret);
CF_REFLECT(template_tests::Marker);
CF_REFLECT(template_tests::Tuning);

namespace template_tests {

std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

void Turret::Awake() {
    positionAtAwake = transform()->position();
    // The speed is cut to a whole number, so 4.0 is written as "speed 4", and an empty barrel
    // reference as "barrel none".
    Events().push_back("Awake " + gameObject()->name() + " speed " +
                       std::to_string(static_cast<int>(speed)) + " barrel " +
                       (barrel ? barrel->name() : std::string("none")));
}

void Turret::OnEnable() {
    Events().push_back("OnEnable " + gameObject()->name());
}

}  // namespace template_tests
