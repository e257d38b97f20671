#pragma once
// What every fuzz harness shares. A harness is one LLVMFuzzerTestOneInput that feeds its input to
// one reader and checks the reader's promises; a broken promise is one line on stderr and an
// abort, which libFuzzer (and the corpus replay) report with the input that broke it.
//
// The engine log is silenced: a fuzzer makes millions of error lines. The scratch folders (a
// resource root, a data folder and a folder outside both) are made once per process under the
// system's temporary folder and set as the application's paths.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fuzzing {

void Require(bool holds, const char* promise);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Silences the log, once per process.
void QuietLog();

struct Scratch {
    std::filesystem::path root;     // the resource root
    std::filesystem::path data;     // the persistent data folder
    std::filesystem::path outside;  // below neither; holds kSecret, which no read may return
};
inline constexpr std::string_view kSecret = "the bytes outside every root";
const Scratch& Folders();

// Writes `bytes` to `relative` below the resource root, replacing what was there.
void WriteResource(const std::filesystem::path& relative, std::string_view bytes);

}  // namespace fuzzing
