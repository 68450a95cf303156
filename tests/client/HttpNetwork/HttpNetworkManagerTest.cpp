/*
 * Drives the backend client over a fake transport and checks the requests it sends, how answers
 * become data or error codes, and how saves are queued, refused and drained. A call hands its
 * request to the transport, the test scripts an answer, and the request object completes only when
 * the HTTP client is polled, directly, by a frame or inside Dispose. The fixture counts network
 * error events alongside, so a test can tell a transport failure from an error the backend
 * reported.
 */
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
#include "support/FakeBackend.h"
#include "time/ManualMonotonicClock.h"

namespace HttpNetwork {
namespace {

using Platform::Net::FakeHttpTransport;

// Adds nothing to Component; it gives the routine test a component to start its routine on.
class Host final : public Platform::Engine::Component {};

class HttpNetworkManagerTest : public ::testing::Test {
protected:
    // The subscription is declared after the backend, so it is destroyed first, while the manager
    // it listens to still exists.
    HttpNetworkManagerTest() {
        subscription = backend.manager->NetworkError().Subscribe([this] { ++networkErrors; });
    }

    // The newest request not yet answered. At least one must be open, since back() on an empty
    // list is undefined, and the reference should be read at once because sending or answering
    // changes the list.
    const Platform::Net::HttpRequest& LastSent() const { return backend.transport->Open().back().Request; }

    Support::FakeBackend backend;
    Platform::Rx::Subscription subscription;
    int networkErrors = 0;
};

// Nothing is answered here, so the requests stay open and LastSent moves on to the newest after
// each call.
TEST_F(HttpNetworkManagerTest, PostsEachMethodWithItsBodyAndHeaders) {
    backend.manager->Auth({"dev-1", std::nullopt, std::nullopt, std::nullopt});
    EXPECT_EQ(LastSent().Url, "http://backend/auth");
    // Ids that are not set are written as null, not left out.
    EXPECT_EQ(LastSent().Body, R"({"device_id":"dev-1","gpgs_id":null,"gc_id":null,"fb_id":null})");
    const std::vector<std::pair<std::string, std::string>> headers = {{"Content-Type", "text/json"}, {"Encoding", "UTF-8"}};
    EXPECT_EQ(LastSent().Headers, headers);

    // The fourth id is set to "fb" on purpose: the expected body has no fb_id, unlike the body of
    // Auth.
    backend.manager->Resolve({"dev-1", "g-7", std::nullopt, "fb"}, "server");
    EXPECT_EQ(LastSent().Url, "http://backend/resolve");
    EXPECT_EQ(LastSent().Body, R"({"resolution":"server","device_id":"dev-1","gpgs_id":"g-7","gc_id":null})");

    backend.manager->Test();
    EXPECT_EQ(LastSent().Url, "http://backend/test");
    EXPECT_EQ(LastSent().Body, "{}");

    // The state is JSON text carried as a string inside the JSON body, so its quotes and
    // backslashes are escaped a second time. Parsing the body must give back the exact text, and
    // parsing that text must give back the name.
    const std::string state = R"({"Common":{"Name":"a \"quoted\" \\ name"},"MainWorld":{}})";
    backend.manager->Save({state, R"({"Rank":3})"});
    EXPECT_EQ(LastSent().Url, "http://backend/save");
    auto outer = Platform::Json::Parse(LastSent().Body);
    ASSERT_TRUE(outer["state"].is_string());
    EXPECT_EQ(outer["state"].get<std::string>(), state);
    EXPECT_EQ(Platform::Json::Parse(outer["state"].get<std::string>())["Common"]["Name"], "a \"quoted\" \\ name");
    EXPECT_EQ(outer["small_state"], R"({"Rank":3})");
    // The one save goes out at once beside the three other calls, because no earlier save is in
    // flight.
    EXPECT_EQ(backend.transport->Started, 4);
}

TEST_F(HttpNetworkManagerTest, TheDebugResetSendsNulls) {
    backend.manager->Save({std::nullopt, std::nullopt});
    EXPECT_EQ(LastSent().Body, R"({"state":null,"small_state":null})");
}

// The base address and "/save" are joined as they are, so "base/" gives "base//save". The
// fixture's error counter stays subscribed to the manager replaced here.
TEST_F(HttpNetworkManagerTest, ABaseAddressEndingInASlashKeepsTheDoubleSlash) {
    backend.manager = std::make_shared<HttpNetworkManager>("base/", backend.http);
    backend.manager->Save({"{}", "{}"});
    EXPECT_EQ(LastSent().Url, "base//save");
}

