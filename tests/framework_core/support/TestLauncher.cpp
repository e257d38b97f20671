/*
 * Holds one shared factory, empty until assigned; calling it while empty throws
 * std::bad_function_call.
 */
#include "tests/framework_core/support/TestLauncher.h"

namespace framework_test {

std::function<std::unique_ptr<GameManager>()>& TestLauncher::Factory() {
    static std::function<std::unique_ptr<GameManager>()> factory;
    return factory;
}

}  // namespace framework_test
