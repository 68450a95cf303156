// Writing and reading a late-game save: every table of the main and the event world filled, a few
// hundred entries in all (about 28 kB). The save scheduler does both at every save and at start.
// The argument multiplies the generators (1, 4 and 16 times), so that the growth with the size shows.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "LateGameState.h"

namespace {

using Bench::LateGameState;
using PlayerState::SmallState;
using PlayerState::State;

void BM_WriteLateGameState(benchmark::State& bench) {
    const State state = LateGameState(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        std::string text = state.ToJson();
        benchmark::DoNotOptimize(text);
    }
    const auto bytes = static_cast<std::int64_t>(state.ToJson().size());
    bench.counters["bytes"] = static_cast<double>(bytes);
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations()) * bytes);
}
BENCHMARK(BM_WriteLateGameState)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_ReadLateGameState(benchmark::State& bench) {
    const std::string text = LateGameState(static_cast<int>(bench.range(0))).ToJson();
    for (auto _ : bench) {
        State state = State::FromJson(text);
        benchmark::DoNotOptimize(state);
    }
    const auto bytes = static_cast<std::int64_t>(text.size());
    bench.counters["bytes"] = static_cast<double>(bytes);
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations()) * bytes);
}
BENCHMARK(BM_ReadLateGameState)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_GetSmall(benchmark::State& bench) {
    const State state = LateGameState();
    for (auto _ : bench) {
        SmallState small = state.GetSmall();
        benchmark::DoNotOptimize(small);
    }
}
BENCHMARK(BM_GetSmall)->Unit(benchmark::kMicrosecond);

}  // namespace
