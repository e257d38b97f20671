// The installed account and play-time services, and the identifier mask for log lines.

#include <memory>

#include "platform/account/AccountService.h"
#include "platform/account/AntiAddiction.h"
#include "platform/account/LocalAccountService.h"
#include "platform/account/LocalAntiAddiction.h"

namespace platform {
namespace {

// An empty pointer is what triggers creation, so the default is made again on the first use after
// Install(nullptr).
template <typename Service, typename Local>
Service& CurrentOf(std::unique_ptr<Service>& installed) {
    if (!installed) installed = std::make_unique<Local>();
    return *installed;
}

// A function-local static is built on the first call, so this also works when called during
// another file's static initialisation.
std::unique_ptr<AccountService>& InstalledAccount() {
    static std::unique_ptr<AccountService> installed;
    return installed;
}

std::unique_ptr<AntiAddiction>& InstalledAntiAddiction() {
    static std::unique_ptr<AntiAddiction> installed;
    return installed;
}

}  // namespace

AccountService& AccountService::Current() {
    return CurrentOf<AccountService, LocalAccountService>(InstalledAccount());
}

void AccountService::Install(std::unique_ptr<AccountService> service) {
    // The assignment destroys the service installed before, so a reference obtained from Current
    // must not be kept across an Install.
    InstalledAccount() = std::move(service);
}

AntiAddiction& AntiAddiction::Current() {
    return CurrentOf<AntiAddiction, LocalAntiAddiction>(InstalledAntiAddiction());
}

void AntiAddiction::Install(std::unique_ptr<AntiAddiction> service) {
    InstalledAntiAddiction() = std::move(service);
}

std::string MaskIdentifier(const std::string& identifier) {
    // Showing both ends of "abcd" would reveal all of it, while "abcde" becomes "ab***de".
    if (identifier.size() <= 4) return "***";
    return identifier.substr(0, 2) + "***" + identifier.substr(identifier.size() - 2);
}

}  // namespace platform
