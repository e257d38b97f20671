#pragma once
// Collects the engine log while it lives, and keeps the console quiet meanwhile.

#include <string>
#include <vector>

#include "engine/log/Debug.h"

namespace testing_support {

struct LoggedLine {
    engine::LogType type;
    std::string message;
    bool operator==(const LoggedLine&) const = default;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LoggedLine>& lines() const { return lines_; }
    std::vector<std::string> messages() const;
    std::vector<std::string> errors() const;  // Error and Exception lines only
    void clear() { lines_.clear(); }

private:
    std::vector<LoggedLine> lines_;
    engine::Debug::Hook previous_;
};

}  // namespace testing_support
