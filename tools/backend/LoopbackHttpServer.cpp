#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <exception>
#include <optional>
#include <unordered_map>

#include "errors/Error.h"

namespace Backend {

namespace {

using Clock = std::chrono::steady_clock;

// The size of the stack buffer in Read, and so the most that one recv can take.
constexpr std::size_t ReadChunk = 64 * 1024;

// A status without a line here goes out with the text of 500, so a handler that uses a new status
// needs one.
const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 408: return "Request Timeout";
        case 411: return "Length Required";
        case 413: return "Content Too Large";
        case 415: return "Unsupported Media Type";
        case 421: return "Misdirected Request";
        case 431: return "Request Header Fields Too Large";
        default: return "Internal Server Error";
    }
}

// Content-Length is written even for an empty body, because on a connection that stays open it is
// the only sign of where the answer ends.
std::string AnswerText(const HttpAnswer& answer, bool close) {
    std::string text = "HTTP/1.1 ";
    text += std::to_string(answer.Status);
    text += ' ';
    text += Reason(answer.Status);
    text += "\r\nContent-Length: ";
    text += std::to_string(answer.Body.size());
    text += "\r\n";
    for (const auto& [name, value] : answer.Headers) {
        text += name;
        text += ": ";
        text += value;
        text += "\r\n";
    }
    if (close) text += "Connection: close\r\n";
    text += "\r\n";
    text += answer.Body;
    return text;
}

// Changes ASCII letters only, whatever the locale, so bytes above 127 stay as they are.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = Lower(c);
    return lower;
}

// The result points into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// What the header block of one request says, or the status that refuses it.
struct RequestHead {
    // 0 means accepted. Otherwise this is the status to answer with, and the other fields may be
    // only partly filled.
    int Refusal = 0;
    std::string Method;
    std::string Path;
    std::string Cookie;
    std::size_t BodyBytes = 0;
    bool Close = false;
    bool ExpectsContinue = false;
};

