#include "HttpNetwork/HttpNetworkManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "json/Json.h"
#include "net/FakeHttpTransport.h"
#include "time/ManualMonotonicClock.h"

namespace HttpNetwork {
namespace {

using Platform::Net::FakeHttpTransport;

class Host final : public Platform::Engine::Component {};

class HttpNetworkManagerTest : public ::testing::Test {
protected:
    HttpNetworkManagerTest() {
        auto owned = std::make_unique<FakeHttpTransport>();
        transport = owned.get();
        http = std::make_shared<Platform::Net::HttpClient>(std::move(owned), clock);
        manager = std::make_unique<HttpNetworkManager>("http://backend", http);
        subscription = manager->NetworkError().Subscribe([this] { ++networkErrors; });
        // Disposing waits for open requests: on the fake, waiting moves the clock on.
        transport->OnWait = [this](std::chrono::milliseconds wait) { clock->Advance(Platform::TimeSpan::FromMilliseconds(static_cast<double>(wait.count()))); };
    }

    const Platform::Net::HttpRequest& LastSent() const { return transport->Open().back().Request; }

    std::shared_ptr<Platform::ManualMonotonicClock> clock = std::make_shared<Platform::ManualMonotonicClock>();
    FakeHttpTransport* transport;
    std::shared_ptr<Platform::Net::HttpClient> http;
    std::unique_ptr<HttpNetworkManager> manager;
    Platform::Rx::Subscription subscription;
    int networkErrors = 0;
};

TEST_F(HttpNetworkManagerTest, PostsEachMethodWithItsBodyAndHeaders) {
    manager->Auth({"dev-1", std::nullopt, std::nullopt, std::nullopt});
    EXPECT_EQ(LastSent().Url, "http://backend/auth");
    EXPECT_EQ(LastSent().Body, R"({"device_id":"dev-1","gpgs_id":null,"gc_id":null,"fb_id":null})");
    const std::vector<std::pair<std::string, std::string>> headers = {{"Content-Type", "text/json"}, {"Encoding", "UTF-8"}};
    EXPECT_EQ(LastSent().Headers, headers);

    manager->Resolve({"dev-1", "g-7", std::nullopt, "fb"}, "server");
    EXPECT_EQ(LastSent().Url, "http://backend/resolve");
    EXPECT_EQ(LastSent().Body, R"({"resolution":"server","device_id":"dev-1","gpgs_id":"g-7","gc_id":null})");

    manager->Test();
    EXPECT_EQ(LastSent().Url, "http://backend/test");
    EXPECT_EQ(LastSent().Body, "{}");

    const std::string state = R"({"Common":{"Name":"a \"quoted\" \\ name"},"MainWorld":{}})";
    manager->Save({state, R"({"Rank":3})"});
    EXPECT_EQ(LastSent().Url, "http://backend/save");
    auto outer = Platform::Json::Parse(LastSent().Body);
    ASSERT_TRUE(outer["state"].is_string());
    EXPECT_EQ(outer["state"].get<std::string>(), state);
    EXPECT_EQ(Platform::Json::Parse(outer["state"].get<std::string>())["Common"]["Name"], "a \"quoted\" \\ name");
    EXPECT_EQ(outer["small_state"], R"({"Rank":3})");
    EXPECT_EQ(transport->Started, 4);
}

TEST_F(HttpNetworkManagerTest, TheDebugResetSendsNulls) {
    manager->Save({std::nullopt, std::nullopt});
    EXPECT_EQ(LastSent().Body, R"({"state":null,"small_state":null})");
}

TEST_F(HttpNetworkManagerTest, ABaseAddressEndingInASlashKeepsTheDoubleSlash) {
    manager = std::make_unique<HttpNetworkManager>("base/", http);
    manager->Save({"{}", "{}"});
    EXPECT_EQ(LastSent().Url, "base//save");
}

