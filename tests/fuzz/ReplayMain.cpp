// Runs a harness over the files it is given (files, or folders of files), the way libFuzzer
// would run it over its corpus, so that the g++ build checks every seed without libFuzzer.
//   fuzz_replay_<harness> tests/fuzz/corpus/<harness>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using Harness = int (*)(const std::uint8_t* data, std::size_t size);

// CF_HARNESSES must already be defined here as a run of CF_HARNESS(name) entries. It is expanded
// twice, first into declarations and then into table rows, so one list keeps both in step.
#define CF_HARNESS(name) extern "C" int Fuzz##name(const std::uint8_t* data, std::size_t size);
CF_HARNESSES
#undef CF_HARNESS

namespace {

struct NamedHarness {
    const char* name;
    Harness run;
};

// #name makes the text that argv[1] is matched with, and Fuzz##name the function declared above.
#define CF_HARNESS(name) NamedHarness{#name, &Fuzz##name},
constexpr NamedHarness kHarnesses[] = {CF_HARNESSES};
#undef CF_HARNESS

// Returns 1 so that callers can add the calls up as a count; the harness's own result is not
// looked at.
int Replay(Harness harness, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    harness(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Harness harness = nullptr;
    for (const NamedHarness& named : kHarnesses) {
        if (argc > 1 && std::strcmp(argv[1], named.name) == 0) harness = named.run;
    }
    // A missing or unknown name ends here with 2, apart from the 1 of a run without inputs.
    if (!harness) {
        std::fprintf(stderr, "usage: fuzz_replay <harness> <file or folder>...\n");
        return 2;
    }
    int inputs = 0;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path given = argv[i];
        if (!std::filesystem::is_directory(given)) {
            inputs += Replay(harness, given);
            continue;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(given))
            if (entry.is_regular_file()) files.push_back(entry.path());
        // directory_iterator gives no fixed order, so sorting makes runs repeatable. Subfolders
        // are not entered.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) inputs += Replay(harness, file);
    }
    std::printf("replayed %d inputs\n", inputs);
    // An empty folder fails the run, so that replaying nothing does not pass for success.
    return inputs > 0 ? 0 : 1;
}
