// What modules do with reactive values every frame: set them, mostly to the value they hold.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "rx/ReactiveProperty.h"

namespace {

using Platform::Rx::ReactiveProperty;
using Platform::Rx::Subscription;

void SetUnchanged(benchmark::State& state) {
    ReactiveProperty<double> property(1.0);
    // Held in a local for the whole run, so the property has one subscriber during every timed
    // Set.
    Subscription s = property.Subscribe([](double v) { benchmark::DoNotOptimize(v); });
    for (auto _ : state) {
        property.Set(1.0);
        // Makes the compiler treat memory as read here, so the repeated store of the same 1.0
        // cannot be optimised away.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SetUnchanged);

void SetChanged(benchmark::State& state) {
    ReactiveProperty<double> property(0.0);
    std::vector<Subscription> subscriptions;
    for (int i = 0; i < state.range(0); ++i)
        subscriptions.push_back(property.Subscribe([](double v) { benchmark::DoNotOptimize(v); }));
    double value = 0.0;
    // The value rises before each Set, giving 1.0, 2.0, 3.0 and so on, so even the first call
    // differs from the 0.0 held.
    for (auto _ : state) property.Set(value += 1.0);
}
// The argument is the number of subscribers; 0 measures a changing Set with nobody listening.
BENCHMARK(SetChanged)->Arg(0)->Arg(1)->Arg(4);

// A module's frame: hundreds of properties set, a few of them changed.
void FrameOfManyProperties(benchmark::State& state) {
    // Each property is allocated on its own, so its address stays put while the vector grows.
    std::vector<std::unique_ptr<ReactiveProperty<double>>> properties;
    // Declared after the properties, so it is destroyed before them.
    std::vector<Subscription> subscriptions;
    for (int i = 0; i < 500; ++i) {
        properties.push_back(std::make_unique<ReactiveProperty<double>>(0.0));
        subscriptions.push_back(properties.back()->Subscribe([](double v) { benchmark::DoNotOptimize(v); }));
    }
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // Indexes 0, 50, up to 450 take the frame number, so 10 of the 500 change per frame; the
        // other 490 are set to the 0.0 they hold.
        for (std::size_t i = 0; i < properties.size(); ++i)
            properties[i]->Set(i % 50 == 0 ? static_cast<double>(frame) : 0.0);
    }
}
BENCHMARK(FrameOfManyProperties);

void SubscribeAndDispose(benchmark::State& state) {
    ReactiveProperty<double> property(1.0);
    for (auto _ : state) {
        Subscription s = property.Subscribe([](double v) { benchmark::DoNotOptimize(v); });
    }
}
BENCHMARK(SubscribeAndDispose);

}  // namespace