// An answer is judged in steps: the transport and status first, then whether the body can be read,
// then the error the body reports.
TEST_F(HttpNetworkManagerTest, CompletesFromTheAnswer) {
    struct Case {
        const char* Name;
        long Status;
        std::string Body;
        std::string TransportError;
        // True whenever the body could be read, even if it reports an error, so data and an error
        // code can be present together.
        bool HasData;
        std::optional<ErrorCode> Error;
    };
    // The rows with status 200 and an unusable body give BrokenData, while 500 and a missing
    // connection give BadRequest and 413 gives ServerError. Code 77 has no name in the enum and
    // must come through as its number.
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
        {"too large for the backend", 413, "", "", false, ErrorCode::ServerError},
        {"no connection", 0, "", "Couldn't connect to server", false, ErrorCode::BadRequest},
    };
    // One manager serves the whole table, so the event counter is set back to 0 for each row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        networkErrors = 0;
        auto request = backend.manager->Auth({"dev", std::nullopt, std::nullopt, std::nullopt});
        bool waitingAtEvent = false;
        // The handler runs inside Poll and notes whether the request was still waiting at that
        // moment. It refers to locals of this row, so the probe has to end with the row, as it
        // does by being declared last.
        auto probe = backend.manager->NetworkError().Subscribe([&] { waitingAtEvent = request->KeepWaiting(); });
        backend.transport->Answer(Platform::Net::HttpResponse{c.Status, c.Body, c.TransportError});
        EXPECT_TRUE(request->KeepWaiting());  // nothing completes before the poll
        backend.http->Poll();
        EXPECT_FALSE(request->KeepWaiting());
        EXPECT_EQ(request->Data().has_value(), c.HasData);
        EXPECT_EQ(request->Error(), c.Error);
        // Only BadRequest goes with an event: the 500 row expects one event and a request still
        // waiting when it fires, the 413 row expects none.
        const bool transportFailure = c.Error == ErrorCode::BadRequest;
        EXPECT_EQ(networkErrors, transportFailure ? 1 : 0);
        EXPECT_EQ(waitingAtEvent, transportFailure);  // the event comes before BadRequest
    }
}

TEST_F(HttpNetworkManagerTest, ReadsTheSignInAnswer) {
    auto request = backend.manager->Auth({"dev", "g", std::nullopt, std::nullopt});
    // The state arrives as an escaped string and loses one level of escaping, so the text
    // {\"a\":1} on the wire is read as {"a":1}.
    backend.transport->Answer(200, R"({"error":false,"error_code":0,"state":"{\"a\":1}","conflict":{"a":"x","b":null},"role":"player","user_id":"u-1"})");
    backend.http->Poll();
    // Has to be an ASSERT, because the lines below dereference the data.
    ASSERT_TRUE(request->Data());
    EXPECT_FALSE(request->Error());
    EXPECT_EQ(request->Data()->State, R"({"a":1})");
    EXPECT_EQ(request->Data()->UserId, "u-1");
    EXPECT_EQ(request->Data()->Conflict->SmallStateA, "x");
}

// A refused request is not completed inside the call that made it; the caller gets a waiting
// object that fails on the next poll.
TEST_F(HttpNetworkManagerTest, AfterStopRequestsAreRefusedOnTheNextPollWithoutAnEvent) {
    auto sent = backend.manager->Auth({"dev", std::nullopt, std::nullopt, std::nullopt});
    backend.manager->Stop();
    EXPECT_FALSE(backend.manager->IsRunning());
    auto save = backend.manager->Save({"{}", "{}"});
    auto test = backend.manager->Test();
    EXPECT_EQ(backend.transport->Started, 1);  // nothing more is sent
    EXPECT_TRUE(save->KeepWaiting());
    backend.transport->Answer(200, R"({"error":false})");
    backend.http->Poll();
    EXPECT_EQ(save->Error(), ErrorCode::BadRequest);
    EXPECT_EQ(test->Error(), ErrorCode::BadRequest);
    EXPECT_FALSE(sent->Error());  // the one already sent still completes
    EXPECT_TRUE(sent->Data());
    EXPECT_EQ(networkErrors, 0);
}