bool Listed(const std::vector<std::string>& paths, std::string_view path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// `head` must end with the line break of its last header, without the blank line. The checks run
// in a fixed order that decides which status wins: malformed text is 400, then a wrong host 421,
// an unknown path 404, a wrong media type 415, and a bad length last.
RequestHead ReadHead(std::string_view head, const HttpLimits& limits, const std::vector<std::string>& paths,
                     const std::vector<std::string>& pagePaths, int port) {
    RequestHead result;
    auto refuse = [&](int status) {
        result.Refusal = status;
        return result;
    };
    std::size_t lineEnd = head.find("\r\n");
    // Without a line break lineEnd is npos: substr then takes everything, and the rest becomes
    // empty, which ends the header loop.
    const std::string_view requestLine = head.substr(0, lineEnd);
    head = lineEnd == std::string_view::npos ? std::string_view() : head.substr(lineEnd + 2);

    const std::size_t firstSpace = requestLine.find(' ');
    const std::size_t lastSpace = requestLine.rfind(' ');
    // Two separate spaces are needed. Splitting at the first and the last one leaves any extra
    // space inside the target, where the check below refuses it.
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace) return refuse(400);
    const std::string_view method = requestLine.substr(0, firstSpace);
    const std::string_view target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    const std::string_view version = requestLine.substr(lastSpace + 1);
    if (version != "HTTP/1.1" && version != "HTTP/1.0") return refuse(400);
    if (target.empty() || target.front() != '/' || target.find(' ') != std::string_view::npos) return refuse(400);
    // HTTP/1.0 closes after the answer by default; a Connection header further down can change
    // this either way.
    result.Close = version == "HTTP/1.0";

    std::optional<std::string_view> host, contentType, contentLength;
    bool chunked = false;
    while (!head.empty()) {
        lineEnd = head.find("\r\n");
        const std::string_view line = head.substr(0, lineEnd);
        head = lineEnd == std::string_view::npos ? std::string_view() : head.substr(lineEnd + 2);
        // The lines are split at CR LF pairs, so a lone CR or LF left inside one is refused rather
        // than taken as part of a value.
        if (line.find_first_of("\r\n") != std::string_view::npos) return refuse(400);
        const std::size_t colon = line.find(':');
        if (colon == 0 || colon == std::string_view::npos) return refuse(400);
        const std::string_view rawName = line.substr(0, colon);
        if (rawName.find_first_of(" \t") != std::string_view::npos) return refuse(400);  // also a folded line
        const std::string name = LowerCase(rawName);
        const std::string_view value = Trim(line.substr(colon + 1));
        if (name == "host") {
            if (host) return refuse(400);
            host = value;
        } else if (name == "content-type") {
            if (contentType) return refuse(400);
            contentType = value;
        } else if (name == "content-length") {
            // A repeated length is accepted only when its text is identical: "5" twice passes, "5"
            // and "05" do not.
            if (contentLength && *contentLength != value) return refuse(400);
            contentLength = value;
        } else if (name == "transfer-encoding") {
            // Only noted here and refused later, so that a wrong host or path gets its own status
            // first.
            chunked = true;
        } else if (name == "connection") {
            const std::string lower = LowerCase(value);
            // Within one header "close" wins over "keep-alive"; across several headers the last
            // one that names either decides.
            if (lower.find("close") != std::string::npos) result.Close = true;
            else if (lower.find("keep-alive") != std::string::npos) result.Close = false;
        } else if (name == "cookie") {
            // Several Cookie headers are joined as if they had been sent as one.
            if (!result.Cookie.empty()) result.Cookie += "; ";
            result.Cookie += value;
        } else if (name == "expect") {
            if (LowerCase(value) != "100-continue") return refuse(400);
            result.ExpectsContinue = true;
        }
    }

    const std::string hostName = host ? LowerCase(*host) : std::string();
    const std::size_t colonAt = hostName.rfind(':');
    const std::string_view name = std::string_view(hostName).substr(0, colonAt);
    const bool local = colonAt != std::string::npos && (name == "127.0.0.1" || name == "localhost") &&
                       std::string_view(hostName).substr(colonAt + 1) == std::to_string(port);
    if (!local) return refuse(421);

    // The query is dropped before the lookup: "/privacy?x=1" is found as "/privacy".
    const std::string_view path = target.substr(0, target.find('?'));
    result.Path = path;
    result.Method = method;
    if (method == "GET" && Listed(pagePaths, path)) {
        // A page request carries nothing: a body would be left for the next request to trip on.
        if (chunked) return refuse(411);
        if (contentLength && *contentLength != "0") return refuse(400);
        return result;
    }
    // A known path with the wrong method is also 404.
    if (method != "POST" || !Listed(paths, path)) return refuse(404);

    // Parameters are cut off, so "application/json; charset=utf-8" counts as "application/json". A
    // browser sends neither accepted type to another origin without an OPTIONS request first, and
    // that is 404 above.
    const std::string mediaType = contentType ? LowerCase(Trim(contentType->substr(0, contentType->find(';')))) : std::string();
    if (mediaType != "text/json" && mediaType != "application/json") return refuse(415);

    if (chunked) return refuse(411);
    // Without a Content-Length the body counts as empty.
    if (contentLength) {
        const std::string_view digits = *contentLength;
        std::uint64_t length = 0;
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), length);
        // An empty value, "12a" and "-1" leave text unparsed and give 400. A number of digits too
        // large for 64 bits is read to its end, so it passes here and gets 413 from its error code
        // on the next line.
        if (digits.empty() || parsed.ptr != digits.data() + digits.size()) return refuse(parsed.ec == std::errc::result_out_of_range ? 413 : 400);
        if (parsed.ec != std::errc() || length > limits.MaxBodyBytes) return refuse(413);
        result.BodyBytes = static_cast<std::size_t>(length);
    }
    return result;
}

void SetNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

}  // namespace

// One client connection, touched by the Listen thread alone. It goes from Idle through Reading,
// Handling and Writing back to Idle; a refusal goes from Reading straight to Writing and then
// Lingering.
struct LoopbackHttpServer::Connection {
    enum class Phase {
        Idle,      // waiting for the first byte of a request
        Reading,   // part of a request is in
        Handling,  // the request is with a worker
        Writing,   // the answer is going out
        Lingering  // refused: reading and dropping what the client still sends, then closing
    };
    int Fd = -1;
    Phase State = Phase::Idle;
    // When the current phase must be over. It has no effect in Handling, so a handler may take as
    // long as it needs.
    Clock::time_point Deadline;
    // Bytes received but not yet used up, which may include the start of the next request.
    std::string In;
    std::size_t Scanned = 0;       // In holds no header end before this
    // Empty until a whole header block has been read and accepted.
    std::optional<RequestHead> Head;
    std::size_t HeadBytes = 0;     // the header block with its blank line
    std::string Out;               // being written; in Reading only a "100 Continue"
    std::size_t Sent = 0;
    bool CloseAfterAnswer = false;
    bool Refused = false;          // input may be left unread
};

