/*
 * Tests HttpClient in two ways. With FakeHttpTransport and a manual clock, a test decides when
 * answers arrive and time passes, which pins down when callbacks run: from a poll, not from Post
 * or from the arrival of an answer. With CurlTransport, real requests go to a loopback server to
 * check headers, cookies, compression, limits and failures. FakeClient and Exchange carry out the
 * posting and collecting for these two halves.
 */
#include "net/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "net/CurlTransport.h"
#include "net/FakeHttpTransport.h"
#include "time/ManualMonotonicClock.h"

namespace Platform::Net {
namespace {

using namespace std::chrono_literals;

// Callbacks made by Post hold this object's address, so it must not be moved or copied while a
// request is open.
struct FakeClient {
    FakeClient() {
        auto owned = std::make_unique<FakeHttpTransport>();
        // Taken before the move, which leaves owned null. The client owns the transport from then
        // on, so this pointer must not be used once the client is reset.
        transport = owned.get();
        client = std::make_unique<HttpClient>(std::move(owned), clock);
    }
    // Member initializers run before the constructor body, so the clock exists when the client
    // receives it. Sharing it lets a test advance the time the client sees.
    std::shared_ptr<ManualMonotonicClock> clock = std::make_shared<ManualMonotonicClock>();
    FakeHttpTransport* transport;
    std::unique_ptr<HttpClient> client;
    std::vector<std::string> calls;

    // An answer is recorded as tag, status and body, such as a:200:A, so a test can check content
    // and order in one comparison.
    RequestId Post(std::string tag) {
        return client->Post({"http://host/" + tag, {}, {}}, [this, tag](HttpResponse answer) {
            calls.push_back(tag + ":" + std::to_string(answer.Status) + ":" + answer.Body);
        });
    }
};

TEST(HttpClientTest, CallbacksRunOnlyFromPollInTheOrderAnswersArrive) {
    FakeClient fake;
    fake.Post("a");
    const RequestId b = fake.Post("b");
    fake.Post("c");
    EXPECT_TRUE(fake.calls.empty());
    ASSERT_EQ(fake.transport->Open().size(), 3u);
    EXPECT_EQ(fake.transport->Open()[0].Request.Url, "http://host/a");

    // Answers b by its id before a; the answer without an id then goes to a, the earlier of the
    // two still open. The callbacks must follow this order, not the order of posting.
    fake.transport->Answer(200, "B", b);
    fake.transport->Answer(200, "A");
    EXPECT_TRUE(fake.calls.empty());  // answered, not yet polled
    fake.client->Poll();
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"b:200:B", "a:200:A"}));
    EXPECT_EQ(fake.client->InFlight(), 1u);
    fake.client->Poll();
    EXPECT_EQ(fake.calls.size(), 2u);  // each answer is delivered once
}

TEST(HttpClientTest, CancelledOrDestroyedNeverCallsBack) {
    FakeClient fake;
    const RequestId a = fake.Post("a");
    fake.Post("b");
    fake.transport->Answer(200, "A", a);
    fake.client->Cancel(a);  // after its answer arrived, before the poll
    fake.client->Poll();
    EXPECT_TRUE(fake.calls.empty());
    EXPECT_EQ(fake.transport->Running(), 1u);

    // A callback that cancels an exchange which ended in the same poll.
    FakeClient other;
    RequestId second = 0;
    // Captures second by reference because its id is not known until the next Post. Both answers
    // are waiting when Poll runs this callback, so the cancel must drop one that has already
    // arrived.
    other.client->Post({"http://host/first", {}, {}}, [&](HttpResponse) { other.client->Cancel(second); });
    second = other.Post("second");
    other.transport->Answer(200, "1");
    other.transport->Answer(200, "2");
    other.client->Poll();
    // The first request bypasses FakeClient::Post and records nothing, so an entry here could come
    // from the cancelled one alone.
    EXPECT_TRUE(other.calls.empty());

    // This answer has arrived but not been polled when the client is destroyed, and must be
    // dropped with it.
    fake.transport->Answer(200, "B");
    fake.client.reset();
    EXPECT_TRUE(fake.calls.empty());
}

TEST(HttpClientTest, AFailingCallbackDoesNotStopTheNextOne) {
    FakeClient fake;
    ScopedEngineLogCapture log;
    // Poll has to catch this exception and log it; if it escaped, b's callback would not run in
    // the same poll.
    fake.client->Post({"http://host/a", {}, {}}, [](HttpResponse) { throw std::runtime_error("boom"); });
    fake.Post("b");
    fake.transport->Answer(200, "A");
    fake.transport->Answer(200, "B");
    fake.client->Poll();
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"b:200:B"}));
    EXPECT_TRUE(log.Contains("boom"));
}

