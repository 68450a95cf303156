#pragma once

// Request<TRequest, TResponse>: a backend call with its body and, once it completes, its answer.
//
//     auto auth = network.Auth(data);
//     co_await *auth;                 // in a routine: resumes once the request has completed
//     if (auth->Error()) ...          // BadRequest, BrokenData or the backend's code
//
// Completing: an answer that is empty, not JSON, not an object or has a member of the wrong kind
// ends with Error BrokenData and no Data; an answer with "error" true ends with Data and Error =
// its "error_code" (any number); any other answer ends with Data and no Error. Answers are read
// with room for a whole save state inside a string (64 MiB).

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "HttpNetwork/ErrorCode.h"
#include "HttpNetwork/IRequest.h"
#include "engine/Completion.h"
#include "json/Json.h"

namespace HttpNetwork {

namespace Detail {
// The answer body as a document when it is a JSON object; empty otherwise.
std::optional<Platform::Json::Document> ParseAnswer(std::string_view body);
}  // namespace Detail

template <typename TRequest, typename TResponse>
class Request : public IRequest {
public:
    using IsRoutineAwaitable = void;

    explicit Request(TRequest requestData) : _requestData(std::move(requestData)) {}

    void Setup(Platform::Net::HttpRequest& request) const override { request.Body = GetJson(); }

    void Done(std::string_view body) override {
        if (!KeepWaiting()) return;
        try {
            if (auto document = Detail::ParseAnswer(body)) {
                TResponse answer = Platform::Json::Read<TResponse>(*document);
                if (answer.Error) _error = static_cast<ErrorCode>(answer.ErrorCode);
                _data = std::move(answer);
            } else {
                _error = ErrorCode::BrokenData;
            }
        } catch (const Platform::FormatError&) {
            _data.reset();
            _error = ErrorCode::BrokenData;
        }
        _completed.Complete();
    }

    void SetError(ErrorCode code) override {
        if (!KeepWaiting()) return;
        _error = code;
        _completed.Complete();
    }

    std::string GetJson() const override { return Platform::Json::WriteText(_requestData); }
    bool KeepWaiting() const override { return _completed.IsPending(); }

    const TRequest& RequestData() const { return _requestData; }
    // The parsed answer; absent until the request completes with a readable body.
    const std::optional<TResponse>& Data() const { return _data; }
    // Absent unless the request failed.
    const std::optional<ErrorCode>& Error() const { return _error; }

    auto operator co_await() const noexcept { return _completed.operator co_await(); }

private:
    TRequest _requestData;
    std::optional<TResponse> _data;
    std::optional<ErrorCode> _error;
    Platform::Engine::Completion<> _completed;
};

}  // namespace HttpNetwork
