/*
 * Builds the settings in layers: the defaults, then the JSON file, then the environment, each
 * overwriting what came before. Both sources are reduced to a key and a text and go through
 * ApplyText, so they meet the same checks. A rejected value is logged and leaves the earlier
 * layer's value in place.
 */
#include "platform/account/AccountSettings.h"

#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/assets/FileBytes.h"
#include "engine/core/Application.h"
#include "engine/log/Debug.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// The offending value is deliberately not a parameter, which keeps a misplaced token out of the
// message.
void LogBad(const std::string& where, const std::string& key, const char* expected) {
    engine::Debug::LogError("AccountSettings: " + where + ": \"" + key + "\" must be " + expected);
}

// The match is exact and case-sensitive, so "Success" yields nothing.
std::optional<LoginOutcome> OutcomeNamed(const std::string& text) {
    if (text == "success") return LoginOutcome::Success;
    if (text == "cancel") return LoginOutcome::Cancel;
    if (text == "fail") return LoginOutcome::Fail;
    if (text == "error") return LoginOutcome::Error;
    return std::nullopt;
}

// The whole text has to be the number: "12abc" stops at the "a" and is refused, as are an empty
// text, a leading space and a number out of range.
template <typename Number>
std::optional<Number> NumberIn(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// One setting from a text (the environment's, or the file's for text values).
void ApplyText(AccountSettings& settings, const std::string& key, const std::string& text,
               const std::string& where) {
    // Identity texts are taken as they are, even when empty. A key that matches no branch is
    // ignored without a log line.
    if (key == "ClientId") {
        settings.clientId = text;
    } else if (key == "ClientToken") {
        settings.clientToken = text;
    } else if (key == "ServerURL") {
        settings.serverUrl = text;
    } else if (key == "Login") {
        if (auto outcome = OutcomeNamed(text)) {
            settings.login = *outcome;
        } else {
            LogBad(where, key, "success, cancel, fail or error");
        }
    } else if (key == "LoginDelay") {
        const auto seconds = NumberIn<double>(text);
        // The bounds also refuse "nan", which parses as a double but fails both comparisons.
        if (seconds && *seconds >= 0.0 && *seconds <= 3600.0) {
            settings.loginDelaySeconds = *seconds;
        } else {
            LogBad(where, key, "seconds from 0 to 3600");
        }
    } else if (key == "PlayCheck") {
        if (auto code = NumberIn<int>(text)) {
            settings.playCheckCode = *code;
        } else {
            LogBad(where, key, "a whole number");
        }
    }
}

void ApplyFile(AccountSettings& settings, const std::filesystem::path& file) {
    std::error_code error;
    // A missing file is normal and gives no error line; the error_code overload keeps a failed
    // check from throwing.
    if (!std::filesystem::exists(file, error)) return;
    std::string failure;
    const auto bytes = engine::FileBytes::Read(file, failure);
    const std::string where = "\"" + file.string() + "\"";
    // The false turns parse exceptions off: malformed text gives a discarded value, which is not
    // an object, so it ends in the same error as an unreadable file.
    const Json root = bytes ? Json::parse(*bytes, nullptr, false) : Json();
    if (!root.is_object()) {
        engine::Debug::LogError("AccountSettings: " + where + " is not a JSON object");
        return;
    }
    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
            ApplyText(settings, key, value.get<std::string>(), where);
        } else if (value.is_number() && (key == "LoginDelay" || key == "PlayCheck")) {
            // Numbers are turned back into text to share the checks: 1.5 becomes "1.5" and passes
            // for LoginDelay, while 500.0 becomes "500.0" and is refused for PlayCheck, because
            // the integer parse stops at the dot.
            ApplyText(settings, key, value.dump(), where);
        } else {
            // Reached by a number under another key and by booleans, nulls, arrays and objects
            // under any key; the loop then goes on to the next entry.
            LogBad(where, key, "a text");
        }
    }
}

}  // namespace

AccountSettings AccountSettings::Load(const std::filesystem::path& folder) {
    AccountSettings settings;
    const std::filesystem::path dataFolder =
        folder.empty() ? std::filesystem::path(engine::Application::persistentDataPath()) : folder;
    ApplyFile(settings, dataFolder / kFileName);
    static constexpr std::pair<const char*, const char*> kEnvironment[] = {
        {"CHARGEFORGE_CLIENT_ID", "ClientId"},     {"CHARGEFORGE_CLIENT_TOKEN", "ClientToken"},
        {"CHARGEFORGE_SERVER_URL", "ServerURL"},   {"CHARGEFORGE_LOGIN", "Login"},
        {"CHARGEFORGE_LOGIN_DELAY", "LoginDelay"}, {"CHARGEFORGE_PLAY_CHECK", "PlayCheck"}};
    for (const auto& [variable, key] : kEnvironment) {
        // An unset variable is skipped, but one set to an empty text still counts: it replaces the
        // file's ClientId with an empty one.
        if (const char* text = std::getenv(variable)) {
            ApplyText(settings, key, text, std::string("environment ") + variable);
        }
    }
    return settings;
}

}  // namespace platform
