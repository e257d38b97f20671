/*
 * Swaps its own hook into the engine's log for the object's lifetime, storing lines in arrival
 * order; the two queries copy text out of that one list.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    // The hook holds `this`, so the earlier hook must be back before lines_ goes away.
    previous_ = engine::Debug::SetCaptureHook([this](engine::LogType type, std::string_view text) {
        lines_.push_back({type, std::string(text)});
    });
    engine::Debug::SetConsoleEnabled(false);
}

LogCapture::~LogCapture() {
    engine::Debug::SetCaptureHook(std::move(previous_));
    engine::Debug::SetConsoleEnabled(true);
}

std::vector<std::string> LogCapture::messages() const {
    std::vector<std::string> result;
    for (const auto& line : lines_) result.push_back(line.message);
    return result;
}

std::vector<std::string> LogCapture::errors() const {
    std::vector<std::string> result;
    for (const auto& line : lines_) {
        if (line.type == engine::LogType::Error || line.type == engine::LogType::Exception) {
            result.push_back(line.message);
        }
    }
    return result;
}

}  // namespace testing_support
