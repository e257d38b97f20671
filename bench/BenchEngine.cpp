/*
 * Sets up the global loop, clock and paths for a benchmark, and undoes the loop and folder on
 * destruction.
 */
#include "bench/BenchEngine.h"

#include <unistd.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/loop/PlayerLoop.h"

namespace bench {

BenchEngine::BenchEngine() : clock_(std::make_shared<engine::ManualClock>()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "cf-bench-XXXXXX").string();
    // mkdtemp writes the unique name into pattern itself; if it fails, the shared temp directory
    // serves instead.
    dataDir_ = mkdtemp(pattern.data()) ? std::filesystem::path(pattern)
                                       : std::filesystem::temp_directory_path();
    engine::PlayerLoop::Reset();
    engine::PlayerLoop::SetClock(clock_);
    engine::Time::SetTargetFrameRate(60);
    engine::Application::SetPaths(CF_SOURCE_ASSETS_DIR, dataDir_);
}

BenchEngine::~BenchEngine() {
    engine::PlayerLoop::Reset();
    std::error_code ignored;
    // The shared fallback directory must never be deleted. The error code keeps a failed removal
    // from throwing out of the destructor.
    if (dataDir_ != std::filesystem::temp_directory_path())
        std::filesystem::remove_all(dataDir_, ignored);
}

void BenchEngine::Frame() {
    clock_->Advance(kFrame);
    engine::PlayerLoop::RunFrame();
}

}  // namespace bench
