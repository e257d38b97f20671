// The maker's pages: their addresses from the settings file and the environment, bad settings,
// and the request that only reaches the log.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/account/AccountSettings.h"
#include "platform/web/WebPages.h"
#include "tests/engine/assets/ResourceFolder.h"

namespace {

using platform::WebPage;
using platform::WebPageSettings;

class WebPagesTest : public assets_testing::ResourceFolder {
protected:
    void TearDown() override {
        // The installed client is shared by the whole process. Resetting it here, and not at the
        // end of a test body, also covers a test that an ASSERT ends early.
        platform::WebPages::Install(nullptr);
        assets_testing::ResourceFolder::TearDown();
    }
};

TEST_F(WebPagesTest, TheAddressesComeFromTheFileAndTheEnvironmentWins) {
    // The addresses share the account settings file, so a key that belongs to something else, such
    // as "ClientId", must pass without an error.
    Write(data_, platform::AccountSettings::kFileName,
          R"({"TermsURL": "https://example.org/terms", "PrivacyURL": "file-privacy",
              "ClientId": "not ours"})");
    // Set just for the load and removed right after it, since the environment is shared with later
    // tests. The file's "file-privacy" loses to it, while the terms address still comes from the
    // file.
    setenv("CHARGEFORGE_PRIVACY_URL", "https://example.org/privacy", 1);
    const WebPageSettings settings = WebPageSettings::Load(data_);
    unsetenv("CHARGEFORGE_PRIVACY_URL");
    EXPECT_EQ(settings.termsUrl, "https://example.org/terms");
    EXPECT_EQ(settings.privacyUrl, "https://example.org/privacy");
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(WebPagesTest, BadSettingsAreOneLineEachAndLeaveTheAddressEmpty) {
    const std::string file = (data_ / platform::AccountSettings::kFileName).string();
    // A value of the wrong type costs only its own address; the other key is still read.
    Write(data_, platform::AccountSettings::kFileName, R"({"TermsURL": 7, "PrivacyURL": "p"})");
    WebPageSettings settings = WebPageSettings::Load(data_);
    EXPECT_EQ(settings.termsUrl, "");
    EXPECT_EQ(settings.privacyUrl, "p");
    // Valid JSON but not an object: nothing is read, and the "p" of the earlier load does not
    // linger.
    Write(data_, platform::AccountSettings::kFileName, "[1, 2]");
    settings = WebPageSettings::Load(data_);
    EXPECT_EQ(settings.privacyUrl, "");
    // The capture spans both loads, so it holds one line from each.
    EXPECT_EQ(log_.errors(), (std::vector<std::string>{
                                 "WebPageSettings: \"" + file + "\": \"TermsURL\" must be a text",
                                 "WebPageSettings: \"" + file + "\" is not a JSON object"}));
}

TEST_F(WebPagesTest, ARequestOnlyReachesTheLogWithItsAddressOrItsMissingSetting) {
    Write(data_, platform::AccountSettings::kFileName, R"({"TermsURL": "https://example.org/t"})");
    platform::WebPages::Current().Open(WebPage::TermsOfService);
    platform::WebPages::Current().Open(WebPage::PrivacyPolicy);
    const std::vector<std::string> lines = log_.messages();
    // Other messages may come first, so only the last two are compared. Without this check, size()
    // - 2 on a shorter list would wrap around to a huge index.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2],
              "Web page: terms of service asked (https://example.org/t); no browser is opened");
    EXPECT_EQ(lines.back(),
              "Web page: privacy policy asked, but no address is set (\"PrivacyURL\")");

    auto recording = std::make_unique<platform::RecordingWebPages>();
    // Install takes ownership; the plain pointer stays usable because the recorder is not
    // uninstalled until TearDown.
    platform::RecordingWebPages* pages = recording.get();
    platform::WebPages::Install(std::move(recording));
    platform::WebPages::Current().Open(WebPage::PrivacyPolicy);
    platform::WebPages::Current().Open(WebPage::TermsOfService);
    // The journal keeps the order of the calls, here privacy before terms.
    EXPECT_EQ(pages->journal(), (std::vector<std::string>{"privacy", "terms"}));
}

}  // namespace
