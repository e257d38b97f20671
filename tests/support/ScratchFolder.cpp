#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

std::filesystem::path ScratchFolder(std::string_view group) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    const auto folder = std::filesystem::path(CF_BINARY_DIR) / group / name;
    std::filesystem::remove_all(folder);
    return folder;
}

}  // namespace testing_support
