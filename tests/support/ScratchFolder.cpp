#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

std::filesystem::path ScratchRoot() {
    // A whole run of an executable beside the one-test runs of the same tests has a root of its
    // own, so that the two never share a file.
    const char* root = std::getenv("CF_SCRATCH_ROOT");
    if (!root) return CF_BINARY_DIR;
    std::filesystem::create_directories(root);
    return root;
}

std::filesystem::path ScratchFolder(std::string_view group) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    const auto folder = ScratchRoot() / group / name;
    std::filesystem::remove_all(folder);
    return folder;
}

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testing_support
