#pragma once
// The fight fixture (FightFixture.h) written to a scratch folder for runs of the game's
// executable (ChildProcess.h): every run starts from the same save, whatever the run before
// it saved.

#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/ChildProcess.h"

namespace bench {

class ExecutableFixture {
public:
    ExecutableFixture();

    // `chargeforge --fast --seed 1 --assets <pack> --data-dir <folder>`, then `options`, on the
    // fixture's save as written.
    ChildRun Run(const std::vector<std::string>& options, ChildOptions childOptions = {});
    // The same command line, run through bench/bare/PeakMemory.cpp: its peak resident KiB, or
    // nullopt when it failed.
    std::optional<double> PeakKiB(const std::vector<std::string>& options);
    const std::filesystem::path& folder() const { return engine_.dataDir(); }

private:
    std::vector<std::string> CommandLine(const std::vector<std::string>& options);

    BenchEngine engine_;
    std::filesystem::path pack_;
    std::filesystem::path store_;
    std::filesystem::path pristine_;
};

}  // namespace bench
