#pragma once

// CurlTransport: exchanges over libcurl's multi interface, moved on without blocking from
// Perform. One share handle keeps the cookies of every exchange in memory, so a session cookie
// set by one answer goes with the next request; nothing is written to disk.
//
// Every exchange: POST, connect time-out 10 s, whole exchange 30 s, no redirects, http and https
// only, TLS peers and host names verified, answers up to 64 MiB (a longer one fails), compressed
// answers decoded (the request offers every encoding libcurl can decode), no retries.

#include <chrono>
#include <cstddef>
#include <memory>
#include <unordered_map>

#include "net/IHttpTransport.h"

namespace Platform::Net {

struct CurlTransportOptions {
    std::chrono::milliseconds ConnectTimeout{10'000};
    std::chrono::milliseconds Timeout{30'000};
    std::size_t MaxAnswerBytes = std::size_t{64} << 20;
};

class CurlTransport final : public IHttpTransport {
public:
    // Throws Platform::Error when libcurl cannot be set up.
    explicit CurlTransport(CurlTransportOptions options = {});
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Start(RequestId id, HttpRequest request) override;
    void Cancel(RequestId id) override;
    void Perform(std::vector<FinishedExchange>& finished) override;
    void Wait(std::chrono::milliseconds timeout) override;
    std::size_t Running() const override { return _transfers.size(); }

    struct Transfer;

private:
    void Remove(Transfer& transfer);

    CurlTransportOptions _options;
    void* _multi = nullptr;
    void* _share = nullptr;
    std::unordered_map<RequestId, std::unique_ptr<Transfer>> _transfers;
};

}  // namespace Platform::Net