// The Listen thread's state: every connection and what to do with each.
class LoopbackHttpServerLoop final {
public:
    using Connection = LoopbackHttpServer::Connection;
    using Phase = Connection::Phase;

    explicit LoopbackHttpServerLoop(LoopbackHttpServer& server) : _server(server), _limits(server._limits) {}
    // Also runs when Run throws, so the sockets are closed on that way out too.
    ~LoopbackHttpServerLoop() {
        for (auto& [id, connection] : _connections) ::close(connection.Fd);
    }

    // Each round applies a stop request, polls until a socket is ready or the nearest deadline
    // comes, handles what is ready and then deals with deadlines that have passed.
    void Run() {
        std::vector<pollfd> polled;
        std::vector<std::uint64_t> ids;
        std::optional<Clock::time_point> stopBy;
        while (true) {
            const auto now = Clock::now();
            // On a stop, connections without an answer under way are closed at once. Those in
            // Handling or Writing stay, since their clients are owed an answer.
            if (_server._stopRequested) {
                if (!stopBy) stopBy = now + _limits.StopGrace;
                for (auto it = _connections.begin(); it != _connections.end();) {
                    const Phase state = it->second.State;
                    if (state == Phase::Idle || state == Phase::Reading || state == Phase::Lingering) it = Close(it);
                    else ++it;
                }
            }
            if (stopBy) {
                const bool busy = std::any_of(_connections.begin(), _connections.end(),
                                              [](const auto& entry) { return entry.second.State == Phase::Handling; });
                // The grace period limits the writing only: while a handler is still working the
                // loop goes on, even past stopBy.
                if (_connections.empty() || (!busy && now >= *stopBy)) return;
            }

            polled.clear();
            ids.clear();
            // The order matters: the wake-up event is entry 0, the listener entry 1, and the
            // connection in ids[i] is entry i + 2.
            polled.push_back({_server._wake, POLLIN, 0});
            polled.push_back({_server._listener, static_cast<short>(stopBy ? 0 : POLLIN), 0});
            auto wakeAt = stopBy ? *stopBy : now + std::chrono::hours(1);
            for (auto& [id, connection] : _connections) {
                short events = 0;
                switch (connection.State) {
                    case Phase::Idle:
                    case Phase::Lingering: events = POLLIN; break;
                    case Phase::Reading: events = static_cast<short>(POLLIN | (connection.Out.empty() ? 0 : POLLOUT)); break;
                    case Phase::Writing: events = POLLOUT; break;
                    // This continues the outer loop, so the connection is not polled at all.
                    // Whatever its client sends meanwhile waits in the kernel instead of filling
                    // memory here.
                    case Phase::Handling: continue;
                }
                polled.push_back({connection.Fd, events, 0});
                ids.push_back(id);
                wakeAt = std::min(wakeAt, connection.Deadline);
            }
            // Rounding up matters: with 0.4 ms left, rounding down would give 0, and poll would
            // return at once again and again until the deadline.
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wakeAt - now).count();
            const int ready = ::poll(polled.data(), polled.size(), static_cast<int>(std::clamp<long long>(wait, 0, 3'600'000)));
            if (ready < 0 && errno != EINTR) throw Platform::Error("The backend could not poll its sockets");

            if (polled[0].revents != 0) TakeAnswers();
            if (polled[1].revents & POLLIN) Accept();
            for (std::size_t i = 0; i < ids.size(); ++i) {
                const short revents = polled[i + 2].revents;
                if (revents == 0) continue;
                // Looked up anew because Accept may have added connections, and a rehash of the
                // map makes older iterators invalid.
                auto it = _connections.find(ids[i]);
                if (it == _connections.end()) continue;
                if (revents & POLLOUT) {
                    // False means that the connection is gone and `it` must not be used again.
                    if (!Write(it)) continue;
                }
                if (revents & (POLLIN | POLLHUP | POLLERR)) Read(it);
            }
            // The time is taken again, because the work above may have used up a good part of it.
            const auto later = Clock::now();
            for (auto it = _connections.begin(); it != _connections.end();) {
                Connection& connection = it->second;
                if (connection.State == Phase::Handling || connection.Deadline > later) {
                    ++it;
                } else if (connection.State == Phase::Reading) {
                    // Only a half-sent request is told that it took too long. Refuse also sets a
                    // new deadline, for writing that answer; the other phases are closed without a
                    // word.
                    Refuse(connection, 408);
                    ++it;
                } else {
                    it = Close(it);
                }
            }
        }
    }

