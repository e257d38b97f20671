// The platform settings file: any bytes give settings within their rules, and no value of the
// file ever reaches the log (the identity values are the game's secrets).

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "platform/account/AccountSettings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    const fuzzing::Scratch& folders = fuzzing::Folders();
    const std::string_view bytes = fuzzing::AsText(data, size);
    std::ofstream(folders.data / platform::AccountSettings::kFileName,
                  std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::vector<std::string> lines;
    const engine::Debug::Hook quiet = engine::Debug::SetCaptureHook(
        [&](engine::LogType, std::string_view line) { lines.emplace_back(line); });
    const platform::AccountSettings settings = platform::AccountSettings::Load(folders.data);
    engine::Debug::SetCaptureHook(quiet);

    fuzzing::Require(std::isfinite(settings.loginDelaySeconds) &&
                         settings.loginDelaySeconds >= 0.0 && settings.loginDelaySeconds <= 3600.0,
                     "the login delay is from 0 to 3600 seconds");
    for (const auto& secret : {settings.clientId, settings.clientToken, settings.serverUrl}) {
        // A value of a few characters may stand in a line by chance (a key's name, a quote).
        if (!secret || secret->size() < 8) continue;
        for (const std::string& line : lines)
            fuzzing::Require(line.find(*secret) == std::string::npos,
                             "no identity value reaches the log");
    }
    return 0;
}
