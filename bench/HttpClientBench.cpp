// The HTTP client's share of every frame: Poll() with nothing in flight, over libcurl.

#include <benchmark/benchmark.h>

#include <memory>

#include "net/CurlTransport.h"
#include "net/HttpClient.h"

namespace {

void BM_HttpClientPollIdle(benchmark::State& state) {
    Platform::Net::HttpClient client(std::make_unique<Platform::Net::CurlTransport>());
    for (auto _ : state) {
        client.Poll();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HttpClientPollIdle);

}  // namespace
