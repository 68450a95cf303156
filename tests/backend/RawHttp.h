#pragma once

// A loopback client for the backend's tests that sends exactly the bytes it is given, at the
// pace it is given, and reads one answer with a time limit.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

namespace Backend::Testing {

class RawConnection final {
public:
    explicit RawConnection(int port) : _fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(_fd);
            _fd = -1;
        }
    }
    ~RawConnection() {
        if (_fd >= 0) ::close(_fd);
    }
    RawConnection(RawConnection&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return _fd >= 0; }

    // False once the server has closed its side for good (the write failed).
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    // What arrives until one whole answer (its head and Content-Length body) is in, the server
    // closes, or `limit` passes.
    std::string ReadAnswer(std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        std::string text;
        while (!Whole(text)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
            if (left <= 0) break;
            pollfd polled{_fd, POLLIN, 0};
            if (::poll(&polled, 1, static_cast<int>(left)) <= 0) break;
            char buffer[65536];
            const ssize_t got = ::recv(_fd, buffer, sizeof buffer, 0);
            if (got <= 0) {
                _closed = true;
                break;
            }
            text.append(buffer, static_cast<std::size_t>(got));
        }
        return text;
    }

    // True when the server closed the connection within `limit` (what it sent first is dropped).
    bool ClosedWithin(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!_closed && std::chrono::steady_clock::now() < end) ReadAnswer(limit);
        return _closed;
    }

private:
    static bool Whole(const std::string& text) {
        const std::size_t headEnd = text.find("\r\n\r\n");
        if (headEnd == std::string::npos) return false;
        if (text.starts_with("HTTP/1.1 100")) return true;
        const std::size_t length = text.find("Content-Length: ");
        if (length == std::string::npos || length > headEnd) return true;
        return text.size() >= headEnd + 4 + std::stoul(text.substr(length + 16));
    }

    int _fd;
    bool _closed = false;
};

// The status of an answer's text, 0 when there is none.
inline int StatusOf(const std::string& answer) {
    if (!answer.starts_with("HTTP/1.1 ") || answer.size() < 12) return 0;
    return std::stoi(answer.substr(9, 3));
}

// A request with the headers the game's client sends.
inline std::string Request(int port, std::string_view path, std::string_view body, std::string_view extraHeaders = "") {
    std::string text = "POST ";
    text += path;
    text += " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\nContent-Type: text/json\r\nContent-Length: ";
    text += std::to_string(body.size());
    text += "\r\n";
    text += extraHeaders;
    text += "\r\n";
    text += body;
    return text;
}

}  // namespace Backend::Testing
