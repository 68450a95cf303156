/*
 * Checks how a caught exception becomes the text of a non-fatal report, and that reporting itself
 * does not throw when writing fails. The first test reads the reports back from a fake service;
 * the second uses the real service over a folder whose writes fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "PluginsIntegration/CrashReporting/CrashReporter.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "services/CrashReportingService.h"
#include "services/FakeCrashReportingService.h"
#include "services/FakeDataFolder.h"

namespace PluginsIntegration::CrashReporting {
namespace {

using Platform::Services::FakeCrashReportingService;

TEST(CrashReporterTest, TheCauseIsWrittenAsItsClassAndMessage) {
    struct Case {
        std::exception_ptr Cause;
        std::optional<std::string> Expected;
    };
    // The class in the text is that of the thrown object, with its namespace. A thrown int has
    // neither a class name nor a message to show, so it reads "unknown exception", while a null
    // pointer means no cause at all and stays empty.
    const Case cases[] = {
        {std::make_exception_ptr(Platform::FormatError("bad text")), "Platform::FormatError: bad text"},
        {std::make_exception_ptr(std::out_of_range("index 9")), "std::out_of_range: index 9"},
        {std::make_exception_ptr(42), "unknown exception"},
        {nullptr, std::nullopt},
    };
    auto service = std::make_shared<FakeCrashReportingService>();
    CrashReporter reporter(service);
    for (const auto& c : cases) reporter.ReportNonFatal("Exception when sending RankUp to SocialProvider", c.Cause);

    // Stops the test on a wrong count, since the loop below indexes the reports by case.
    ASSERT_EQ(service->Reports().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(service->Reports()[i].Message, "Exception when sending RankUp to SocialProvider");
        EXPECT_EQ(service->Reports()[i].Cause, cases[i].Expected) << i;
    }
}

TEST(CrashReporterTest, AReportThatCannotBeWrittenDoesNotThrow) {
    auto folder = std::make_shared<Platform::Services::FakeDataFolder>();
    folder->SetFailWrites(true);
    CrashReporter reporter(std::make_shared<Platform::Services::CrashReportingService>(folder));
    // The capture must exist before the report, because the log line is the only trace the failure
    // leaves.
    Platform::ScopedEngineLogCapture log;
    EXPECT_NO_THROW(reporter.ReportNonFatal("lost", std::make_exception_ptr(Platform::Error("x"))));
    EXPECT_TRUE(log.Contains("A crash report could not be written"));
    EXPECT_THROW(CrashReporter(nullptr), Platform::ArgumentNullError);
}

}  // namespace
}  // namespace PluginsIntegration::CrashReporting
