/*
 * Runs a real server on a loopback port in its own thread and talks to it through raw sockets, so
 * that malformed, slow and oversized requests can be sent byte for byte. The fixture's handler
 * answers on the server's side, and the tests steer it through the atomic flags held and released.
 * Log lines are gathered under a lock, since they may come from another thread than the one that
 * checks them. The tests cover which requests are accepted, connection reuse, the header cap,
 * deadlines and an orderly stop.
 */
#include "LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "RawHttp.h"

namespace Backend {
namespace {

using namespace std::chrono_literals;
using Testing::RawConnection;
using Testing::Request;
using Testing::StatusOf;
using Clock = std::chrono::steady_clock;

// The server with short deadlines (a request within 1 s, idle connections closed after 0.5 s)
// and three paths: /echo answers the body, /hold waits until the test releases it, /throw fails.
class LoopbackHttpServerTest : public ::testing::Test {
protected:
    // The order matters: the port is bound before the thread starts, so the tests know where to
    // connect, and the constructor returns once the server reports that it runs.
    LoopbackHttpServerTest() {
        HttpLimits limits;
        limits.MaxBodyBytes = 1 << 20;
        limits.RequestDeadline = 1s;
        limits.IdleTimeout = 500ms;
        server = std::make_unique<LoopbackHttpServer>(
            limits, std::vector<std::string>{"/echo", "/hold", "/throw"},
            [this](const HttpCall& call) {
                if (call.Path == "/throw") throw std::runtime_error("database is locked");
                if (call.Path == "/hold") {
                    // Tells the test that the request has reached the handler; from here the
                    // request stays in hand until released is set.
                    held = true;
                    while (!released) std::this_thread::sleep_for(5ms);
                }
                // The bar parts body from cookies, so a test can look for "two|" and know that the
                // body ended there.
                return HttpAnswer{200, call.Body + "|" + call.Cookie, {{"Content-Type", "application/json"}}};
            },
            [this](std::string_view line) {
                std::lock_guard lock(logLock);
                log += line;
            });
        // Port 0 lets the system pick a free port, so parallel test runs do not collide.
        port = server->Bind(0);
        serving = std::thread([this] {
            server->Listen();
            // Written by the serving thread without a lock, so it may be read only after that
            // thread has been joined.
            listenEnded = Clock::now();
        });
        // Waits at most 500 times 10 ms, which is 5 s, then goes on even if the server has not
        // started.
        for (int i = 0; i < 500 && !server->IsRunning(); ++i) std::this_thread::sleep_for(10ms);
    }
    ~LoopbackHttpServerTest() override {
        // Released before the stop: a handler still waiting in /hold would otherwise loop on and
        // keep the server from finishing.
        released = true;
        server->Stop();
        // Needs a joinable thread, so a test that joins serving itself must put another thread in
        // its place.
        serving.join();
    }

    // Uses a fresh connection for one exchange and closes it on return, so no case sees what an
    // earlier one left behind.
    std::string Exchange(const std::string& text) {
        RawConnection connection(port);
        connection.Send(text);
        return connection.ReadAnswer();
    }

