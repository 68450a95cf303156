// The shop tab bound to a main world of the shipped balance (every store section, the card-shop
// deals and the live starting offer):
//   - BM_ScrollShopPage: a frame in which the page scrolls by one viewport height (back at its
//     ends), drawn to an offscreen 1080 x 1920 window by SDL's software renderer under SDL's
//     offscreen video driver: the goal is under 8 ms.
//   - BM_BindShop: what a world start pays for the shop, headless: the model made over the world
//     (its six sections and the offers) and the screen made from its template and bound: the goal
//     is under 5 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "../tests/client/support/FakeRewardViewService.h"
#include "../tests/client/support/FakeScenarioFactory.h"
#include "../tests/client/support/FakeUIManager.h"
#include "Analytics/AnalyticsService.h"
#include "Balance/GameBalance.h"
#include "GameLogic/Common/Updater/FrameUpdater.h"
#include "GameLogic/Modules/BattlePass/IBattlePassModule.h"
#include "GameLogic/Modules/GameModules.h"
#include "GameLogic/Modules/Offers/IOfferModule.h"
#include "GameLogic/StateFactory.h"
#include "Initialization/Tasks/InitClientSystemsTask.h"
#include "Localization/LocalizationFacade.h"
#include "OffscreenHost.h"
#include "PageScroll.h"
#include "SdlApplicationHost.h"
#include "ShippedMainWorld.h"
#include "ShippedResources.h"
#include "ScreenServices.h"
#include "UI/Models/Factories/DynamicModelsFactory.h"
#include "UI/Models/Factories/RewardsDataFactory.h"
#include "UI/Models/Managers/CardDataFactory.h"
#include "UI/Screens/Shop/ShopScreen.h"
#include "UI/Screens/Shop/ShopTemplates.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "errors/Error.h"
#include "time/ManualClock.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/UiSystem.h"

namespace {

using namespace UI::Screens::Shop;
namespace M = GameLogic::Modules;
using BenchScreens::ShippedEnglish;
using BenchScreens::ShippedResources;

// A main world of the shipped balance with the services the shop asks for, on `app`.
struct ShopWorld {
    // A player whose shop is open: the card shop deals its first researchers in the modules' first
    // updates.
    ShopWorld(const Platform::IResourceFolder& folder, Platform::Engine::Application& app)
        : main(folder, app, [](const Balance::GameBalance&, PlayerState::State& state) {
              state.Common->ActiveFeatures |= NewLogic::TypedEntities::Features::Store;
          }) {
        screens = main.world->CreateSubContainer();
        auto& ui = Platform::Engine::GameObject::Create("Dialogs").AddComponent<Support::FakeUIManager>();
        dialogs = &ui;
        screens->BindInstance<UI::Core::IUIManager>(std::shared_ptr<UI::Core::IUIManager>(std::shared_ptr<void>(), &ui));
        BenchScreens::BindScreenServices(*screens);
        screens->Bind<UI::Models::Factories::RewardsDataFactory>([](Platform::Di::Container& c) {
            return std::make_shared<UI::Models::Factories::RewardsDataFactory>(c.Resolve<M::Researchers::IResearchersModule>());
        });
        Initialization::Tasks::InitClientSystemsTask::BindOfferServices(*screens);
        screens->Resolve<M::Offers::IOfferModule>()->TriggerNewOffers();
        ShopTemplates::Register(registry);
    }
    ~ShopWorld() {
        if (screens) screens->Dispose();
    }

    std::shared_ptr<ShopScreenModel> MakeModel() { return ShopScreenModel::Create(*screens); }
    // The screen made from its template on `canvas` and bound to `model`.
    ShopScreen& MakeScreen(Platform::Ui::RectTransform& canvas, std::shared_ptr<ShopScreenModel> model) {
        auto& screen = registry.Instantiate<ShopScreen>(ShopScreen::TemplateName, &canvas);
        screen.Bind(std::move(model));
        screen.Show();
        return screen;
    }

    BenchScreens::ShippedMainWorld main;
    std::shared_ptr<Platform::Di::Container> screens;
    Support::FakeUIManager* dialogs = nullptr;
    Platform::Ui::TemplateRegistry registry;
};

Platform::Ui::RectTransform& MakeCanvas() {
    auto& canvas = Platform::Ui::RectTransform::Create("Canvas");
    canvas.Add<Platform::Ui::Canvas>();
    return canvas;
}

void BM_ScrollShopPage(benchmark::State& state) {
    auto folder = ShippedResources();
    Localization::ScopedLocalizationFacade facade{ShippedEnglish(folder)};
    RenderSdl::SdlApplicationHost host{BenchScreens::OffscreenOptions(), folder.get()};
    ShopWorld shop(*folder, host.App());
    auto model = shop.MakeModel();
    auto& screen = shop.MakeScreen(MakeCanvas(), model);
    for (int i = 0; i < 3; ++i) host.App().Frame(1.0 / 60);
    Platform::Ui::UiSystem::Current().FlushLayout();
    auto& scroll = *screen.Owner().FindChild("Page")->GetComponent<Platform::Ui::ScrollRect>();
    BenchScreens::PageScroll pages(scroll, scroll.Content());
    for (auto _ : state) {
        pages.Next();
        host.App().Frame(1.0 / 60);
    }
    state.counters["pages"] = pages.Pages();
    state.counters["offers"] = static_cast<double>(model->Offers().ActiveOffers().Count());
    state.counters["deals"] = static_cast<double>(model->StoreScreenData().Researchers().Items().Count());
}
BENCHMARK(BM_ScrollShopPage)->Unit(benchmark::kMillisecond);

void BM_BindShop(benchmark::State& state) {
    auto folder = ShippedResources();
    Localization::ScopedLocalizationFacade facade{ShippedEnglish(folder)};
    Platform::Engine::HeadlessApplication app;
    ShopWorld shop(*folder, app);
    auto& canvas = MakeCanvas();
    for (auto _ : state) {
        auto& screen = shop.MakeScreen(canvas, shop.MakeModel());
        state.PauseTiming();
        screen.Owner().Destroy();
        app.Frame(1.0 / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BindShop)->Unit(benchmark::kMillisecond);

}  // namespace
