/*
 * Checks the two ways a logged message can be observed: a LogCapture, which records its level and
 * exact text, and a log file, which gets a line for each message while it is open.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/log/Debug.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Debug;
using engine::LogType;
using testing_support::LogCapture;
using testing_support::LoggedLine;

TEST(Debug, CaptureHookSeesEveryLevelWithItsExactMessage) {
    LogCapture capture;
    Debug::Log("plain");
    Debug::LogWarning("careful");
    Debug::LogError("资源读取错误!");
    Debug::LogException("thrown");
    EXPECT_EQ(capture.lines(), (std::vector<LoggedLine>{{LogType::Log, "plain"},
                                                        {LogType::Warning, "careful"},
                                                        {LogType::Error, "资源读取错误!"},
                                                        {LogType::Exception, "thrown"}}));
    // Exceptions count as errors here, warnings do not, and the order of logging is kept.
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"资源读取错误!", "thrown"}));
}

TEST(Debug, LogFileGetsOneLinePerMessage) {
    const auto path = std::filesystem::path(CF_BINARY_DIR) / "debug_test.log";
    // A file left by an earlier run must go first, because the whole content is compared below.
    std::filesystem::remove(path);
    {
        LogCapture quiet;
        ASSERT_TRUE(Debug::OpenLogFile(path));
        Debug::Log("first");
        Debug::LogError("second");
        // An empty path closes the current file, so the next message must not reach it.
        Debug::OpenLogFile({});
        Debug::Log("not written");
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // Plain messages are written bare, while errors get a prefix.
    EXPECT_EQ(text.str(), "first\nerror: second\n");
}

TEST(Debug, UnopenableLogFileIsReportedAsFailure) {
    LogCapture quiet;
    EXPECT_FALSE(Debug::OpenLogFile("/nonexistent-folder/x/y.log"));
}

}  // namespace
