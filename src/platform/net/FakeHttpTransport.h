#pragma once

// FakeHttpTransport: a transport for tests that sends nothing. It records every request it is
// given; the test answers them (Answer, Fail) in any order, and the next Perform reports the
// answers in the order they were given. OnWait runs whenever the client blocks in Wait (a test
// answers there, or moves its clock on). RefuseStart makes Start fail.

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "errors/Error.h"
#include "net/IHttpTransport.h"

namespace Platform::Net {

class FakeHttpTransport final : public IHttpTransport {
public:
    struct Sent {
        RequestId Id;
        HttpRequest Request;
    };

    void Start(RequestId id, HttpRequest request) override {
        if (!RefuseStart.empty()) throw Error(RefuseStart);
        _open.push_back({id, std::move(request)});
        ++Started;
    }
    void Cancel(RequestId id) override {
        std::erase_if(_open, [id](const Sent& sent) { return sent.Id == id; });
        std::erase_if(_answered, [id](const FinishedExchange& done) { return done.Id == id; });
    }
    void Perform(std::vector<FinishedExchange>& finished) override {
        for (auto& done : _answered) finished.push_back(std::move(done));
        _answered.clear();
    }
    void Wait(std::chrono::milliseconds timeout) override {
        if (OnWait) OnWait(timeout);
    }
    std::size_t Running() const override { return _open.size() + _answered.size(); }

    // Requests started and not yet answered or cancelled, oldest first.
    const std::vector<Sent>& Open() const { return _open; }

    // Answers the open request `id` (the oldest one when 0); throws InvalidOperationError when
    // there is none.
    void Answer(HttpResponse response, RequestId id = 0) {
        auto found = std::find_if(_open.begin(), _open.end(), [id](const Sent& sent) { return id == 0 || sent.Id == id; });
        if (found == _open.end()) throw InvalidOperationError("No open request to answer");
        _answered.push_back({found->Id, std::move(response)});
        _open.erase(found);
    }
    void Answer(long status, std::string body, RequestId id = 0) { Answer(HttpResponse{status, std::move(body), {}}, id); }
    void Fail(std::string error, RequestId id = 0) { Answer(HttpResponse{0, {}, std::move(error)}, id); }

    std::function<void(std::chrono::milliseconds)> OnWait;
    // When set, Start throws Platform::Error with this message.
    std::string RefuseStart;
    int Started = 0;

private:
    std::vector<Sent> _open;
    std::vector<FinishedExchange> _answered;
};

}  // namespace Platform::Net