private:
    using Iterator = std::unordered_map<std::uint64_t, Connection>::iterator;

    // Gives the next iterator, so loops can close while walking the map. Any reference to this
    // connection is invalid afterwards.
    Iterator Close(Iterator it) {
        ::close(it->second.Fd);
        return _connections.erase(it);
    }

    void Accept() {
        while (true) {
            const int fd = ::accept4(_server._listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) return;  // EAGAIN, or a connection that went away meanwhile
            // Over the limit the connection is still accepted and then closed; left in the
            // backlog, it would keep the listener ready and poll would not sleep.
            if (_connections.size() >= _limits.MaxConnections) {
                ::close(fd);
                continue;
            }
            Connection connection;
            connection.Fd = fd;
            connection.Deadline = Clock::now() + _limits.IdleTimeout;
            // Ids are counted up and not reused, unlike descriptors, so a late answer cannot reach
            // a newer connection.
            _connections.emplace(++_lastId, std::move(connection));
        }
    }

    // Reads until the socket is empty or the phase changes, which happens once a request is
    // complete or refused.
    void Read(Iterator it) {
        Connection& connection = it->second;
        char buffer[ReadChunk];
        while (connection.State == Phase::Idle || connection.State == Phase::Reading || connection.State == Phase::Lingering) {
            std::size_t want = sizeof buffer;
            // With the head known, reading stops at the end of this request: with 100 head bytes,
            // a body of 50 and 120 bytes in, 30 are wanted. This is at least 1, because Advance
            // has already handed over a complete request; a recv of 0 bytes would look like the
            // client leaving.
            if (connection.Head) want = std::min(want, connection.HeadBytes + connection.Head->BodyBytes - connection.In.size());
            const ssize_t got = ::recv(connection.Fd, buffer, want, 0);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                Close(it);  // the client left, or its connection broke
                return;
            }
            if (got < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (connection.State == Phase::Lingering) continue;
            if (connection.State == Phase::Idle) {
                connection.State = Phase::Reading;
                // Set at the first byte and not moved by later ones, so a client that sends slowly
                // still runs out of time.
                connection.Deadline = Clock::now() + _limits.RequestDeadline;
            }
            connection.In.append(buffer, static_cast<std::size_t>(got));
            Advance(connection, it->first);
        }
    }

    // Moves a request on with what has arrived: reads its head, refuses it, or hands it over.
    void Advance(Connection& connection, std::uint64_t id) {
        if (!connection.Head) {
            // The blank line may be split between two reads, so the search goes back 3 bytes: with
            // 100 bytes scanned it starts at 97 and finds an end of which "\r\n\r" had already
            // come.
            const std::size_t from = connection.Scanned > 3 ? connection.Scanned - 3 : 0;
            const std::size_t end = connection.In.find("\r\n\r\n", from);
            if (end == std::string::npos) {
                if (connection.In.size() > _limits.MaxHeaderBytes) return Refuse(connection, 431);
                connection.Scanned = connection.In.size();
                return;
            }
            connection.HeadBytes = end + 4;
            // Checked again here because one read can bring the end of the head together with more
            // bytes than the limit allows.
            if (connection.HeadBytes > _limits.MaxHeaderBytes) return Refuse(connection, 431);
            // end + 2 keeps the line break of the last header and leaves out the blank line, as
            // ReadHead expects.
            RequestHead head = ReadHead(std::string_view(connection.In).substr(0, end + 2), _limits, _server._paths,
                                        _server._pagePaths, _server._port);
            if (head.Refusal != 0) return Refuse(connection, head.Refusal);
            const bool bodyMissing = connection.In.size() < connection.HeadBytes + head.BodyBytes;
            // Run asks for POLLOUT while Out holds something, so this goes out during Reading. A
            // client that has already sent the whole body does not need it.
            if (head.ExpectsContinue && bodyMissing) connection.Out = "HTTP/1.1 100 Continue\r\n\r\n";
            connection.Head = std::move(head);
        }
        if (connection.In.size() < connection.HeadBytes + connection.Head->BodyBytes) return;

        HttpCall call;
        call.Method = std::move(connection.Head->Method);
        call.Path = std::move(connection.Head->Path);
        call.Cookie = std::move(connection.Head->Cookie);
        call.Body = connection.In.substr(connection.HeadBytes, connection.Head->BodyBytes);
        // Must follow the copy of the body. What is left belongs to the next request, which Write
        // takes up after this answer.
        connection.In.erase(0, connection.HeadBytes + connection.Head->BodyBytes);
        connection.CloseAfterAnswer = connection.Head->Close;
        connection.Head.reset();
        connection.Scanned = 0;
        connection.Out.clear();
        connection.Sent = 0;
        // From here until its answer is taken the connection starts no other request, so answers
        // keep the order of the requests.
        connection.State = Phase::Handling;
        {
            std::lock_guard lock(_server._queue);
            _server._jobs.push_back({id, std::move(call)});
        }
        _server._jobReady.notify_one();
    }

    // Only prepares the answer; Run sends it in a later round. Marking the connection as refused
    // makes Write linger instead of closing at once.
    void Refuse(Connection& connection, int status) {
        HttpAnswer answer;
        answer.Status = status;
        StartWriting(connection, AnswerText(answer, true), true);
        connection.Refused = true;
    }

    // Clears the input, so a caller that wants to keep a following request must save it first, as
    // TakeAnswers does.
    void StartWriting(Connection& connection, std::string text, bool close) {
        connection.Out = std::move(text);
        connection.Sent = 0;
        // A close asked for by the request itself is kept even when `close` is false.
        connection.CloseAfterAnswer = connection.CloseAfterAnswer || close;
        connection.State = Phase::Writing;
        connection.Deadline = Clock::now() + _limits.RequestDeadline;
        connection.In.clear();
        connection.Head.reset();
    }

    // False when the connection was closed.
    bool Write(Iterator it) {
        Connection& connection = it->second;
        while (connection.Sent < connection.Out.size()) {
            // MSG_NOSIGNAL turns a write to a client that has left into an error; otherwise
            // SIGPIPE could end the whole process.
            const ssize_t sent = ::send(connection.Fd, connection.Out.data() + connection.Sent, connection.Out.size() - connection.Sent, MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) continue;
            // The socket takes no more for now. Sent remembers the place, and the next POLLOUT
            // goes on from there.
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
            if (sent < 0) {
                Close(it);
                return false;
            }
            connection.Sent += static_cast<std::size_t>(sent);
        }
        connection.Out.clear();
        connection.Sent = 0;
        if (connection.State != Phase::Writing) return true;  // the "100 Continue" of a request still being read
        if (connection.CloseAfterAnswer || _server._stopRequested) {
            if (!connection.Refused || _server._stopRequested) {
                Close(it);
                return false;
            }
            // Closing with unread input would reset the connection, and the client could lose
            // the answer: end our side and drop what still comes for a moment.
            ::shutdown(connection.Fd, SHUT_WR);
            connection.State = Phase::Lingering;
            // At most 2 seconds, or the request deadline when that is shorter.
            connection.Deadline = Clock::now() + std::min(_limits.RequestDeadline, std::chrono::milliseconds(2000));
            return true;
        }
        connection.State = Phase::Idle;
        connection.Deadline = Clock::now() + _limits.IdleTimeout;
        if (!connection.In.empty()) {  // the client sent its next request already
            connection.State = Phase::Reading;
            connection.Deadline = Clock::now() + _limits.RequestDeadline;
            // These bytes are no longer in the socket, so poll would not report them; without this
            // call a complete request would sit here until its deadline.
            Advance(connection, it->first);
        }
        return true;
    }

    // The event is reset before the queue is emptied. An answer added after the swap then wakes
    // the loop again; in the other order its signal could be wiped out and the answer left
    // waiting.
    void TakeAnswers() {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t read = ::read(_server._wake, &count, sizeof count);
        std::vector<LoopbackHttpServer::Done> done;
        {
            std::lock_guard lock(_server._queue);
            // All finished answers are taken at once, since several wake-ups add up to a single
            // event.
            done.swap(_server._done);
        }
        for (auto& answer : done) {
            auto it = _connections.find(answer.Connection);
            if (it == _connections.end()) continue;
            std::string in = std::move(it->second.In);  // a next request may have come with this one
            StartWriting(it->second, std::move(answer.Answer), false);
            it->second.In = std::move(in);
            // Tried at once, without waiting for another poll. It may close the connection, so
            // `it` is not used afterwards.
            Write(it);
        }
    }

    LoopbackHttpServer& _server;
    const HttpLimits& _limits;
    std::unordered_map<std::uint64_t, Connection> _connections;
    std::uint64_t _lastId = 0;
};

