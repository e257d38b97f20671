/*
 * Holds one shared trace list, created on first use and returned by reference.
 */
#include "tests/framework_core/support/FrameworkTest.h"

namespace framework_test {

std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

}  // namespace framework_test
