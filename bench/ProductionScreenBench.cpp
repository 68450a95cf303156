// The production tab bound to a main world of the shipped balance (the game's sprites installed),
// its list showing all 20 pooled generator rows (the farmland's five generators, each shown by four
// rows), in frames where every row's owned amount and cycle timer change (each generator gains a
// unit and its cycle runs on):
//   - BM_ProductionScreenFrame: drawn to an offscreen 1080 x 1920 window by SDL's software renderer
//     under SDL's offscreen video driver: the goal is under 8 ms (bench/ProductionScreen.h's
//     stand-in tree of the same screen draws in about 5.8 ms).
//   - BM_ProductionScreenFrameHeadless: the same frame headless (bindings, layout, draw list, no
//     drawing): the goal is under 0.5 ms.
//   - BM_ProductionScreenWithTopBarFrame / ...Headless: the game's usual frame, the real top bar
//     and tab bar ("CommonScreen") above the screen, its three amounts changing every frame too:
//     the goals are under 9 ms drawn and under 0.6 ms headless.
// With BRINDLEMOOR_BENCH_SHOTS set, the drawn case writes its last frame there.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "../tests/client/support/RecordingScenarioExecutor.h"
#include "Analytics/AnalyticsService.h"
#include "Balance/MiscData.h"
#include "GameLogic/Modules/Events/IEventScheduleModule.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Trade/ITradeModule.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Models/CommonScreen/CommonScreenModel.h"
#include "UI/Screens/CommonScreen/CommonScreen.h"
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
using BigDouble = Scripts::Utils::MathUtils::BigDouble;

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

// The game's usual frame: the top bar and tab bar ("CommonScreen", bound to a tab bar model of the
// same world) above the production screen, the rows changing as above and the three top-bar
// amounts changing every frame:
//   - BM_ProductionScreenWithTopBarFrame: drawn (goal under 9 ms);
//   - BM_ProductionScreenWithTopBarFrameHeadless: headless (goal under 0.6 ms).
struct CommonScreenOver {
    explicit CommonScreenOver(ProductionWorld& world) : resources(world.resources) {
        auto& screens = *world.screens;
        model = std::make_shared<UI::Models::CommonScreen::CommonScreenModel>(UI::Models::CommonScreen::CommonScreenModel::Services{
            std::make_shared<Support::RecordingScenarioExecutor>(), world.resources, screens.Resolve<GameLogic::Modules::Researchers::IResearchersModule>(),
            screens.Resolve<GameLogic::Modules::Rank::IRankModule>(), screens.Resolve<GameLogic::Modules::IFeaturesModule>(),
            screens.Resolve<GameLogic::Modules::Events::IEventScheduleModule>(), screens.Resolve<GameLogic::Modules::Trade::ITradeModule>(),
            screens.Resolve<NewLogic::Analytics::AnalyticsService>(), screens.Resolve<Balance::MiscData>()});
        UI::Screens::CommonScreen::CommonScreen::Register(world.registry);
        auto& screen = world.registry.Instantiate<UI::Screens::CommonScreen::CommonScreen>(
            UI::Screens::CommonScreen::CommonScreen::TemplateName, &world.canvas);
        screen.Bind(model);
        screen.Show();
        const auto& data = model->Data();
        items = {data.PrimaryItem(), data.SoftItem(), data.HardItem()};
    }

    // The three amounts of the top bar change.
    void Change() {
        for (const auto& item : items) resources->AddAmount(item, BigDouble(7.0));
    }

    std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resources;
    std::shared_ptr<UI::Models::CommonScreen::CommonScreenModel> model;
    std::vector<TypedEntities::ItemId> items;
};

void BM_ProductionScreenWithTopBarFrame(benchmark::State& state) {
    auto folder = ShippedResources();
    Localization::ScopedLocalizationFacade facade{ShippedEnglish(folder)};
    RenderSdl::SdlApplicationHost host{BenchScreens::OffscreenOptions(), folder.get()};
    ProductionWorld world(*folder, host.App());
    CommonScreenOver common(world);
    for (int i = 0; i < 3; ++i) host.App().Frame(1.0 / 60);
    for (auto _ : state) {
        world.Change();
        common.Change();
        host.App().Frame(1.0 / 60);
    }
    BenchScreens::CaptureIfAsked(host, "production-with-top-bar-bench");
}
BENCHMARK(BM_ProductionScreenWithTopBarFrame)->Unit(benchmark::kMillisecond);

void BM_ProductionScreenWithTopBarFrameHeadless(benchmark::State& state) {
    auto folder = ShippedResources();
    Localization::ScopedLocalizationFacade facade{ShippedEnglish(folder)};
    Platform::Engine::HeadlessApplication app;
    ProductionWorld world(*folder, app);
    CommonScreenOver common(world);
    for (int i = 0; i < 3; ++i) app.Frame(1.0 / 60);
    std::vector<Platform::Ui::DrawItem> items;
    for (auto _ : state) {
        world.Change();
        common.Change();
        app.Frame(1.0 / 60);
        items.clear();
        Platform::Ui::BuildDrawList(Platform::Ui::UiSystem::Current(), items);
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_ProductionScreenWithTopBarFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
