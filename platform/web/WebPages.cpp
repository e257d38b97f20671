/*
 * Handles requests for the two legal pages by logging or journalling them, and holds the one
 * service that Current hands out. The logging service loads the settings, picks the page's address
 * and words its line by whether that is empty. Settings are layered: the file is applied first,
 * then environment variables overwrite it. Both services take their wording from NamesOf.
 */
#include "platform/web/WebPages.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/assets/FileBytes.h"
#include "engine/core/Application.h"
#include "engine/log/Debug.h"
#include "platform/account/AccountSettings.h"

namespace platform {
namespace {

struct PageNames {
    const char* text;     // in the log
    const char* key;      // in the settings file
    const char* journal;  // of the recording service
};

// Any value other than TermsOfService counts as the privacy policy, here and in
// LoggedWebPages::Open, so a new page needs a case in both.
PageNames NamesOf(WebPage page) {
    return page == WebPage::TermsOfService ? PageNames{"terms of service", "TermsURL", "terms"}
                                           : PageNames{"privacy policy", "PrivacyURL", "privacy"};
}

void ApplyFile(WebPageSettings& settings, const std::filesystem::path& file) {
    std::error_code error;
    // A missing file is normal and gives no error line; the error_code overload keeps a failed
    // check from throwing.
    if (!std::filesystem::exists(file, error)) return;
    std::string failure;
    const auto bytes = engine::FileBytes::Read(file, failure);
    const std::string where = "WebPageSettings: \"" + file.string() + "\"";
    // A failed read gives a null value and malformed text a discarded one. Neither is an object,
    // so the one check below covers both.
    const nlohmann::json root =
        bytes ? nlohmann::json::parse(*bytes, nullptr, false) : nlohmann::json();
    if (!root.is_object()) {
        engine::Debug::LogError(where + " is not a JSON object");
        return;
    }
    for (auto [key, target] : {std::pair{"TermsURL", &settings.termsUrl},
                               std::pair{"PrivacyURL", &settings.privacyUrl}}) {
        const auto found = root.find(key);
        // An absent key leaves its address as it was, and a wrong type does not stop the other key
        // from being read.
        if (found == root.end()) continue;
        if (found->is_string()) {
            *target = found->get<std::string>();
        } else {
            engine::Debug::LogError(where + ": \"" + key + "\" must be a text");
        }
    }
}

// Returns the slot itself by reference, so callers can fill or replace it; the static is created
// on the first call.
std::unique_ptr<WebPages>& Installed() {
    static std::unique_ptr<WebPages> installed;
    return installed;
}

}  // namespace

WebPageSettings WebPageSettings::Load(const std::filesystem::path& folder) {
    WebPageSettings settings;
    const std::filesystem::path dataFolder =
        folder.empty() ? std::filesystem::path(engine::Application::persistentDataPath()) : folder;
    ApplyFile(settings, dataFolder / AccountSettings::kFileName);
    // A variable that is set but blank still counts, and clears the address from the file.
    if (const char* terms = std::getenv("CHARGEFORGE_TERMS_URL")) settings.termsUrl = terms;
    if (const char* privacy = std::getenv("CHARGEFORGE_PRIVACY_URL")) settings.privacyUrl = privacy;
    return settings;
}

WebPages& WebPages::Current() {
    if (!Installed()) Installed() = std::make_unique<LoggedWebPages>();
    return *Installed();
}

// The previous service is destroyed here, so a reference from Current must not be kept across this
// call.
void WebPages::Install(std::unique_ptr<WebPages> pages) {
    Installed() = std::move(pages);
}

void LoggedWebPages::Open(WebPage page) {
    const WebPageSettings settings = WebPageSettings::Load();
    const std::string& address =
        page == WebPage::TermsOfService ? settings.termsUrl : settings.privacyUrl;
    const PageNames names = NamesOf(page);
    if (address.empty()) {
        engine::Debug::Log(std::string("Web page: ") + names.text +
                           " asked, but no address is set (\"" + names.key + "\")");
    } else {
        engine::Debug::Log(std::string("Web page: ") + names.text + " asked (" + address +
                           "); no browser is opened");
    }
}

void RecordingWebPages::Open(WebPage page) {
    // Settings are not read, so the journal does not depend on the data folder or environment.
    journal_.push_back(NamesOf(page).journal);
}

}  // namespace platform
