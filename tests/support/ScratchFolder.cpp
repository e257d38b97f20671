#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace testing_support {

std::filesystem::path ScratchFolder(std::string_view group) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    // A whole run of an executable beside the one-test runs of the same tests has a root of its
    // own, so that the two never share a folder.
    const char* root = std::getenv("CF_SCRATCH_ROOT");
    const auto folder = std::filesystem::path(root ? root : CF_BINARY_DIR) / group / name;
    std::filesystem::remove_all(folder);
    return folder;
}

}  // namespace testing_support