TEST_F(HttpNetworkManagerTest, CompletesFromTheAnswer) {
    struct Case {
        const char* Name;
        long Status;
        std::string Body;
        std::string TransportError;
        bool HasData;
        std::optional<ErrorCode> Error;
    };
    const std::vector<Case> cases = {
        {"backend error", 200, R"({"error":true,"error_code":1})", "", true, ErrorCode::NotAuthenticated},
        {"unnamed code", 200, R"({"error":true,"error_code":77})", "", true, static_cast<ErrorCode>(77)},
        {"no error", 200, R"({"error":false})", "", true, std::nullopt},
        {"empty body", 200, "", "", false, ErrorCode::BrokenData},
        {"json null", 200, "null", "", false, ErrorCode::BrokenData},
        {"not an object", 200, "[1,2]", "", false, ErrorCode::BrokenData},
        {"wrong kind", 200, R"({"error":"yes"})", "", false, ErrorCode::BrokenData},
        {"not json", 200, "<html>", "", false, ErrorCode::BrokenData},
        {"status 500", 500, R"({"error":false})", "", false, ErrorCode::BadRequest},
        {"no connection", 0, "", "Couldn't connect to server", false, ErrorCode::BadRequest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        networkErrors = 0;
        auto request = manager->Auth({"dev", std::nullopt, std::nullopt, std::nullopt});
        bool waitingAtEvent = false;
        auto probe = manager->NetworkError().Subscribe([&] { waitingAtEvent = request->KeepWaiting(); });
        transport->Answer(Platform::Net::HttpResponse{c.Status, c.Body, c.TransportError});
        EXPECT_TRUE(request->KeepWaiting());  // nothing completes before the poll
        http->Poll();
        EXPECT_FALSE(request->KeepWaiting());
        EXPECT_EQ(request->Data().has_value(), c.HasData);
        EXPECT_EQ(request->Error(), c.Error);
        const bool transportFailure = c.Error == ErrorCode::BadRequest;
        EXPECT_EQ(networkErrors, transportFailure ? 1 : 0);
        EXPECT_EQ(waitingAtEvent, transportFailure);  // the event comes before BadRequest
    }
}

TEST_F(HttpNetworkManagerTest, ReadsTheSignInAnswer) {
    auto request = manager->Auth({"dev", "g", std::nullopt, std::nullopt});
    transport->Answer(200, R"({"error":false,"error_code":0,"state":"{\"a\":1}","conflict":{"a":"x","b":null},"role":"player","user_id":"u-1"})");
    http->Poll();
    ASSERT_TRUE(request->Data());
    EXPECT_FALSE(request->Error());
    EXPECT_EQ(request->Data()->State, R"({"a":1})");
    EXPECT_EQ(request->Data()->UserId, "u-1");
    EXPECT_EQ(request->Data()->Conflict->SmallStateA, "x");
}

TEST_F(HttpNetworkManagerTest, AfterStopRequestsAreRefusedOnTheNextPollWithoutAnEvent) {
    auto sent = manager->Auth({"dev", std::nullopt, std::nullopt, std::nullopt});
    manager->Stop();
    EXPECT_FALSE(manager->IsRunning());
    auto save = manager->Save({"{}", "{}"});
    auto test = manager->Test();
    EXPECT_EQ(transport->Started, 1);  // nothing more is sent
    EXPECT_TRUE(save->KeepWaiting());
    transport->Answer(200, R"({"error":false})");
    http->Poll();
    EXPECT_EQ(save->Error(), ErrorCode::BadRequest);
    EXPECT_EQ(test->Error(), ErrorCode::BadRequest);
    EXPECT_FALSE(sent->Error());  // the one already sent still completes
    EXPECT_TRUE(sent->Data());
    EXPECT_EQ(networkErrors, 0);
}

TEST_F(HttpNetworkManagerTest, SavesGoOutOneAtATimeAndTheNewestWaitingOneWins) {
    auto first = manager->Save({R"({"n":1})", "{}"});
    auto second = manager->Save({R"({"n":2})", "{}"});
    auto third = manager->Save({R"({"n":3})", "{}"});
    manager->Test();  // other calls do not wait
    ASSERT_EQ(transport->Open().size(), 2u);
    EXPECT_EQ(transport->Open()[0].Request.Body, R"({"state":"{\"n\":1}","small_state":"{}"})");

    transport->Answer(200, R"({"error":false})", transport->Open()[0].Id);
    http->Poll();
    EXPECT_FALSE(first->KeepWaiting());
    EXPECT_TRUE(second->KeepWaiting());
    EXPECT_EQ(transport->Started, 3);
    EXPECT_EQ(LastSent().Body, R"({"state":"{\"n\":3}","small_state":"{}"})");

    transport->Answer(200, R"({"error":true,"error_code":1})", transport->Open().back().Id);
    http->Poll();
    EXPECT_EQ(second->Error(), ErrorCode::NotAuthenticated);  // the outcome of the save that replaced it
    EXPECT_EQ(third->Error(), ErrorCode::NotAuthenticated);
    EXPECT_TRUE(second->Data());
    EXPECT_EQ(transport->Started, 3);
}

TEST_F(HttpNetworkManagerTest, AFailedSaveWithTheUsualStopRefusesTheWaitingOneWithOneEvent) {
    auto stopOnError = manager->NetworkError().Subscribe([this] { manager->Stop(); });
    auto first = manager->Save({"{}", "{}"});
    auto waiting = manager->Save({"{}", "{}"});
    transport->Fail("Couldn't connect to server");
    http->Poll();
    EXPECT_EQ(first->Error(), ErrorCode::BadRequest);
    http->Poll();
    EXPECT_EQ(waiting->Error(), ErrorCode::BadRequest);
    EXPECT_EQ(networkErrors, 1);
    EXPECT_EQ(transport->Started, 1);
}

TEST_F(HttpNetworkManagerTest, DisposeDeliversTheSavesOnTheWireAndTheWaitingOne) {
    auto first = manager->Save({R"({"n":1})", "{}"});
    auto last = manager->Save({R"({"n":2})", "{}"});
    transport->OnWait = [this](std::chrono::milliseconds) {
        if (!transport->Open().empty()) transport->Answer(200, R"({"error":false})");
        clock->Advance(Platform::TimeSpan::FromMilliseconds(10));
    };
    manager->Dispose();
    EXPECT_EQ(manager->NetworkError().HandlerCount(), 0u);
    EXPECT_EQ(transport->Started, 2);
    EXPECT_FALSE(first->KeepWaiting());
    EXPECT_FALSE(last->KeepWaiting());
    EXPECT_FALSE(last->Error());

    auto late = manager->Save({"{}", "{}"});
    http->Poll();
    EXPECT_EQ(late->Error(), ErrorCode::BadRequest);
    EXPECT_EQ(transport->Started, 2);
}

TEST_F(HttpNetworkManagerTest, ARoutineWaitsForTheRequest) {
    Platform::Engine::HeadlessApplication app;
    http->PollEachFrame(app);
    auto& host = Platform::Engine::GameObject::Create("Host").AddComponent<Host>();
    std::optional<std::string> userId;
    auto request = manager->Auth({"dev", std::nullopt, std::nullopt, std::nullopt});
    host.StartRoutine([&request, &userId]() -> Platform::Engine::Routine {
        co_await *request;
        userId = request->Data()->UserId.value_or("");
    });
    app.Frame(0.016);
    EXPECT_FALSE(userId);
    transport->Answer(200, R"({"error":false,"user_id":"u-9"})");
    app.Frame(0.016);
    EXPECT_EQ(userId, "u-9");
}

}  // namespace
}  // namespace HttpNetwork
