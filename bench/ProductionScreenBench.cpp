// The production tab bound to a main world of the shipped balance (the game's sprites installed),
// its list showing all 20 pooled generator rows (the farmland's five generators, each shown by four
// rows), in frames where every row's owned amount and cycle timer change (each generator gains a
// unit and its cycle runs on):
//   - BM_ProductionScreenFrame: drawn to an offscreen 1080 x 1920 window by SDL's software renderer
//     under SDL's offscreen video driver: the goal is under 8 ms (bench/ProductionScreen.h's
//     stand-in tree of the same screen draws in about 5.8 ms).
//   - BM_ProductionScreenFrameHeadless: the same frame headless (bindings, layout, draw list, no
//     drawing): the goal is under 0.5 ms.
// With BRINDLEMOOR_BENCH_SHOTS set, the drawn case writes its last frame there.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Localization/LocalizationFacade.h"
#include "OffscreenHost.h"
#include "ProductionScreenWorld.h"
#include "SdlApplicationHost.h"
#include "ShippedResources.h"
#include "engine/HeadlessApplication.h"
#include "ui/DrawList.h"
#include "ui/UiSystem.h"

namespace {

using BenchScreens::ProductionWorld;
using BenchScreens::ShippedEnglish;
using BenchScreens::ShippedResources;

void BM_ProductionScreenFrame(benchmark::State& state) {
    auto folder = ShippedResources();
    Localization::ScopedLocalizationFacade facade{ShippedEnglish(folder)};
    RenderSdl::SdlApplicationHost host{BenchScreens::OffscreenOptions(), folder.get()};
    ProductionWorld world(*folder, host.App());
    for (int i = 0; i < 3; ++i) host.App().Frame(1.0 / 60);
    for (auto _ : state) {
        world.Change();
        host.App().Frame(1.0 / 60);
    }
    state.counters["rows"] = static_cast<double>(world.rows.Count());
    BenchScreens::CaptureIfAsked(host, "production-screen-bench");
}
BENCHMARK(BM_ProductionScreenFrame)->Unit(benchmark::kMillisecond);

void BM_ProductionScreenFrameHeadless(benchmark::State& state) {
    auto folder = ShippedResources();
    Localization::ScopedLocalizationFacade facade{ShippedEnglish(folder)};
    Platform::Engine::HeadlessApplication app;
    ProductionWorld world(*folder, app);
    for (int i = 0; i < 3; ++i) app.Frame(1.0 / 60);
    std::vector<Platform::Ui::DrawItem> items;
    for (auto _ : state) {
        world.Change();
        app.Frame(1.0 / 60);
        items.clear();
        Platform::Ui::BuildDrawList(Platform::Ui::UiSystem::Current(), items);
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_ProductionScreenFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
