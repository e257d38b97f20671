// The stored login (account.json in the data folder): any bytes are a login or none, each request
// is answered exactly once, and no token or identifier of the file reaches the log.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/log/Debug.h"
#include "engine/loop/PlayerLoop.h"
#include "platform/account/LocalAccountService.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Every JSON text of the bytes that looks like a value of some length: what the log must not hold.
std::vector<std::string> Texts(std::string_view bytes) {
    std::vector<std::string> texts;
    for (std::size_t open = bytes.find('"'); open != std::string_view::npos;) {
        const std::size_t close = bytes.find('"', open + 1);
        if (close == std::string_view::npos) break;
        if (close - open > 8) texts.emplace_back(bytes.substr(open + 1, close - open - 1));
        open = bytes.find('"', close + 1);
    }
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    const fuzzing::Scratch& folders = fuzzing::Folders();
    static const bool clock = [] {
        engine::PlayerLoop::SetClock(std::make_shared<engine::ManualClock>());
        return true;
    }();
    (void)clock;
    const std::string_view bytes = fuzzing::AsText(data, size);
    std::ofstream(folders.data / platform::LocalAccountService::kLoginFile,
                  std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    std::vector<std::string> lines;
    const engine::Debug::Hook quiet = engine::Debug::SetCaptureHook(
        [&](engine::LogType, std::string_view line) { lines.emplace_back(line); });
    platform::AccountSettings settings;
    settings.clientId = "fuzz-client";
    settings.clientToken = "fuzz-token";
    settings.serverUrl = "fuzz-url";
    platform::LocalAccountService account(folders.data, settings);
    account.Init({"fuzz-client", "fuzz-token", "fuzz-url", platform::AccountRegion::CN});
    int profiles = 0;
    int tokens = 0;
    account.GetProfile(
        [&](const platform::AccountAnswer<platform::AccountProfile>&) { ++profiles; });
    account.GetAccessToken(
        [&](const platform::AccountAnswer<platform::AccessToken>&) { ++tokens; });
    for (int frame = 0; frame < 3; ++frame) engine::PlayerLoop::RunFrame();
    engine::Debug::SetCaptureHook(quiet);
    engine::PlayerLoop::Reset();

    fuzzing::Require(profiles == 1 && tokens == 1, "each request is answered exactly once");
    for (const std::string& text : Texts(bytes)) {
        for (const std::string& line : lines)
            fuzzing::Require(line.find(text) == std::string::npos,
                             "no text of the stored login reaches the log");
    }
    return 0;
}
