/*
 * Checks the JSON-lines crash reports written to a FakeDataFolder: their fields, bad text in them,
 * the rotation of a full file, and what happens when collection is off or writing fails. Log calls
 * gather breadcrumbs, and RecordNonFatal writes a line carrying them along with the user id and
 * keys set before. The last test leaves the folder aside and steps a HeadlessApplication frame by
 * frame to receive a callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/HeadlessApplication.h"
#include "json/Parse.h"
#include "log/EngineLog.h"
#include "services/CrashReportingService.h"
#include "services/FakeDataFolder.h"

namespace Platform::Services {
namespace {

// A missing file gives no lines instead of an error, so the tests assert the line count before
// they index into the result.
std::vector<Json::Document> Lines(const FakeDataFolder& folder, std::string_view name) {
    std::vector<Json::Document> lines;
    auto text = folder.ReadText(name);
    if (!text) return lines;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) lines.push_back(Json::Parse(line));
    return lines;
}

TEST(CrashReportingServiceTest, AReportIsOneJsonLineWithTheUserKeysAndTheLastFiftyBreadcrumbs) {
    auto folder = std::make_shared<FakeDataFolder>();
    CrashReportingService service(folder);
    service.SetUserId("u-42");
    service.SetCustomKey("user_id", "u-42");
    service.SetCustomKey("world", "main");
    // Ten more than are kept: steps 0 to 9 fall out and 10 to 59 remain, oldest first.
    for (int i = 0; i < 60; ++i) service.Log("step " + std::to_string(i));
    service.RecordNonFatal("Init task LoadStateTask failed", std::string("Platform::FormatError: bad state"));
    service.RecordNonFatal("No cause", std::nullopt);

    const auto lines = Lines(*folder, "crash-reports.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["Message"], "Init task LoadStateTask failed");
    EXPECT_EQ(lines[0]["Cause"], "Platform::FormatError: bad state");
    EXPECT_EQ(lines[0]["UserId"], "u-42");
    EXPECT_EQ(lines[0]["Keys"], Json::Parse(R"({"user_id":"u-42","world":"main"})"));
    ASSERT_EQ(lines[0]["Breadcrumbs"].size(), 50u);
    EXPECT_EQ(lines[0]["Breadcrumbs"].front(), "step 10");
    EXPECT_EQ(lines[0]["Breadcrumbs"].back(), "step 59");
    EXPECT_TRUE(lines[1]["Cause"].is_null());
}

TEST(CrashReportingServiceTest, TextThatIsNotUtf8IsStillWritten) {
    auto folder = std::make_shared<FakeDataFolder>();
    CrashReportingService service(folder);
    service.Log("bad \xff byte");
    // \xc3 opens a two-byte sequence that has no second byte, so it comes back as U+FFFD, bytes ef
    // bf bd. The breadcrumb and the cause are invalid too, and none of the three may cost the
    // report.
    service.RecordNonFatal("bad \xc3", std::string("\xfe"));
    const auto lines = Lines(*folder, "crash-reports.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["Message"], "bad \xef\xbf\xbd");
}

TEST(CrashReportingServiceTest, AFullFileIsRotatedOnce) {
    auto folder = std::make_shared<FakeDataFolder>();
    CrashReportingService service(folder);
    const std::string big(1'000'000, 'x');
    // Reports 0 to 3 go into the first file, which report 4 turns into .1; report 8 does the same
    // with 4 to 7, and 0 to 3 are lost.
    for (int i = 0; i < 9; ++i) service.RecordNonFatal("report " + std::to_string(i), big);

    // About 1 MB each: four fit in a file, the fifth starts a new one, the ninth rotates again.
    const auto current = Lines(*folder, "crash-reports.jsonl");
    const auto rotated = Lines(*folder, "crash-reports.jsonl.1");
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(current[0]["Message"], "report 8");
    ASSERT_EQ(rotated.size(), 4u);
    EXPECT_EQ(rotated[0]["Message"], "report 4");
    EXPECT_LE(*folder->FileSize("crash-reports.jsonl.1"), CrashReportingService::MaxFileBytes);
}

TEST(CrashReportingServiceTest, NeverThrowsAndDropsReportsWhileCollectionIsOff) {
    auto folder = std::make_shared<FakeDataFolder>();
    CrashReportingService service(folder);
    service.SetCrashCollectionEnabled(false);
    service.RecordNonFatal("dropped", std::nullopt);
    EXPECT_EQ(folder->WriteCount(), 0u);

    service.SetCrashCollectionEnabled(true);
    folder->SetFailWrites(true);
    ScopedEngineLogCapture log;
    // The folder refuses the write, yet the caller sees no exception; the failure shows in the
    // engine log instead.
    EXPECT_NO_THROW(service.RecordNonFatal("lost", std::nullopt));
    EXPECT_TRUE(log.Contains("A crash report could not be written"));
}

TEST(CrashReportingServiceTest, TheDependencyCheckAnswersAvailableInTheNextFrame) {
    Engine::HeadlessApplication app;
    CrashReportingService service(std::make_shared<FakeDataFolder>());
    std::vector<DependencyStatus> answers;
    service.CheckDependencies([&](DependencyStatus status) { answers.push_back(status); });
    // The callback must not run inside CheckDependencies itself. Two frames follow, so an answer
    // repeated in the second frame would show as an extra entry.
    EXPECT_TRUE(answers.empty());
    app.Frame(0.016);
    app.Frame(0.016);
    EXPECT_EQ(answers, std::vector<DependencyStatus>{DependencyStatus::Available});
}

}  // namespace
}  // namespace Platform::Services
