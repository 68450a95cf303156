// The top bar and tab bar model (CommonScreenModel) over a main world of the shipped balance with
// every tab open, its three amounts bound to labels (Util::ObservableExtension::BindText) and each
// tab's badge counter to a label, in frames where the three amounts change and the first trader's
// CanTrade flips (its item alternates between none and the trade's price, so the industry tab's
// badge recounts):
//   - BM_CommonScreenLogic: the frame's changes and what they notify, no drawing: the goal is
//     under 0.05 ms.
//   - BM_CommonScreenOverProductionFrame: the same frame drawn by SDL's software renderer to an
//     offscreen 1080 x 1920 window, a stand-in top bar and tab bar (plain panels and labels over
//     the model) over the real production screen of bench/ProductionScreenWorld.h, whose rows
//     change as in bench/ProductionScreenBench.cpp: the goal is under 8 ms.
// With BRINDLEMOOR_BENCH_SHOTS set, the drawn case writes its last frame there.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../tests/client/support/RecordingScenarioExecutor.h"
#include "GameLogic/Modules/Events/IEventScheduleModule.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Trade/ITradeModule.h"
#include "Localization/LocalizationFacade.h"
#include "OffscreenHost.h"
#include "ProductionScreenWorld.h"
#include "SdlApplicationHost.h"
#include "ShippedResources.h"
#include "UI/Models/CommonScreen/CommonScreenModel.h"
#include "UI/Screens/ProductionScreen/ProductionScreenStyle.h"
#include "Util/ObservableExtension.h"
#include "engine/HeadlessApplication.h"
#include "rx/Subscription.h"
#include "ui/Builders.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

namespace M = GameLogic::Modules;
using BenchScreens::ProductionWorld;
using BenchScreens::ShippedEnglish;
using BenchScreens::ShippedResources;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using UI::Models::CommonScreen::CommonScreenModel;

constexpr float TopBarHeight = 120.0f;

// The model over the production world's services, the stand-in bars on `canvas` bound to it.
struct CommonScreen {
    explicit CommonScreen(ProductionWorld& world, Platform::Ui::RectTransform& canvas) : world(world) {
        auto& c = *world.screens;
        using NewLogic::TypedEntities::Features;
        c.Resolve<M::IFeaturesModule>()->Activate(Features::Trades | Features::Researchers | Features::Store |
                                                  Features::BattlePass | Features::Events);
        model = std::make_shared<CommonScreenModel>(CommonScreenModel::Services{
            std::make_shared<Support::RecordingScenarioExecutor>(), world.resources, c.Resolve<M::Researchers::IResearchersModule>(),
            c.Resolve<M::Rank::IRankModule>(), c.Resolve<M::IFeaturesModule>(), c.Resolve<M::Events::IEventScheduleModule>(),
            c.Resolve<M::Trade::ITradeModule>(), world.main.parent->Resolve<NewLogic::Analytics::AnalyticsService>(),
            c.Resolve<Balance::MiscData>()});
        trader = c.Resolve<M::Trade::ITradeModule>()->Trades().front().second;
        tradeItem = c.Resolve<M::Trade::ITradeModule>()->Trades().front().first;
        Build(canvas);
    }
    ~CommonScreen() { subscriptions.Dispose(); }

