#pragma once
// A fresh engine for one benchmark: the loop reset, a manual clock of 1/60 s frames, the
// source tree's content and a scratch data folder of its own; the loop is reset again when it
// goes. One at a time: the engine's state is global.

#include <filesystem>
#include <memory>

#include "engine/core/Clock.h"

namespace bench {

class BenchEngine {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    BenchEngine();
    ~BenchEngine();
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;

    void Frame();
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    std::shared_ptr<engine::ManualClock> clock_;
    std::filesystem::path dataDir_;
};

}  // namespace bench