    std::unique_ptr<LoopbackHttpServer> server;
    std::thread serving;
    int port = 0;
    std::atomic<bool> held = false, released = false;
    Clock::time_point listenEnded;
    std::mutex logLock;
    std::string log;
};

TEST_F(LoopbackHttpServerTest, AnswersOnlyWholeLocalJsonPosts) {
    const std::string host = "127.0.0.1:" + std::to_string(port);
    // The headers passed in must bring their own line ends; the last "\r\n" added here is the
    // blank line that closes the head.
    auto head = [&](std::string requestLine, std::string headers) { return requestLine + "\r\n" + headers + "\r\n"; };
    struct Case {
        const char* Name;
        std::string Text;
        int Status;
    };
    // The cap is 1 << 20 = 1048576 bytes, so a Content-Length of 1048577 is one too many. No body
    // follows it: the refusal has to come from the header alone.
    const std::vector<Case> cases = {
        {"the game's request", Request(port, "/echo", "{}"), 200},
        {"localhost", head("POST /echo HTTP/1.1", "Host: localhost:" + std::to_string(port) + "\r\nContent-Type: text/json\r\n"), 200},
        {"json with a charset", head("POST /echo?x=1 HTTP/1.1", "Host: " + host + "\r\nContent-Type: Application/JSON; charset=utf-8\r\n"), 200},
        {"another host", head("POST /echo HTTP/1.1", "Host: brindlemoor.example:" + std::to_string(port) + "\r\nContent-Type: text/json\r\n"), 421},
        {"no port", head("POST /echo HTTP/1.1", "Host: 127.0.0.1\r\nContent-Type: text/json\r\n"), 421},
        {"no host", head("POST /echo HTTP/1.1", "Content-Type: text/json\r\n"), 421},
        {"two hosts", head("POST /echo HTTP/1.1", "Host: " + host + "\r\nHost: " + host + "\r\nContent-Type: text/json\r\n"), 400},
        {"a form", head("POST /echo HTTP/1.1", "Host: " + host + "\r\nContent-Type: application/x-www-form-urlencoded\r\n"), 415},
        {"plain text", head("POST /echo HTTP/1.1", "Host: " + host + "\r\nContent-Type: text/plain\r\n"), 415},
        {"no type", head("POST /echo HTTP/1.1", "Host: " + host + "\r\n"), 415},
        {"a get", head("GET /echo HTTP/1.1", "Host: " + host + "\r\nContent-Type: text/json\r\n"), 404},
        {"another path", head("POST /other HTTP/1.1", "Host: " + host + "\r\nContent-Type: text/json\r\n"), 404},
        {"chunked", head("POST /echo HTTP/1.1", "Host: " + host + "\r\nContent-Type: text/json\r\nTransfer-Encoding: chunked\r\n"), 411},
        {"over the body cap", head("POST /echo HTTP/1.1", "Host: " + host + "\r\nContent-Type: text/json\r\nContent-Length: 1048577\r\n"), 413},
        {"a length past 64 bits", head("POST /echo HTTP/1.1", "Host: " + host + "\r\nContent-Type: text/json\r\nContent-Length: 99999999999999999999999\r\n"), 413},
        {"two lengths", head("POST /echo HTTP/1.1", "Host: " + host + "\r\nContent-Type: text/json\r\nContent-Length: 1\r\nContent-Length: 2\r\n"), 400},
        {"a folded header", head("POST /echo HTTP/1.1", "Host: " + host + "\r\n Content-Type: text/json\r\n"), 400},
        {"no version", head("POST /echo", "Host: " + host + "\r\n"), 400},
        {"a failing handler", Request(port, "/throw", "{}"), 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string answer = Exchange(c.Text);
        EXPECT_EQ(StatusOf(answer), c.Status) << answer;
        if (c.Status != 200) {
            EXPECT_NE(answer.find("Content-Length: 0\r\n"), std::string::npos) << answer;  // no text of ours
        }
    }
    std::lock_guard lock(logLock);
    EXPECT_NE(log.find("database is locked"), std::string::npos);  // the detail is logged, not answered
}

TEST_F(LoopbackHttpServerTest, KeepsAConnectionForTheNextRequestAndAnswersAnExpectation) {
    RawConnection connection(port);
    // The two Cookie headers must reach the handler as one text joined by "; ". With an empty body
    // the answer's text starts right at the bar.
    connection.Send(Request(port, "/echo", "", "Expect: 100-continue\r\nCookie: a=1\r\nCookie: session=s\r\n"));
    // Content-Length 0: nothing to wait for, so no interim answer.
    EXPECT_NE(connection.ReadAnswer().find("\r\n\r\n|a=1; session=s"), std::string::npos);

    const std::string body = R"({"big":"body"})";
    std::string withExpectation = Request(port, "/echo", body, "Expect: 100-continue\r\n");
    // Sends the head without the body. The body is held back until the interim answer has arrived,
    // as a client that expects 100 would do.
    connection.Send(withExpectation.substr(0, withExpectation.size() - body.size()));
    EXPECT_TRUE(connection.ReadAnswer().starts_with("HTTP/1.1 100 Continue\r\n\r\n"));
    connection.Send(body);
    EXPECT_NE(connection.ReadAnswer().find(body + "|"), std::string::npos);

    // Two requests in one write get two answers, in order.
    connection.Send(Request(port, "/echo", "one") + Request(port, "/echo", "two"));
    // A read ends once the first answer is whole, and may or may not have taken in the second one
    // too. The second read is made only if that is missing, since it would otherwise wait for its
    // full time limit.
    std::string both = connection.ReadAnswer();
    if (both.find("two|") == std::string::npos) both += connection.ReadAnswer();
    EXPECT_LT(both.find("one|"), both.find("two|"));
}

TEST_F(LoopbackHttpServerTest, HeadersOverTheCapAreRefusedBeforeTheyAreBuffered) {
    RawConnection connection(port);
    connection.Send("POST /echo HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n");
    // One line is 10 + 1000 + 2 = 1012 bytes.
    const std::string line = "X-Filler: " + std::string(1000, 'f') + "\r\n";
    bool open = true;
    std::size_t sent = 0;
    // The server stops reading at 64 KiB: a client that sends on meets a closed connection
    // well before 50 MB.
    while (open && sent < std::size_t{50} << 20) {
        open = connection.Send(line);
        sent += line.size();
        // 70 lines make 70840 bytes, past the 65536 the server takes, so the loop stops here
        // unless a write failed earlier.
        if (sent == 70 * line.size()) break;
    }
    // The head was never closed by a blank line, so this status can come from the size alone.
    EXPECT_EQ(StatusOf(connection.ReadAnswer()), 431);
    EXPECT_TRUE(connection.ClosedWithin(3s));

    // A whole request with headers just under the cap is served.
    std::string filler;
    while (filler.size() + line.size() < 60 * 1024) filler += line;
    // The filler stops at 60 lines, 60720 bytes, which leaves room below 65536 for the request's
    // own headers.
    EXPECT_EQ(StatusOf(Exchange(Request(port, "/echo", "{}", filler))), 200);
}

TEST_F(LoopbackHttpServerTest, SlowClientsDoNotStarveOthersAndAreCutAtTheDeadline) {
    // 50 connections sending a byte of a request every 100 ms: each alone would take seconds.
    std::vector<RawConnection> drippers;
    // Growing the vector moves the connections; a moved-from one holds -1 and so does not close
    // the descriptor that went to its successor.
    for (int i = 0; i < 50; ++i) drippers.emplace_back(port);
    // At 100 ms a byte the 100-byte body alone would take 10 s, so the 1 s deadline comes long
    // before the request is whole.
    const std::string slow = Request(port, "/echo", std::string(100, 'x'));
    std::atomic<bool> dripping = true;
    std::thread drip([&] {
        for (std::size_t at = 0; dripping && at < slow.size(); ++at) {
            // The result is ignored on purpose of the loop: once the server has cut a connection
            // the write fails, and the others still get their byte.
            for (auto& dripper : drippers) dripper.Send(slow.substr(at, 1));
            std::this_thread::sleep_for(100ms);
        }
    });
    // Gives the slow requests a head start, so the quick ones below compete with connections that
    // are already mid-request.
    std::this_thread::sleep_for(200ms);
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        EXPECT_EQ(StatusOf(Exchange(Request(port, "/echo", "{}"))), 200);
        EXPECT_LT(Clock::now() - start, 500ms);  // 200 ms is the goal; the margin is for a loaded machine
    }
    // Every slow request is answered 408 and closed at its 1 s deadline.
    const auto cut = Clock::now();
    for (auto& dripper : drippers) {
        const std::string answer = dripper.ReadAnswer(3s);
        EXPECT_EQ(StatusOf(answer), 408) << answer;
    }
    EXPECT_LT(Clock::now() - cut, 2s);
    // Ends the drip early instead of sending the remaining bytes; the join must come before
    // drippers is destroyed, as the thread still uses it.
    dripping = false;
    drip.join();

    // An idle connection is closed after its idle time.
    RawConnection idle(port);
    const auto opened = Clock::now();
    EXPECT_TRUE(idle.ClosedWithin(3s));
    // The lower bound is 100 ms under the 500 ms timeout, because the clock is read after the
    // connection was made.
    EXPECT_GE(Clock::now() - opened, 400ms);
}

TEST_F(LoopbackHttpServerTest, StopFinishesTheRequestInHandAndEndsWithinASecond) {
    RawConnection idle(port);  // a keep-alive connection between two requests
    idle.Send(Request(port, "/echo", "{}"));
    // Reading the answer first makes sure that this connection is idle, and not in the middle of a
    // request, when the stop comes.
    EXPECT_EQ(StatusOf(idle.ReadAnswer()), 200);

    RawConnection busy(port);
    busy.Send(Request(port, "/hold", "saved"));
    // Waits up to 2.5 s for the handler to be entered; stopping earlier would not test a request
    // in hand.
    for (int i = 0; i < 500 && !held; ++i) std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(held);
    const auto stopped = Clock::now();
    server->Stop();
    // Keeps the handler waiting for 200 ms after the stop, so the answer below is finished while
    // the server is already shutting down.
    std::this_thread::sleep_for(200ms);
    released = true;
    const std::string answer = busy.ReadAnswer();
    EXPECT_EQ(StatusOf(answer), 200);
    EXPECT_NE(answer.find("saved|"), std::string::npos);
    EXPECT_TRUE(idle.ClosedWithin(1s));
    // The join makes listenEnded readable here, and leaves serving without a thread to join.
    serving.join();
    EXPECT_LT(listenEnded - stopped, 1s);
    EXPECT_FALSE(RawConnection(port).Connected());  // the port is given back
    serving = std::thread([] {});  // for the fixture's join
}

}  // namespace
}  // namespace Backend