    void Build(Platform::Ui::RectTransform& canvas) {
        using namespace Platform::Ui;
        const LabelStyle amount{44.0f, Color::White(), Alignment::MiddleCenter};
        const LabelStyle small{28.0f, Color::White(), Alignment::MiddleCenter};
        auto& top = Child("TopBar", canvas).Pin({0.5f, 1.0f}, {0.0f, 0.0f}, {1080.0f, TopBarHeight});
        top.Add<Image>().SetColor(Color::Rgba(0x151925F0));
        const auto& data = model->Data();
        const Platform::Rx::IObservable<BigDouble>* amounts[] = {&data.Trade(), &data.Science(), &data.Premium()};
        for (int i = 0; i < 3; ++i) {
            auto& label = Label("Amount" + std::to_string(i), top, amount);
            label.Node().Pin({0.0f, 0.5f}, {40.0f + 340.0f * i, 0.0f}, {320.0f, 80.0f});
            subscriptions += Util::ObservableExtension::BindText(*amounts[i], label);
        }
        const float inset = UI::Screens::ProductionScreen::ProductionScreenStyle::BottomInset;
        auto& tabs = Child("TabBar", canvas).Pin({0.5f, 0.0f}, {0.0f, 0.0f}, {1080.0f, inset});
        tabs.Add<Image>().SetColor(Color::Rgba(0x151925FF));
        const auto& elements = data.BottomElements();
        const float width = 1080.0f / static_cast<float>(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            auto& tab = Child("Tab" + std::to_string(i), tabs).Pin({0.0f, 0.5f}, {width * i + 6.0f, 0.0f}, {width - 12.0f, inset - 24.0f});
            tab.Add<Image>().SetColor(Color::Rgba(0x2B3142FF));
            auto& text = Label("Text", tab, small);
            text.Node().Pin({0.5f, 0.0f}, {0.0f, 12.0f}, {width - 24.0f, 40.0f});
            subscriptions += Util::ObservableExtension::BindText(elements[i].second->BottomText(), text);
            auto& badge = Label("Badge", tab, small);
            badge.Node().Pin({1.0f, 1.0f}, {-8.0f, -8.0f}, {48.0f, 40.0f});
            subscriptions += Util::ObservableExtension::BindText(elements[i].second->NotificationsCounter(), badge);
        }
    }

    // The three amounts change; the first trader's item goes between none and its price.
    void Change() {
        const auto& data = model->Data();
        world.resources->AddAmount(data.PrimaryItem(), BigDouble(7.0));
        world.resources->AddAmount(data.SoftItem(), BigDouble(1.0));
        world.resources->AddAmount(data.HardItem(), BigDouble(1.0));
        flip = !flip;
        world.resources->SetAmount(tradeItem, flip ? trader->NextPrice().Value() : BigDouble(0.0));
    }

    ProductionWorld& world;
    std::shared_ptr<CommonScreenModel> model;
    std::shared_ptr<M::Trade::ITrader> trader;
    TypedEntities::ItemId tradeItem;
    Platform::Rx::DisposableList subscriptions;
    bool flip = false;
};

void BM_CommonScreenLogic(benchmark::State& state) {
    auto folder = ShippedResources();
    Localization::ScopedLocalizationFacade facade{ShippedEnglish(folder)};
    Platform::Engine::HeadlessApplication app;
    ProductionWorld world(*folder, app);
    CommonScreen common(world, world.canvas);
    for (int i = 0; i < 3; ++i) app.Frame(1.0 / 60);
    int flips = 0;
    bool last = common.trader->CanTrade().Value();
    for (auto _ : state) {
        common.Change();
        flips += common.trader->CanTrade().Value() != last;
        last = common.trader->CanTrade().Value();
    }
    state.counters["flips"] = benchmark::Counter(flips, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CommonScreenLogic)->Unit(benchmark::kMicrosecond);

void BM_CommonScreenOverProductionFrame(benchmark::State& state) {
    auto folder = ShippedResources();
    Localization::ScopedLocalizationFacade facade{ShippedEnglish(folder)};
    RenderSdl::SdlApplicationHost host{BenchScreens::OffscreenOptions(), folder.get()};
    ProductionWorld world(*folder, host.App());
    CommonScreen common(world, world.canvas);
    for (int i = 0; i < 3; ++i) host.App().Frame(1.0 / 60);
    for (auto _ : state) {
        world.Change();
        common.Change();
        host.App().Frame(1.0 / 60);
    }
    state.counters["tabs"] = static_cast<double>(common.model->Data().BottomElements().size());
    BenchScreens::CaptureIfAsked(host, "common-screen-bench");
}
BENCHMARK(BM_CommonScreenOverProductionFrame)->Unit(benchmark::kMillisecond);

}  // namespace