// Save 1 is in flight, save 2 waits, and save 3 takes the place of save 2, so the state with n 2
// is never sent. The caller of save 2 still gets an outcome, that of save 3.
TEST_F(HttpNetworkManagerTest, SavesGoOutOneAtATimeAndTheNewestWaitingOneWins) {
    auto first = backend.manager->Save({R"({"n":1})", "{}"});
    auto second = backend.manager->Save({R"({"n":2})", "{}"});
    auto third = backend.manager->Save({R"({"n":3})", "{}"});
    backend.manager->Test();  // other calls do not wait
    // The two open requests are save 1 and Test.
    ASSERT_EQ(backend.transport->Open().size(), 2u);
    EXPECT_EQ(backend.transport->Open()[0].Request.Body, R"({"state":"{\"n\":1}","small_state":"{}"})");

    // Answered by id, since Test is open as well and must stay so.
    backend.transport->Answer(200, R"({"error":false})", backend.transport->Open()[0].Id);
    backend.http->Poll();
    EXPECT_FALSE(first->KeepWaiting());
    EXPECT_TRUE(second->KeepWaiting());
    // Save 1, Test and save 3 have been started. Save 3 went out during the poll that completed
    // save 1.
    EXPECT_EQ(backend.transport->Started, 3);
    EXPECT_EQ(LastSent().Body, R"({"state":"{\"n\":3}","small_state":"{}"})");

    backend.transport->Answer(200, R"({"error":true,"error_code":1})", backend.transport->Open().back().Id);
    backend.http->Poll();
    EXPECT_EQ(second->Error(), ErrorCode::NotAuthenticated);  // the outcome of the save that replaced it
    EXPECT_EQ(third->Error(), ErrorCode::NotAuthenticated);
    EXPECT_TRUE(second->Data());
    EXPECT_EQ(backend.transport->Started, 3);
}

TEST_F(HttpNetworkManagerTest, AFailedSaveWithTheUsualStopRefusesTheWaitingOneWithOneEvent) {
    // The handler runs before the failed save completes, so the manager has stopped by the time
    // the waiting save could be sent. That save is refused on the second poll, and a refusal
    // raises no event.
    auto stopOnError = backend.manager->NetworkError().Subscribe([this] { backend.manager->Stop(); });
    auto first = backend.manager->Save({"{}", "{}"});
    auto waiting = backend.manager->Save({"{}", "{}"});
    backend.transport->Fail("Couldn't connect to server");
    backend.http->Poll();
    EXPECT_EQ(first->Error(), ErrorCode::BadRequest);
    backend.http->Poll();
    EXPECT_EQ(waiting->Error(), ErrorCode::BadRequest);
    EXPECT_EQ(networkErrors, 1);
    EXPECT_EQ(backend.transport->Started, 1);
}

TEST_F(HttpNetworkManagerTest, DisposeDeliversTheSavesOnTheWireAndTheWaitingOne) {
    auto first = backend.manager->Save({R"({"n":1})", "{}"});
    auto last = backend.manager->Save({R"({"n":2})", "{}"});
    // Runs while Dispose waits for answers. The first save is answered in one wait, which lets the
    // second go out and be answered in a later one. The clock is moved by hand, so time passes
    // during Dispose only through this step.
    backend.transport->OnWait = [this](std::chrono::milliseconds) {
        if (!backend.transport->Open().empty()) backend.transport->Answer(200, R"({"error":false})");
        backend.clock->Advance(Platform::TimeSpan::FromMilliseconds(10));
    };
    backend.manager->Dispose();
    EXPECT_EQ(backend.manager->NetworkError().HandlerCount(), 0u);
    EXPECT_EQ(backend.transport->Started, 2);
    EXPECT_FALSE(first->KeepWaiting());
    EXPECT_FALSE(last->KeepWaiting());
    // No error means the waiting save was really delivered; a refused one would carry BadRequest.
    EXPECT_FALSE(last->Error());

    // After Dispose a save is still accepted as a call but behaves as after Stop: nothing is sent
    // and it fails on the next poll.
    auto late = backend.manager->Save({"{}", "{}"});
    backend.http->Poll();
    EXPECT_EQ(late->Error(), ErrorCode::BadRequest);
    EXPECT_EQ(backend.transport->Started, 2);
}

TEST_F(HttpNetworkManagerTest, ARoutineWaitsForTheRequest) {
    Platform::Engine::HeadlessApplication app;
    // Frames do the polling here, so the test has no Poll call of its own.
    backend.http->PollEachFrame(app);
    auto& host = Platform::Engine::GameObject::Create("Host").AddComponent<Host>();
    std::optional<std::string> userId;
    auto request = backend.manager->Auth({"dev", std::nullopt, std::nullopt, std::nullopt});
    host.StartRoutine([&request, &userId]() -> Platform::Engine::Routine {
        co_await *request;
        userId = request->Data()->UserId.value_or("");
    });
    app.Frame(0.016);
    EXPECT_FALSE(userId);
    backend.transport->Answer(200, R"({"error":false,"user_id":"u-9"})");
    // One frame is enough both to deliver the answer and to resume the routine that awaits the
    // request.
    app.Frame(0.016);
    EXPECT_EQ(userId, "u-9");
}

}  // namespace
}  // namespace HttpNetwork