TEST(HttpClientTest, AnExchangeThatCannotStartFailsFromTheNextPoll) {
    FakeClient fake;
    fake.transport->RefuseStart = "no handle";
    std::optional<HttpResponse> answer;
    fake.client->Post({"http://host/a", {}, {}}, [&](HttpResponse response) { answer = std::move(response); });
    // Post must not run the callback itself, even when the start is refused, so a caller sees this
    // failure in the same way as a later one.
    EXPECT_FALSE(answer);
    fake.client->Poll();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->Failed());
    EXPECT_EQ(answer->Error, "no handle");
    EXPECT_EQ(fake.client->InFlight(), 0u);
}

TEST(HttpClientTest, DeferredActionsRunAtTheNextPoll) {
    FakeClient fake;
    int runs = 0;
    fake.client->Defer([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    fake.client->Poll();
    // The second poll shows that a deferred action is removed once it has run.
    fake.client->Poll();
    EXPECT_EQ(runs, 1);
}

TEST(HttpClientTest, PollsInThePollingPhaseOfEveryFrame) {
    Engine::HeadlessApplication app;
    FakeClient fake;
    // No Poll is called in this test; the frame below has to deliver the answer.
    fake.client->PollEachFrame(app);
    fake.Post("a");
    fake.transport->Answer(200, "A");
    app.Frame(0.016);
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"a:200:A"}));
}

TEST(HttpClientTest, DrainWaitsForAnswersUpToItsLimit) {
    FakeClient fake;
    fake.Post("a");
    fake.Post("b");
    int waits = 0;
    // The manual clock moves only here, 100 ms per wait, so thirty waits use up the 3 s limit.
    // Answering a on the second wait shows that Drain delivers answers on the way and goes on
    // waiting for b.
    fake.transport->OnWait = [&](std::chrono::milliseconds) {
        ++waits;
        if (waits == 2) fake.transport->Answer(200, "A");
        fake.clock->Advance(TimeSpan::FromMilliseconds(100));
    };
    fake.client->Drain(TimeSpan::FromSeconds(3));
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"a:200:A"}));  // b never answered
    EXPECT_EQ(fake.clock->Elapsed(), TimeSpan::FromSeconds(3));    // and the limit held
    EXPECT_EQ(fake.client->InFlight(), 1u);

    // The clock stands still this time, so Drain can return only because nothing is left in
    // flight.
    fake.transport->OnWait = [&](std::chrono::milliseconds) { fake.transport->Answer(200, "B"); };
    fake.client->Drain(TimeSpan::FromSeconds(3));
    EXPECT_EQ(fake.calls.back(), "b:200:B");
    EXPECT_EQ(fake.client->InFlight(), 0u);
}

// A cpp-httplib server on a loopback port of the system's choosing, on its own thread.
class LoopbackServer {
public:
    LoopbackServer() {
        // Binding before the thread starts makes the port known to Url as soon as the constructor
        // returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Waits up to 500 times 10 ms, about 5 s, for the server thread to begin listening.
        for (int i = 0; i < 500 && !server.is_running(); ++i) std::this_thread::sleep_for(10ms);
    }
    ~LoopbackServer() {
        // Stopping makes the listening call return, so that join can finish. A std::thread
        // destroyed without being joined would end the program.
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    int port = 0;

private:
    std::thread thread;
};

// Posts and polls until the answer arrives (at most 10 s).
HttpResponse Exchange(HttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> answer;
    client.Post(std::move(request), [&](HttpResponse response) { answer = std::move(response); });
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!answer && std::chrono::steady_clock::now() < end) {
        // Drain waits and delivers in steps of at most 50 ms, so the 10 s deadline is checked
        // between them.
        client.Drain(TimeSpan::FromMilliseconds(50));
    }
    if (!answer) ADD_FAILURE() << "no answer within 10 s";
    // After a timeout the failure is already recorded, and an empty response lets the calling test
    // carry on.
    return answer.value_or(HttpResponse{});
}

