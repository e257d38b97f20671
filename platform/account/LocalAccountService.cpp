/*
 * Serves login, token and profile requests from one JSON file. Each request settles its result
 * inside the call, reading or writing the file there, and only the delivery to the callback is put
 * off through DelayedAnswer. Login writes the file that GetAccessToken and GetProfile read back on
 * every call, so the file, not a member, is the state they share. Init must have accepted a
 * configuration first, or these three answer with an error; Logout does not ask for it.
 */
#include "platform/account/LocalAccountService.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/FileBytes.h"
#include "engine/core/Application.h"
#include "engine/core/IdentifierSource.h"
#include "engine/log/Debug.h"
#include "platform/account/DelayedAnswer.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// Without a callback nothing is scheduled, though the caller's own work, such as a stored login,
// is already done. The closure owns both the callback and the answer and holds no reference to the
// service, so a pending answer does not depend on the service staying alive.
template <typename T>
void Answer(double seconds, AccountCallback<T> done, AccountAnswer<T> answer) {
    if (!done) return;
    DelayedAnswer::After(seconds,
                         [done = std::move(done), answer = std::move(answer)] { done(answer); });
}

// Only the error is filled in; the rest of the answer keeps its default value.
template <typename T>
AccountAnswer<T> Failure(AccountError::Kind kind, int code, std::string message) {
    AccountAnswer<T> answer;
    answer.error = {kind, code, std::move(message)};
    return answer;
}

// For failures that have no platform code to report, so the code is 0.
template <typename T>
AccountAnswer<T> Other(std::string message) {
    return Failure<T>(AccountError::Kind::Other, 0, std::move(message));
}

constexpr const char* kNotInitialised = "the account service is not initialised";
constexpr const char* kNoStoredLogin = "no stored login";

// Joins the texts of two fresh GUIDs, where the open and union identifiers are one GUID each.
std::string NewSecret() {
    std::string token = engine::IdentifierSource::NewGuid().ToString();
    return token + engine::IdentifierSource::NewGuid().ToString();
}

}  // namespace

LocalAccountService::LocalAccountService(std::filesystem::path folder,
                                         std::optional<AccountSettings> settings)
    : folder_(std::move(folder)), settings_(std::move(settings)) {}

// Loads on first need and keeps the result for the life of the object, so a settings file changed
// later is not noticed. Settings given to the constructor are never replaced.
const AccountSettings& LocalAccountService::settings() {
    if (!settings_) settings_ = AccountSettings::Load(folder_);
    return *settings_;
}

// Worked out again on each call, so with an empty folder_ the path follows persistentDataPath as
// it is at that moment.
std::filesystem::path LocalAccountService::LoginFile() const {
    const std::filesystem::path folder =
        folder_.empty() ? std::filesystem::path(engine::Application::persistentDataPath())
                        : folder_;
    return folder / kLoginFile;
}

// The latest call decides: a configuration with an empty field turns the service off again even
// after an earlier one was accepted. The values are only checked for being present and are not
// kept.
bool LocalAccountService::Init(const AccountConfig& config) {
    initialised_ =
        !config.clientId.empty() && !config.clientToken.empty() && !config.serverUrl.empty();
    if (!initialised_) {
        engine::Debug::LogError(
            "Account: ClientId, ClientToken and ServerURL must all be set (in " +
            std::string(AccountSettings::kFileName) +
            " of the data folder, or CHARGEFORGE_CLIENT_ID, CHARGEFORGE_CLIENT_TOKEN and "
            "CHARGEFORGE_SERVER_URL)");
    }
    return initialised_;
}

std::optional<LocalAccountService::StoredLogin> LocalAccountService::ReadLogin() const {
    const std::filesystem::path file = LoginFile();
    std::error_code error;
    // The error_code form does not throw; a path that cannot be examined counts as no login,
    // without an error line.
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    std::string failure;
    const auto bytes = engine::FileBytes::Read(file, failure);
    // Parsing runs with exceptions off, so malformed text gives a discarded value and an
    // unreadable file a null one. Neither is an object, so both end in the check on empty fields
    // below.
    const Json root = bytes ? Json::parse(*bytes, nullptr, false) : Json();
    // A missing key, a value that is not a string and a root that is not an object all come out as
    // an empty string, which lets one test cover every kind of damage.
    const auto text = [&root](const char* key) {
        const auto found = root.is_object() ? root.find(key) : root.end();
        return found != root.end() && found->is_string() ? found->get<std::string>()
                                                         : std::string();
    };
    StoredLogin login{text("token"), text("openid"), text("unionid")};
    // All three fields are required: a file with a token and an openid but no unionid counts as no
    // login, and the next successful Login then makes new identifiers.
    if (login.token.empty() || login.openId.empty() || login.unionId.empty()) {
        engine::Debug::LogError("Account: the stored login \"" + file.string() +
                                "\" cannot be read; nobody is logged in");
        return std::nullopt;
    }
    return login;
}

