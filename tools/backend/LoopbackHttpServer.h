#pragma once

// LoopbackHttpServer: the backend's HTTP/1.1 server on 127.0.0.1, made so that no client can
// stall it, flood it or be reached from a web page.
//
// One thread (the one in Listen) owns every socket and moves them all on with poll(): it
// accepts, reads requests and writes answers without ever blocking on a client. Only a request
// that has arrived whole is handed to the handler, on a small pool of worker threads, so a slow
// or silent client costs a buffer and a file descriptor, never a thread:
//
// - A request (headers and body) must arrive within RequestDeadline of its first byte, an idle
//   keep-alive connection is closed after IdleTimeout, an answer must leave within
//   RequestDeadline; else 408 (while reading) or the connection is closed.
// - Headers over MaxHeaderBytes in total are 431 before more is buffered; a Content-Length over
//   MaxBodyBytes is 413 before the body is read. Transfer-Encoding is 411 (Content-Length only).
// - "Host" must be 127.0.0.1:<port> or localhost:<port> (421), so that a name rebound to the
//   loopback address reaches nothing; the path must be one of Paths with method POST (404); the
//   media type of "Content-Type" must be text/json or application/json (415), which no page can
//   send without asking first (and nothing here answers that question). The paths of PagePaths
//   take GET only, without a body (400), and are the handler's to answer (a page or 404).
// - Unreadable requests are 400. Every refusal closes the connection; its remaining input is
//   read and dropped for a moment first, so that the client still reads the answer.
// - Over MaxConnections, a new connection is closed at once.
// - "Expect: 100-continue" is answered before the body is read.
// - Stop: idle and half-read connections are closed; requests in the handler finish and their
//   answers are written (for at most StopGrace), then Listen returns.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace Backend {

struct HttpCall {
    std::string Method;  // "POST", or "GET" for a path of PagePaths
    std::string Path;    // without the query, e.g. "/save"
    std::string Body;
    std::string Cookie;  // every "Cookie" header, joined with "; "
};

struct HttpAnswer {
    int Status = 200;
    std::string Body;
    std::vector<std::pair<std::string, std::string>> Headers;
};

struct HttpLimits {
    std::size_t MaxHeaderBytes = 64 * 1024;
    std::size_t MaxBodyBytes = 64 << 20;
    std::chrono::milliseconds RequestDeadline{10'000};
    std::chrono::milliseconds IdleTimeout{5'000};
    std::chrono::milliseconds StopGrace{800};
    std::size_t MaxConnections = 512;
    int Workers = 4;
};

class LoopbackHttpServer final {
public:
    // Runs on a worker thread, several at once; an exception leaving it is a 500 with no body
    // (its text goes to `log`).
    using Handler = std::function<HttpAnswer(const HttpCall&)>;
    using Log = std::function<void(std::string_view)>;

    LoopbackHttpServer(HttpLimits limits, std::vector<std::string> paths, Handler handler, Log log,
                       std::vector<std::string> pagePaths = {});
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Binds 127.0.0.1:`port` (0: a free port) and returns the port. Throws Platform::Error.
    int Bind(int port);
    // Serves until Stop, then closes the listening socket; call after Bind.
    void Listen();
    // Ends Listen (see above); callable from any thread, also before Listen, which then returns
    // at once.
    void Stop();
    bool IsRunning() const { return _running; }

private:
    struct Connection;
    struct Job {
        std::uint64_t Connection;
        HttpCall Call;
    };
    struct Done {
        std::uint64_t Connection;
        std::string Answer;
    };

    void Work();
    void Wake();

    HttpLimits _limits;
    std::vector<std::string> _paths;
    std::vector<std::string> _pagePaths;
    Handler _handler;
    Log _log;
    int _listener = -1;
    int _wake = -1;  // an eventfd: Stop and the workers ring it
    int _port = 0;
    std::atomic<bool> _stopRequested = false;
    std::atomic<bool> _running = false;

    std::mutex _queue;
    std::condition_variable _jobReady;
    std::deque<Job> _jobs;
    std::vector<Done> _done;
    bool _workersEnd = false;

    friend class LoopbackHttpServerLoop;
};

}  // namespace Backend
