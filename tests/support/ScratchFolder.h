#pragma once
// A scratch folder of the running test, in the build tree so that what a failed test left
// behind can be looked at:
//
//     const std::filesystem::path folder = testing_support::ScratchFolder("save_tests");
//     // <build>/save_tests/<Suite>.<Test>, removed with all it held; not made again
//
// The root is the build folder, or $CF_SCRATCH_ROOT when it is set (the whole, shuffled runs of
// the game's test executables, which run beside the one-test runs).
//
// Each test gets its own folder (a '/' of a parameterised name becomes '_'), emptied when the
// next run of that test asks for it, so no test sees another's files. Callers make the folders
// they write into. Call it from inside a test (its set-up included).

#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

std::filesystem::path ScratchFolder(std::string_view group);
// The folder the scratch folders are made in: the build folder or $CF_SCRATCH_ROOT.
std::filesystem::path ScratchRoot();
// The bytes of `file` as text: what a test wrote or a store left there ("" when it is missing).
std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace testing_support