bool LocalAccountService::WriteLogin(const StoredLogin& login) const {
    const std::filesystem::path file = LoginFile();
    // Placed beside the target, so the rename stays within one folder and can replace the old file
    // in a single step.
    const std::filesystem::path temporary = file.string() + ".new";
    const Json root = {
        {"token", login.token}, {"openid", login.openId}, {"unionid", login.unionId}};
    std::error_code error;
    // The result is not tested here: if the folder is missing, the stream below fails to open and
    // that is reported.
    std::filesystem::create_directories(file.parent_path(), error);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // The token is a secret: only the player's own account may read the file.
        std::filesystem::permissions(
            temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
            std::filesystem::perm_options::replace, error);
        out << root.dump(2) << '\n';
        // Pushes buffered text out before the test, so that a write error shows in the stream
        // state. The end of the block then closes the file ahead of the rename.
        out.flush();
        if (!out) {
            engine::Debug::LogError("Account: cannot write \"" + temporary.string() + "\"");
            return false;
        }
    }
    // A successful rename clears the error code, so a failure left in it by an earlier step is not
    // mistaken for one here.
    std::filesystem::rename(temporary, file, error);
    if (error) {
        engine::Debug::LogError("Account: cannot write \"" + file.string() +
                                "\": " + error.message());
        return false;
    }
    return true;
}

void LocalAccountService::GetAccessToken(AccountCallback<AccessToken> done) {
    if (!initialised_) return Answer(0.0, std::move(done), Other<AccessToken>(kNotInitialised));
    const auto login = ReadLogin();
    Answer(0.0, std::move(done),
           login ? AccountAnswer<AccessToken>{AccessToken{login->token}, {}}
                 : Other<AccessToken>(kNoStoredLogin));
}

void LocalAccountService::Login(AccountCallback<AccessToken> done) {
    if (!initialised_) return Answer(0.0, std::move(done), Other<AccessToken>(kNotInitialised));
    const AccountSettings& chosen = settings();
    AccountAnswer<AccessToken> answer;
    // Only Success touches the stored login; the other outcomes leave an earlier one in place, and
    // GetAccessToken still finds it.
    switch (chosen.login) {
        case LoginOutcome::Cancel:
            answer = Failure<AccessToken>(AccountError::Kind::Platform, kCancelledCode,
                                          "login cancelled");
            break;
        case LoginOutcome::Fail:
            answer =
                Failure<AccessToken>(AccountError::Kind::Platform, kRefusedCode, "login refused");
            break;
        case LoginOutcome::Error:
            answer = Other<AccessToken>("the login service cannot be reached");
            break;
        case LoginOutcome::Success: {
            // An existing login keeps its two identifiers and gets only a new token. The argument
            // of value_or is evaluated either way, so two GUIDs are made even when they are not
            // used.
            StoredLogin login =
                ReadLogin().value_or(StoredLogin{{},
                                                 engine::IdentifierSource::NewGuid().ToString(),
                                                 engine::IdentifierSource::NewGuid().ToString()});
            login.token = NewSecret();
            // The token is handed out only once it is stored; otherwise the caller would hold one
            // that GetAccessToken could not return.
            answer = WriteLogin(login) ? AccountAnswer<AccessToken>{AccessToken{login.token}, {}}
                                       : Other<AccessToken>("the login cannot be stored");
            break;
        }
    }
    // The file is already written when the delay begins, so GetAccessToken sees the new token
    // before this callback runs. A Logout during the delay removes the file but does not withdraw
    // the answer.
    Answer(chosen.loginDelaySeconds, std::move(done), std::move(answer));
}

void LocalAccountService::GetProfile(AccountCallback<AccountProfile> done) {
    if (!initialised_) return Answer(0.0, std::move(done), Other<AccountProfile>(kNotInitialised));
    const auto login = ReadLogin();
    Answer(0.0, std::move(done),
           login ? AccountAnswer<AccountProfile>{AccountProfile{"Player", login->openId,
                                                                login->unionId},
                                                 {}}
                 : Other<AccountProfile>(kNoStoredLogin));
}

void LocalAccountService::Logout() {
    std::error_code error;
    // A file that is not there is no error, so logging out twice, or before any login, does no
    // harm.
    std::filesystem::remove(LoginFile(), error);
}

}  // namespace platform
