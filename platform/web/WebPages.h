#pragma once
// The maker's pages that the game offers to open in the system's web browser: the terms of
// service and the privacy policy. This build opens no browser and reaches no network: the
// installed service only writes the request to the log,
//
//   "Web page: terms of service asked (https://example.org/terms); no browser is opened"
//   "Web page: privacy policy asked, but no address is set (\"PrivacyURL\")"
//
// with the address from the settings (WebPageSettings below), empty unless the player set one.
// Current() is the installed service: that logging one, made on first use, or what a test
// installed (RecordingWebPages); Install(nullptr) goes back to the logging one.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class WebPage { TermsOfService, PrivacyPolicy };

// The pages' addresses, from "platform_settings.json" in the data folder ("TermsURL",
// "PrivacyURL") or the environment (CHARGEFORGE_TERMS_URL, CHARGEFORGE_PRIVACY_URL), the
// environment winning. A file that is not a JSON object, or a value that is not a text, is one
// error line and that address stays empty.
struct WebPageSettings {
    std::string termsUrl;
    std::string privacyUrl;

    // From `folder` (the data folder when empty) and the environment.
    static WebPageSettings Load(const std::filesystem::path& folder = {});
};

class WebPages {
public:
    virtual ~WebPages() = default;
    virtual void Open(WebPage page) = 0;

    static WebPages& Current();
    static void Install(std::unique_ptr<WebPages> pages);
};

// Writes the request to the log and opens nothing; the addresses are read at every request.
class LoggedWebPages final : public WebPages {
public:
    void Open(WebPage page) override;
};

// For tests: every request journalled, "terms" or "privacy", in call order.
class RecordingWebPages final : public WebPages {
public:
    void Open(WebPage page) override;
    const std::vector<std::string>& journal() const { return journal_; }

private:
    std::vector<std::string> journal_;
};

}  // namespace platform
