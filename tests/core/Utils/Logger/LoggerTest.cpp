/*
 * Follows log calls to their two destinations, the installed printers and the platform log, and
 * checks how TryInvoke reports failing handlers through the same Log. The printers are shared by
 * the whole process, so the fixture installs a recording one before each test and clears them
 * afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Utils/ActionExtension.h"
#include "Utils/Logger/Log.h"
#include "errors/Error.h"
#include "log/Log.h"

namespace Logic::Platform::Logger {
namespace {

// Turns each call into one line of text. The views are copied into strings, since they need not
// stay valid after the call.
class RecordingPrinter final : public ILogPrinter {
public:
    void Info(std::string_view module, std::string_view message) override {
        Lines.push_back("info[" + std::string(module) + "] " + std::string(message));
    }
    void Error(const std::exception& exception) override { Lines.push_back("error " + std::string(exception.what())); }
    std::vector<std::string> Lines;
};

class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture keeps its own share, so the lines stay readable even after a test clears the
        // printers.
        _printer = std::make_shared<RecordingPrinter>();
        Log::InstallPrinter(_printer);
    }
    // Without this the printer would stay installed and also receive the lines of later tests.
    void TearDown() override { Log::ClearPrinters(); }

    std::shared_ptr<RecordingPrinter> _printer;
};

// Serves only as a type whose name becomes the module of a message.
struct Probe {};

TEST_F(LoggerTest, WritesToPrintersAndThePlatformLog) {
    ::Platform::ScopedLogCapture platform;
    Log::Debug("plain");
    Log::Debug<Probe>("typed");
    Log::Error("failed");
    Log::Error(std::runtime_error("thrown"));

    // Debug arrives at a printer as Info, with the type name as a separate module, empty when no
    // type is given. The platform log has the name in brackets inside the message. A plain error
    // text reaches the printer as an exception carrying that text.
    EXPECT_EQ(_printer->Lines, (std::vector<std::string>{"info[] plain",
                                                         "info[Logic::Platform::Logger::(anonymous namespace)::Probe] typed",
                                                         "error failed", "error thrown"}));
    using ::Platform::LogLevel;
    EXPECT_EQ(platform.Lines(), (std::vector<::Platform::LogLine>{
                                    {LogLevel::Debug, "plain"},
                                    {LogLevel::Debug, "[Logic::Platform::Logger::(anonymous namespace)::Probe] typed"},
                                    {LogLevel::Error, "failed"},
                                    {LogLevel::Error, "thrown"}}));
}

TEST_F(LoggerTest, SilentWithoutPrintersAndRefusesAnEmptyOne) {
    Log::ClearPrinters();
    Log::Debug("nobody listens");
    EXPECT_TRUE(_printer->Lines.empty());
    // Null is refused at installation, so a later log call never meets an empty printer.
    EXPECT_THROW(Log::InstallPrinter(nullptr), ::Platform::ArgumentNullError);
}

TEST_F(LoggerTest, TryInvokeRunsEveryHandlerAndLogsTheFailures) {
    std::vector<std::string> calls;
    // The failing and the empty handler stand before C, so C runs only if neither ends the loop.
    const std::vector<std::function<void()>> handlers{
        [&] { calls.push_back("A"); },
        [&] {
            calls.push_back("B");
            throw std::runtime_error("B failed");
        },
        nullptr,
        [&] { calls.push_back("C"); },
    };
    Logic::Utilities::ActionExtension::TryInvoke(handlers);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
    // Just the exception is logged; the empty handler is skipped without a line.
    EXPECT_EQ(_printer->Lines, (std::vector<std::string>{"error B failed"}));

    // The forms with arguments do not catch.
    std::function<void(int)> throwing = [](int) { throw std::runtime_error("x"); };
    EXPECT_THROW(Logic::Utilities::ActionExtension::TryInvoke(throwing, 1), std::runtime_error);
    Logic::Utilities::ActionExtension::TryInvoke(std::function<void(int, int)>{}, 1, 2);  // empty: nothing
}

}  // namespace
}  // namespace Logic::Platform::Logger