std::string Gzip(const std::string& text) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own.
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // compressBound allows for zlib's smaller wrapper; the extra 32 bytes leave room for gzip's.
    // With space for the whole result, one deflate call with Z_FINISH completes it.
    std::string out(compressBound(text.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

TEST(HttpClientTest, PostsHeadersAndBodyAndKeepsTheSessionCookie) {
    LoopbackServer loopback;
    std::vector<std::string> seen;
    loopback.server.Post("/login", [&](const httplib::Request& request, httplib::Response& response) {
        seen.push_back(request.get_header_value("Content-Type") + "|" + request.get_header_value("Encoding") + "|" + request.body);
        response.set_header("Set-Cookie", "session=abc; Path=/; HttpOnly; SameSite=Strict");
        response.set_content("{\"ok\":true}", "text/json");
    });
    loopback.server.Post("/next", [&](const httplib::Request& request, httplib::Response& response) {
        seen.push_back(request.get_header_value("Cookie"));
        response.set_content("second", "text/plain");
    });
    // Both requests must use this one client, since the cookie set by the first answer is expected
    // in the second request, without its attributes.
    HttpClient client(std::make_unique<CurlTransport>());

    HttpResponse first = Exchange(client, {loopback.Url("/login"), {{"Content-Type", "text/json"}, {"Encoding", "UTF-8"}}, "{\"a\":1}"});
    EXPECT_FALSE(first.Failed()) << first.Error;
    EXPECT_EQ(first.Status, 200);
    EXPECT_EQ(first.Body, "{\"ok\":true}");
    HttpResponse second = Exchange(client, {loopback.Url("/next"), {}, ""});
    EXPECT_EQ(second.Body, "second");
    EXPECT_EQ(seen, (std::vector<std::string>{"text/json|UTF-8|{\"a\":1}", "session=abc"}));
}

TEST(HttpClientTest, DecodesCompressedAnswers) {
    LoopbackServer loopback;
    const std::string text(100'000, 'x');
    std::string offered;
    loopback.server.Post("/zip", [&](const httplib::Request& request, httplib::Response& response) {
        // Kept to check that the client itself offers gzip, as a server would normally compress
        // only when asked.
        offered = request.get_header_value("Accept-Encoding");
        response.set_header("Content-Encoding", "gzip");
        response.set_content(Gzip(text), "application/octet-stream");
    });
    HttpClient client(std::make_unique<CurlTransport>());
    HttpResponse answer = Exchange(client, {loopback.Url("/zip"), {}, "{}"});
    EXPECT_FALSE(answer.Failed()) << answer.Error;
    EXPECT_EQ(answer.Body, text);
    EXPECT_NE(offered.find("gzip"), std::string::npos) << offered;
}

TEST(HttpClientTest, TransportFailuresAndBadStatusesFail) {
    LoopbackServer loopback;
    loopback.server.Post("/500", [](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
        response.set_content("{\"error\":true}", "text/json");
    });
    loopback.server.Post("/slow", [](const httplib::Request&, httplib::Response& response) {
        // Three times the client's 200 ms timeout, so no status arrives and the case expects 0.
        std::this_thread::sleep_for(600ms);
        response.set_content("late", "text/plain");
    });
    loopback.server.Post("/big", [](const httplib::Request&, httplib::Response& response) {
        // The length is announced ahead as 4096 bytes, four times the cap of 1024.
        response.set_content(std::string(4096, 'b'), "text/plain");
    });
    loopback.server.Post("/chunked", [](const httplib::Request&, httplib::Response& response) {
        // No length ahead: the cap is met while receiving.
        response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            const std::string chunk(512, 'c');
            // Two chunks of 512 bytes reach the cap of 1024 and the third goes past it.
            for (int i = 0; i < 8; ++i) sink.write(chunk.data(), chunk.size());
            sink.done();
            return true;
        });
    });
    loopback.server.Post("/redirect", [&](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(loopback.Url("/big"));
    });
    CurlTransportOptions options;
    options.Timeout = 200ms;
    options.MaxAnswerBytes = 1024;
    HttpClient client(std::make_unique<CurlTransport>(options));

    // Failed covers two kinds of failure: a bad status leaves Error empty, while a transport
    // failure fills it. Both can meet a good status, as with /big, where 200 arrives before the
    // size cap ends the exchange.
    struct Case {
        std::string Url;
        long Status;
        bool TransportError;
    };
    const std::vector<Case> cases = {
        {loopback.Url("/500"), 500, false},
        {loopback.Url("/slow"), 0, true},
        {loopback.Url("/big"), 200, true},
        {loopback.Url("/chunked"), 200, true},
        {loopback.Url("/redirect"), 302, false},           // not followed
        {loopback.Url("/missing"), 404, false},
        {"ftp://127.0.0.1:" + std::to_string(loopback.port) + "/", 0, true},
    };
    // One client serves all cases in turn, so a timeout or an exchange cut short must not spoil
    // the next.
    for (const auto& c : cases) {
        HttpResponse answer = Exchange(client, {c.Url, {}, "{}"});
        EXPECT_TRUE(answer.Failed()) << c.Url;
        EXPECT_EQ(answer.Status, c.Status) << c.Url;
        EXPECT_EQ(!answer.Error.empty(), c.TransportError) << c.Url << ": " << answer.Error;
    }
}

}  // namespace
}  // namespace Platform::Net
