/*
 * Checks the JSON-lines file an AnalyticsSink writes and how ServiceKeys reads its keys, both on a
 * FakeDataFolder. A fixed clock makes the written line predictable to the byte. The sink test
 * builds on its own earlier calls: what a Log does depends on how full the file is by then.
 */
#include "services/AnalyticsSink.h"

#include <gtest/gtest.h>

#include <memory>

#include "errors/Error.h"
#include "log/Log.h"
#include "services/FakeDataFolder.h"
#include "services/ServiceKeys.h"
#include "time/ManualClock.h"

namespace Platform::Services {
namespace {

struct AnalyticsSinkTest : ::testing::Test {
    std::shared_ptr<FakeDataFolder> folder = std::make_shared<FakeDataFolder>();
    std::shared_ptr<ManualClock> clock =
        std::make_shared<ManualClock>(DateTime(2026, 3, 4, 5, 6, 7, DateTimeKind::Utc));
};

TEST_F(AnalyticsSinkTest, WritesOneLinePerCallAndRotatesOnce) {
    AnalyticsSink sink(folder, "metrics", clock, 200);
    Json::Document values = Json::Document::object();
    values["revenue"] = "4.2415";
    values["count"] = 3;
    sink.Log("event", "iap_complete", values);
    const std::string first = *folder->ReadText("metrics.jsonl");
    EXPECT_EQ(first, R"({"time":"2026-03-04T05:06:07.0000000Z","kind":"event","name":"iap_complete",)"
                     R"("values":{"revenue":"4.2415","count":3}})"
                     "\n");

    sink.Log("init", "start", Json::Document());  // 2 lines fit in 200 bytes
    const std::string two = *folder->ReadText("metrics.jsonl");
    sink.Log("event", "third", values);  // would pass 200: the file is rotated
    EXPECT_EQ(folder->ReadText("metrics.jsonl.1"), two);
    const std::string third = *folder->ReadText("metrics.jsonl");
    EXPECT_NE(third.find("\"third\""), std::string::npos);
    EXPECT_EQ(third.find("iap_complete"), std::string::npos);

    // The third line is 110 bytes and this one 111: together 221, past the limit of 200, so
    // rotation replaces the older .1 file and two files remain.
    sink.Log("event", "fourth", values);  // rotated again: the oldest file is replaced
    EXPECT_EQ(folder->ReadText("metrics.jsonl.1"), third);
    EXPECT_EQ(folder->Files().size(), 2u);

    EXPECT_THROW(AnalyticsSink(folder, "../x", clock), ArgumentError);
}

TEST_F(AnalyticsSinkTest, ServiceKeysComeFromTheDataFolderAndAreNeverLogged) {
    EXPECT_EQ(ServiceKeys::Load(*folder).Get("DevKey"), "");
    folder->WriteText("service-keys.json", R"({"DevKey": "secret-1", "AppId": 7})");
    const auto keys = ServiceKeys::Load(*folder);
    EXPECT_EQ(keys.Get("DevKey"), "secret-1");
    // AppId is the number 7, and a value that is not a string reads as empty, just as a key does
    // when there is no file.
    EXPECT_EQ(keys.Get("AppId"), "");

    ScopedLogCapture log;
    // The closing brace is missing, so parsing fails. Load must then give no keys and log one
    // line, without quoting the text it could not parse.
    folder->WriteText("service-keys.json", R"({"DevKey": "secret-2")");
    EXPECT_EQ(ServiceKeys::Load(*folder).Get("DevKey"), "");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Text.find("secret"), std::string::npos);
}

}  // namespace
}  // namespace Platform::Services