LoopbackHttpServer::LoopbackHttpServer(HttpLimits limits, std::vector<std::string> paths, Handler handler, Log log,
                                       std::vector<std::string> pagePaths)
    : _limits(limits), _paths(std::move(paths)), _pagePaths(std::move(pagePaths)), _handler(std::move(handler)),
      _log(std::move(log)) {
    if (!_handler) throw Platform::ArgumentNullError("handler");
    if (!_log) throw Platform::ArgumentNullError("log");
    // Non-blocking, so that neither clearing the event nor signalling it can hold up a thread.
    _wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (_wake < 0) throw Platform::Error("The backend could not make its wake-up event");
}

// Stop only asks Listen to end and does not wait for it, so Listen must have returned before the
// object is destroyed.
LoopbackHttpServer::~LoopbackHttpServer() {
    Stop();
    if (_listener >= 0) ::close(_listener);
    ::close(_wake);
}

int LoopbackHttpServer::Bind(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) throw Platform::Error("Cannot make a socket");
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // With port 0 the system picks a free one, and getsockname reads back which. The real number
    // is needed by the caller and by the Host check.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 128) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw Platform::Error("Cannot listen on 127.0.0.1:" + std::to_string(port));
    }
    SetNonBlocking(fd);
    // An earlier listener is replaced only once the new one works, so a failed Bind leaves it in
    // place.
    if (_listener >= 0) ::close(_listener);
    _listener = fd;
    _port = ntohs(address.sin_port);
    return _port;
}

