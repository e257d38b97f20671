// The sound bank: any text gives a bank whose every event keeps the bank's rules (a clip, a
// volume from 0 to 1, a fade-out of at least 0), and the events it lists are the ones it finds.

#include <cmath>

#include "platform/audio/SoundBank.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    const platform::SoundBank bank =
        platform::SoundBank::Parse(std::string(fuzzing::AsText(data, size)), "fuzz");
    for (const std::string& path : bank.Paths()) {
        const platform::SoundBankEvent* event = bank.Find(path);
        fuzzing::Require(event != nullptr, "every listed event is found");
        fuzzing::Require(!event->clip.empty(), "every event has a clip");
        fuzzing::Require(event->volume >= 0.0f && event->volume <= 1.0f,
                         "every volume is from 0 to 1");
        fuzzing::Require(std::isfinite(event->fadeOut) && event->fadeOut >= 0.0f,
                         "every fade-out is at least 0");
    }
    return 0;
}
