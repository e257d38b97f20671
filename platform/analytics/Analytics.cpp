/*
 * Holds the one installed client and fills the empty slot with the file-backed default on demand.
 */
#include "platform/analytics/Analytics.h"

#include "platform/analytics/EventFileAnalytics.h"

namespace platform {
namespace {

// A function-local static is built on first use, so initialisation order between source files does
// not matter.
std::unique_ptr<Analytics>& Installed() {
    static std::unique_ptr<Analytics> installed;
    return installed;
}

}  // namespace

Analytics& Analytics::Current() {
    auto& installed = Installed();
    if (!installed) installed = std::make_unique<EventFileAnalytics>();
    return *installed;
}

// Destroys the previous client, so references obtained from Current() before this must not be used
// again.
void Analytics::Install(std::unique_ptr<Analytics> analytics) {
    Installed() = std::move(analytics);
}

}  // namespace platform
