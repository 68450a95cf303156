// Cost of one headless frame: a few hundred components with an Update and no routines, and the
// same with one routine per component waiting frame by frame.

#include <benchmark/benchmark.h>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "engine/Waits.h"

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

}  // namespace
