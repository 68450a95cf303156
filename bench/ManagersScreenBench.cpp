// The researchers tab bound to a main world of the shipped balance (every researcher of the world,
// three of them owned), with the game's sprites:
//   - BM_SwitchSortMode: a tap on the sort switch, headless: every card re-sorted by the next mode
//     and re-sectioned (owned, available, locked), each shown card view bound again: the goal is
//     under 1 ms.
//   - BM_DrawManagersFrame: a frame in which the list is dragged by a thirtieth of its viewport
//     (about 60 px, back at its ends), drawn to an offscreen 1080 x 1920 window by SDL's software
//     renderer under SDL's offscreen video driver: the goal is under 8 ms.
//   - BM_DrawManagersPageJump: the same with a jump of a whole viewport a frame, so that every
//     frame shows cards the last one did not: the renderer's scaled copies of the portraits, made
//     for a picture seen two frames running, never serve.

#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/app/support/SpriteNames.h"
#include "Game/Assets/IconsManager.h"
#include "Game/Assets/SpriteProvider.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "Localization/LocalizationFacade.h"
#include "OffscreenHost.h"
#include "PageScroll.h"
#include "SdlApplicationHost.h"
#include "ShippedMainWorld.h"
#include "ShippedResources.h"
#include "UI/Models/Factories/DynamicModelsFactory.h"
#include "UI/Models/Managers/CardDataFactory.h"
#include "UI/Models/Managers/ManagersScreenModel.h"
#include "UI/Screens/Managers/ManagersScreen.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/TemplateRegistry.h"
#include "ui/UiSystem.h"

namespace {

using UI::Screens::Managers::ManagersScreen;
namespace M = GameLogic::Modules;
using BenchScreens::ShippedEnglish;
using BenchScreens::ShippedResources;

// The shipped main world with three researchers owned and the researchers tab bound to it, on
// `app`; the game's sprites are installed while it lives.
struct ManagersWorld {
    ManagersWorld(const Platform::IResourceFolder& folder, Platform::Engine::Application& app) : main(folder, app, {}) {
        auto& world = *main.world->Container();
        auto sprites = std::make_shared<Game::Assets::SpriteProvider>();
        sprites->Inject(world.Resolve<M::Industries::IIndustryModule>(), std::make_shared<App::Testing::SpriteNames>());
        Game::Assets::IconsManager::InitWithProvider(sprites);
        auto resources = world.Resolve<M::Resource::IResourceModule>();
        for (const char* researcher : {"rs0001", "rs0005", "rs0006"})
            resources->AddAmount(TypedEntities::ItemId(researcher), Scripts::Utils::MathUtils::BigDouble(1.0));

        screens = main.world->CreateSubContainer();
        screens->Bind<UI::Models::Managers::CardDataFactory, UI::Models::Managers::ICardDataFactory>([](Platform::Di::Container& c) {
            return std::make_shared<UI::Models::Managers::CardDataFactory>(c.Resolve<std::vector<Balance::ResearcherData>>());
        });
        screens->Bind<UI::Models::Factories::DynamicModelsFactory>([](Platform::Di::Container& c) {
            return std::make_shared<UI::Models::Factories::DynamicModelsFactory>(c.shared_from_this());
        });
        model = std::make_shared<UI::Models::Managers::ManagersScreenModel>(
            screens->Resolve<M::Researchers::IResearchersModule>(), screens->Resolve<UI::Models::Managers::ICardDataFactory>(),
            screens->Resolve<UI::Models::Factories::DynamicModelsFactory>());

        ManagersScreen::Register(registry);
        auto& canvas = Platform::Ui::RectTransform::Create("Canvas");
        canvas.Add<Platform::Ui::Canvas>();
        screen = &registry.Instantiate<ManagersScreen>(ManagersScreen::TemplateName, &canvas);
        screen->Bind(model);
        screen->Show();
    }
    ~ManagersWorld() {
        Game::Assets::IconsManager::Clear();
        if (screens) screens->Dispose();
    }

    BenchScreens::ShippedMainWorld main;
    std::shared_ptr<Platform::Di::Container> screens;
    std::shared_ptr<UI::Models::Managers::ManagersScreenModel> model;
    Platform::Ui::TemplateRegistry registry;
    ManagersScreen* screen = nullptr;
};

void BM_SwitchSortMode(benchmark::State& state) {
    auto folder = ShippedResources();
    Localization::ScopedLocalizationFacade facade{ShippedEnglish(folder)};
    Platform::Engine::HeadlessApplication app;
    ManagersWorld managers(*folder, app);
    app.Frame(1.0 / 60);
    for (auto _ : state) managers.screen->OnModeChanged();
    state.counters["researchers"] = static_cast<double>(managers.model->Data().Managers().size());
}
BENCHMARK(BM_SwitchSortMode)->Unit(benchmark::kMillisecond);

void DrawFrames(benchmark::State& state, float pagesPerFrame) {
    auto folder = ShippedResources();
    Localization::ScopedLocalizationFacade facade{ShippedEnglish(folder)};
    RenderSdl::SdlApplicationHost host{BenchScreens::OffscreenOptions(), folder.get()};
    ManagersWorld managers(*folder, host.App());
    for (int i = 0; i < 3; ++i) host.App().Frame(1.0 / 60);
    Platform::Ui::UiSystem::Current().FlushLayout();
    BenchScreens::CaptureIfAsked(host, "managers-screen");
    auto& scroll = *managers.screen->Owner().FindChild("List")->GetComponent<Platform::Ui::ScrollRect>();
    BenchScreens::PageScroll pages(scroll, scroll.Content(), pagesPerFrame);
    for (auto _ : state) {
        pages.Next();
        host.App().Frame(1.0 / 60);
    }
    state.counters["pages"] = pages.Pages();
    state.counters["researchers"] = static_cast<double>(managers.model->Data().Managers().size());
}

void BM_DrawManagersFrame(benchmark::State& state) { DrawFrames(state, 1.0f / 30); }
BENCHMARK(BM_DrawManagersFrame)->Unit(benchmark::kMillisecond);

void BM_DrawManagersPageJump(benchmark::State& state) { DrawFrames(state, 1.0f); }
BENCHMARK(BM_DrawManagersPageJump)->Unit(benchmark::kMillisecond);

}  // namespace
