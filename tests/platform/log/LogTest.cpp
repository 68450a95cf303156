/*
 * Checks that log lines reach a capture, with level and order kept, while it is in scope, and that
 * no printer is left behind afterwards.
 */
#include <gtest/gtest.h>

#include "log/EngineLog.h"
#include "log/Log.h"

namespace Platform {
namespace {

TEST(LogTest, SilentWithoutPrinterAndCapturedWithOne) {
    ASSERT_FALSE(Log::HasPrinter());
    Log::Debug("nobody hears this");
    {
        ScopedLogCapture capture;
        Log::Debug("a");
        Log::Warning("b");
        Log::Error("c");
        EXPECT_EQ(capture.Lines(), (std::vector<LogLine>{{LogLevel::Debug, "a"}, {LogLevel::Warning, "b"}, {LogLevel::Error, "c"}}));
    }
    EXPECT_FALSE(Log::HasPrinter());
}

TEST(EngineLogTest, CaptureSeesLinesAndExceptions) {
    ScopedEngineLogCapture capture;
    // The capture must receive lines even with console output off.
    EngineLog::SetConsoleEnabled(false);
    EngineLog::Info("[INIT] start");
    EngineLog::Exception(std::runtime_error("boom"));
    // Restored before the ASSERT below, which would leave the function on failure.
    EngineLog::SetConsoleEnabled(true);
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_TRUE(capture.Contains("[INIT] start"));
    EXPECT_EQ(capture.Lines()[1].Level, LogLevel::Error);
    EXPECT_TRUE(capture.Contains("boom"));
}

}  // namespace
}  // namespace Platform
