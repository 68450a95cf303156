// Cost of one headless frame: a few hundred components with an Update and no routines, and the
// same with one routine per component waiting frame by frame. Then what the frame's events cost:
// releasing many subscriptions at once (a scene torn down) and raising an event, whose heap
// allocations are counted (the counter "allocs/raise" should read 0).

#include <benchmark/benchmark.h>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "engine/Waits.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>

#include "rx/Event.h"
#include "rx/Subject.h"
#include "rx/Subscription.h"

#include "AllocationCounter.h"

namespace {

using namespace Platform::Engine;

class Counter final : public Component {
public:
    long Count = 0;

protected:
    void Update() override { ++Count; }
};

Routine EveryFrame(long* count) {
    for (;;) {
        ++*count;
        co_await WaitForNextFrame();
    }
}

void BM_FrameWithComponents(benchmark::State& state) {
    HeadlessApplication app;
    for (int i = 0; i < state.range(0); ++i) GameObject::Create("Object").AddComponent<Counter>();
    app.Frame(0.016);
    for (auto _ : state) app.Frame(0.016);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithComponents)->Arg(100)->Arg(300)->Arg(1000);

void BM_FrameWithRoutines(benchmark::State& state) {
    HeadlessApplication app;
    long count = 0;
    for (int i = 0; i < state.range(0); ++i) {
        auto& counter = GameObject::Create("Object").AddComponent<Counter>();
        counter.StartRoutine(EveryFrame(&count));
    }
    app.Frame(0.016);
    for (auto _ : state) app.Frame(0.016);
    benchmark::DoNotOptimize(count);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRoutines)->Arg(100)->Arg(300);

// Subscribes range(0) handlers, then times releasing them all in the order they were added.
template <typename Source>
void BM_ReleaseSubscriptions(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            Source source;
            Platform::Rx::DisposableList subscriptions;
            for (int i = 0; i < state.range(0); ++i) {
                if constexpr (std::is_same_v<Source, Platform::Rx::Event<>>)
                    subscriptions += source.Subscribe([] {});
                else
                    subscriptions += source.Subscribe([](const int&) {});
            }
            state.ResumeTiming();
            subscriptions.Dispose();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_TEMPLATE(BM_ReleaseSubscriptions, Platform::Rx::Event<>)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ReleaseSubscriptions, Platform::Rx::Subject<int>)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);

void BM_RaiseEventWithTenHandlers(benchmark::State& state) {
    Platform::Rx::Event<int> event;
    Platform::Rx::DisposableList subscriptions;
    long sum = 0;
    for (int i = 0; i < 10; ++i) subscriptions += event.Subscribe([&sum](int v) { sum += v; });
    event.Raise(0);
    const std::size_t before = static_cast<std::size_t>(BenchAllocations::Made());
    for (auto _ : state) event.Raise(1);
    const std::size_t made = static_cast<std::size_t>(BenchAllocations::Made()) - before;
    benchmark::DoNotOptimize(sum);
    state.counters["allocs/raise"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaiseEventWithTenHandlers);

}  // namespace
