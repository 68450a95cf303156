#pragma once

// FakeBackend: the game's backend client on a fake transport. The HTTP client runs on a manual
// monotonic clock, and waiting on the transport moves that clock on, so that disposing (which
// waits for the open requests) ends at once. The client's address is "http://backend".

#include <chrono>
#include <memory>

#include "HttpNetwork/HttpNetworkManager.h"
#include "net/FakeHttpTransport.h"
#include "net/HttpClient.h"
#include "time/ManualMonotonicClock.h"

namespace Support {

struct FakeBackend {
    FakeBackend() {
        auto owned = std::make_unique<Platform::Net::FakeHttpTransport>();
        transport = owned.get();
        transport->OnWait = [clock = clock](std::chrono::milliseconds wait) {
            clock->Advance(Platform::TimeSpan::FromMilliseconds(static_cast<double>(wait.count())));
        };
        http = std::make_shared<Platform::Net::HttpClient>(std::move(owned), clock);
        manager = std::make_shared<HttpNetwork::HttpNetworkManager>("http://backend", http);
    }

    std::shared_ptr<Platform::ManualMonotonicClock> clock = std::make_shared<Platform::ManualMonotonicClock>();
    Platform::Net::FakeHttpTransport* transport = nullptr;  // owned by the HTTP client
    std::shared_ptr<Platform::Net::HttpClient> http;
    std::shared_ptr<HttpNetwork::HttpNetworkManager> manager;
};

}  // namespace Support
