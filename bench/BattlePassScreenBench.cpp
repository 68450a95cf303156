// The battle-pass screen's reward track bound to a main world of the shipped balance (every level
// of its track), drawn to an offscreen 1080 x 1920 window by SDL's software renderer under SDL's
// offscreen video driver (no display needed):
//   - BM_ScrollTrackPage: a frame in which the track scrolls by a full page (up and down again at
//     its ends), drawn: the goal is under 8 ms.
//   - BM_ReachLevel: a level reached (the module moves one level from the locked list to the
//     unlocked one), its two row changes processed, headless (no frame): the goal is under 0.5 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "../tests/client/support/FakeRewardViewService.h"
#include "../tests/client/support/FakeScenarioFactory.h"
#include "Analytics/AnalyticsService.h"
#include "Balance/GameBalance.h"
#include "Game/Assets/IconsManager.h"
#include "GameLogic/Common/Updater/FrameUpdater.h"
#include "GameLogic/Modules/BattlePass/IBattlePassModule.h"
#include "GameLogic/Modules/GameModules.h"
#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/StateFactory.h"
#include "Localization/LocalizationFacade.h"
#include "Localization/ResourcesLocalesProvider.h"
#include "OffscreenHost.h"
#include "PageScroll.h"
#include "ShippedMainWorld.h"
#include "ShippedResources.h"
#include "SdlApplicationHost.h"
#include "UI/Models/Factories/RewardsDataFactory.h"
#include "UI/Screens/BattlePass/BattlePassScreen.h"
#include "UI/Screens/BattlePass/BattlePassTemplates.h"
#include "engine/Application.h"
#include "engine/HeadlessApplication.h"
#include "errors/Error.h"
#include "resources/ResourceFolder.h"
#include "time/ManualClock.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/UiSystem.h"

namespace {

using namespace UI::Screens::BattlePass;
namespace M = GameLogic::Modules;

using BenchScreens::ShippedEnglish;
using BenchScreens::ShippedResources;

// A main world of the shipped balance with the battle-pass screen bound to it, on `app`.
struct TrackScreen {
    // A player who has reached the battle pass: the pass turns on in the modules' first updates,
    // which choose its track.
    TrackScreen(const Platform::IResourceFolder& folder, Platform::Engine::Application& app)
        : main(folder, app, [](const Balance::GameBalance& balance, PlayerState::State& state) {
              state.Common->ActiveFeatures = NewLogic::TypedEntities::Features::BattlePass;
              state.MainWorld->Rank = balance.BattlepassConfig->UnlockRank;
          }) {
        auto& c = *main.world->Container();
        bp = c.Resolve<M::BattlePass::IBattlePassModule>();
        if (bp->Rewards().LockedRewards().Count() == 0) throw Platform::Error("The shipped battle-pass track has no level to reach");
        auto researchers = c.Resolve<M::Researchers::IResearchersModule>();
        model = std::make_shared<BattlePassScreenModel>(
            bp, researchers, *c.Resolve<Balance::BattlepassConfigData>(), *c.Resolve<Balance::SpecOpsSystemData>(),
            std::make_shared<Support::FakeScenarioFactory>(), c.Resolve<M::Gacha::IGachaModule>(),
            std::make_shared<UI::Models::Factories::RewardsDataFactory>(researchers),
            std::make_shared<Support::FakeRewardViewService>(), c.Resolve<NewLogic::Analytics::AnalyticsService>());

        BattlePassTemplates::Register(registry);
        canvas = &Platform::Ui::RectTransform::Create("Canvas");
        canvas->Add<Platform::Ui::Canvas>();
        screen = &registry.Instantiate<BattlePassScreen>(BattlePassScreen::TemplateName, canvas);
        screen->Bind(model);
        screen->Show();
        screen->SetRewards();
        auto* track = screen->Owner().FindChild("RewardsPage/Track");
        scroll = track->GetComponent<Platform::Ui::ScrollRect>();
    }
    BenchScreens::ShippedMainWorld main;
    std::shared_ptr<M::BattlePass::IBattlePassModule> bp;
    std::shared_ptr<BattlePassScreenModel> model;
    Platform::Ui::TemplateRegistry registry;
    Platform::Ui::RectTransform* canvas = nullptr;
    BattlePassScreen* screen = nullptr;
    Platform::Ui::ScrollRect* scroll = nullptr;
};

void BM_ScrollTrackPage(benchmark::State& state) {
    auto folder = ShippedResources();
    Localization::ScopedLocalizationFacade facade{ShippedEnglish(folder)};
    RenderSdl::SdlApplicationHost host{BenchScreens::OffscreenOptions(), folder.get()};
    TrackScreen track(*folder, host.App());
    for (int i = 0; i < 3; ++i) host.App().Frame(1.0 / 60);
    Platform::Ui::UiSystem::Current().FlushLayout();
    const auto levels = static_cast<double>(track.bp->Rewards().UnlockedRewards().Count() + track.bp->Rewards().LockedRewards().Count());
    const auto& content = *Platform::Ui::RectTransform::Of(*track.screen->Owner().FindChild("RewardsPage/Track/Content"));
    BenchScreens::PageScroll pages(*track.scroll, content);
    for (auto _ : state) {
        pages.Next();
        host.App().Frame(1.0 / 60);
    }
    state.counters["levels"] = levels;
    state.counters["pages"] = pages.Pages();
}
BENCHMARK(BM_ScrollTrackPage)->Unit(benchmark::kMillisecond);

void BM_ReachLevel(benchmark::State& state) {
    auto folder = ShippedResources();
    Localization::ScopedLocalizationFacade facade{ShippedEnglish(folder)};
    Platform::Engine::HeadlessApplication app;
    std::unique_ptr<TrackScreen> track;
    for (auto _ : state) {
        if (!track || track->bp->Rewards().LockedRewards().Count() == 0) {
            state.PauseTiming();
            track.reset();
            track = std::make_unique<TrackScreen>(*folder, app);
            app.Frame(1.0 / 60);
            state.ResumeTiming();
        }
        track->bp->Rewards().ForceUnlockNextLevel();
    }
}
// One climb of the shipped track (64 levels) a run: a new world for each is paid outside the timing.
BENCHMARK(BM_ReachLevel)->Unit(benchmark::kMicrosecond)->Iterations(60)->Repetitions(5);

}  // namespace