// Runs the loop on the calling thread and returns after all workers have ended.
void LoopbackHttpServer::Listen() {
    if (_listener < 0) throw Platform::InvalidOperationError("Listen before Bind");
    if (_stopRequested) {
        ::close(_listener);
        _listener = -1;
        return;
    }
    {
        std::lock_guard lock(_queue);
        _workersEnd = false;
    }
    std::vector<std::thread> workers;
    // At least one worker is started even when the setting is 0 or less, or no request would be
    // answered.
    for (int i = 0; i < std::max(1, _limits.Workers); ++i) workers.emplace_back([this] { Work(); });
    _running = true;
    try {
        // The loop object lives only for this statement, so its connections are closed before the
        // workers are joined.
        LoopbackHttpServerLoop(*this).Run();
    } catch (const std::exception& error) {
        _log(error.what());
    }
    {
        std::lock_guard lock(_queue);
        // Set under the lock, so a worker that has just found nothing to do cannot miss the
        // notification and wait for good.
        _workersEnd = true;
    }
    _jobReady.notify_all();
    // Workers leave only when _jobs is empty, so calls already queued are still handled. After
    // this the queues need no lock.
    for (auto& worker : workers) worker.join();
    _jobs.clear();
    _done.clear();
    // The port is given back: a client now finds nothing there rather than a silent backlog.
    ::close(_listener);
    // Marks the listener as closed: the destructor will not close it twice, and another Listen
    // needs a new Bind.
    _listener = -1;
    _running = false;
}

void LoopbackHttpServer::Stop() {
    // The flag must be set before the wake-up, or the loop could wake, see no request to stop and
    // go back to sleep.
    _stopRequested = true;
    Wake();
}

void LoopbackHttpServer::Wake() {
    const std::uint64_t one = 1;
    // The write can fail for a full counter, but then the event is already signalled and the loop
    // will wake anyway.
    [[maybe_unused]] const ssize_t written = ::write(_wake, &one, sizeof one);
}

void LoopbackHttpServer::Work() {
    while (true) {
        Job job;
        {
            std::unique_lock lock(_queue);
            _jobReady.wait(lock, [this] { return _workersEnd || !_jobs.empty(); });
            // An empty queue here means that the workers are to end, because the wait lets nothing
            // else through.
            if (_jobs.empty()) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        HttpAnswer answer;
        try {
            // Runs without the lock, so handlers can work side by side and must protect what they
            // share.
            answer = _handler(job.Call);
        } catch (const std::exception& error) {
            // An exception must not leave the thread, as it would end the process. The text goes
            // to the log, and the client gets a 500 with an empty body.
            _log(std::string(job.Call.Path) + ": " + error.what());
            answer = HttpAnswer{500, {}, {}};
        } catch (...) {
            _log(job.Call.Path + ": an unknown exception");
            answer = HttpAnswer{500, {}, {}};
        }
        {
            std::lock_guard lock(_queue);
            // False leaves the decision to the loop, which still closes the connection afterwards
            // if the request asked for it.
            _done.push_back({job.Connection, AnswerText(answer, false)});
        }
        Wake();
    }
}

}  // namespace Backend
