#include "Initialization/InitBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../client/Initialization/AppServices.h"
#include "../client/Initialization/LoopbackBackend.h"
#include "GameLogic/Modules/Events/IEventScheduleModule.h"
#include "HttpNetwork/HttpNetworkManager.h"
#include "Initialization/Data/StateHolder.h"
#include "Initialization/NetErrorDialog.h"
#include "PlayerState/State.h"
#include "StateLogic/StateReaderWriterUtils.h"
#include "errors/Error.h"
#include "resources/ResourceFolder.h"
#include "UI/Core/UIRoot.h"
#include "UI/GameTemplates.h"
#include "UI/Screens/ProductionScreen/ProductionScreen.h"
#include "UI/Screens/ScreenPalette.h"
#include "support/PictureProbe.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "random/EngineRandomSource.h"
#include "support/Screenshot.h"
#include "ui/Image.h"
#include "ui/UiTestDriver.h"

namespace Initialization {
namespace {

using TypedEntities::WorldId;

// The game scene over test services: the game's templates and root UI, and the start-up component.
struct GameScene {
    GameScene(Testing::AppServices& services, const std::string& address) {
        services.data->WriteText("NetworkOverride.txt", address);
        services.Bind(*root);
        UI::GameTemplates::Register(registry, {services.crashes, {"1.2.3", services.settings, {}}});
        screens = &registry.Instantiate<UI::Core::UIManager>(UI::Core::UIRoot::Name, nullptr);
        auto& object = Platform::Engine::GameObject::Create("InitBehaviour");
        behaviour = &object.AddComponent<InitBehaviour>(
            InitBehaviour::Parts{*screens, nullptr, &registry},
            InitBehaviour::Services{root, {services.settings, services.resources, std::make_shared<Platform::EngineRandomSource>()},
                                    [this] { ++restarts; }});
    }
    WorldOwner& Owner() const { return *behaviour->Owner(); }
    bool Running() const { return behaviour->Owner() && behaviour->Owner()->IsWorldRunning(); }

    std::shared_ptr<Platform::Di::Container> root = std::make_shared<Platform::Di::Container>();
    Platform::Ui::TemplateRegistry registry;
    UI::Core::UIManager* screens = nullptr;
    InitBehaviour* behaviour = nullptr;
    int restarts = 0;
};

class InitBehaviourTest : public testing::Test {
protected:
    // Frames of 0.05 s, with the platform sign-in answered and a moment of real time for the
    // backend, until `done`.
    bool StepUntil(Platform::Engine::Application& app, const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            if (services.gameServices->PendingCount() > 0) services.gameServices->Answer(true, "ok");
            services.clock->Advance(Platform::TimeSpan::FromSeconds(0.05));
            app.Frame(0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    static bool Active(Platform::Engine::Application& app, const char* path) {
        return Platform::Ui::UiTestDriver(app).IsActive(path);
    }

    Platform::ScopedEngineLogCapture log;
    Testing::LoopbackBackend backend;
    Testing::AppServices services;
};

TEST_F(InitBehaviourTest, LoadsTheMainWorldThenSwitchesWorldsKeepingRootServicesAndSavingEachLeftWorld) {
    Platform::Engine::HeadlessApplication app;
    std::vector<float> progress;
    {
        GameScene scene(services, backend.Address());
        auto watch = scene.behaviour->LoadingProgress().Subscribe([&](float value) { progress.push_back(value); });
        app.Frame(0.05);
        EXPECT_TRUE(Active(app, "UIRoot/Loading"));
        ASSERT_TRUE(StepUntil(app, [&] { return scene.Running(); }));
        EXPECT_FALSE(Active(app, "UIRoot/Loading"));
        // The app graph fills 0..0.3 of the bar, the first world 0.3..1, never going back.
        ASSERT_GE(progress.size(), 4u);
        EXPECT_NE(std::find(progress.begin(), progress.end(), 0.3f), progress.end());
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_FLOAT_EQ(progress.back(), 1.0f);
        EXPECT_TRUE(scene.screens->IsShown(UI::Screens::ProductionScreen::ProductionScreen::TemplateName));

        auto resources = scene.root->Resolve<Game::Assets::GameResourcesManager>();
        auto network = scene.root->Resolve<HttpNetwork::HttpNetworkManager>();
        EXPECT_TRUE(resources->IsLoaded("main"));

        scene.Owner().LoadWorld(WorldId("no_such_world"));
        EXPECT_EQ(scene.Owner().WorldId(), WorldId::Main());
        EXPECT_TRUE(log.Contains("LoadWorld: no world is named 'no_such_world'; ignored"));

        const auto savesBefore = backend.storage->Saves().size();
        scene.Owner().LoadWorld(WorldId("orchard_fair"));
        EXPECT_FLOAT_EQ(scene.behaviour->LoadingProgress().Value(), 0.0f);
        EXPECT_TRUE(Active(app, "UIRoot/Loading"));
        EXPECT_FALSE(resources->IsLoaded("main"));  // the left world's group
        ASSERT_TRUE(StepUntil(app, [&] { return backend.storage->Saves().size() > savesBefore; }));
        ASSERT_TRUE(StepUntil(app, [&] { return scene.Running(); }));
        EXPECT_TRUE(resources->IsLoaded("orchard_fair"));
        EXPECT_EQ(scene.root->Resolve<HttpNetwork::HttpNetworkManager>(), network);
        EXPECT_FLOAT_EQ(scene.behaviour->LoadingProgress().Value(), 1.0f);

        // Collecting the event's rewards drops the event world: the main world loads.
        auto state = scene.root->Resolve<Data::StateHolder>()->State;
        state->EventWorld = nullptr;
        ASSERT_TRUE(StepUntil(app, [&] { return scene.Owner().WorldId() == WorldId::Main() && scene.Owner().IsWorldRunning(); }));
        EXPECT_FALSE(resources->IsLoaded("orchard_fair"));
        state->Common->ReviewDone = true;  // only the quit's save carries this
        app.Shutdown();  // the game ends: the world, then the root's backend client drains
    }
    ASSERT_FALSE(backend.storage->Saves().empty());
    EXPECT_TRUE(PlayerState::State::FromJson(backend.storage->Saves().back()).Common->ReviewDone);
}

constexpr const char* ConnectionButton = "UIRoot/NetworkError/NetErrorDialog/Panel/Connection";
// The production screen's buy-amount button, which the start of play shows.
constexpr const char* AmountButton = "UIRoot/Screens/ProductionScreen/UpperPanel/Amount";

// The dialog, its button listening (its "Show" has ended).
void SettleDialog(Platform::Engine::Application& app) {
    for (int i = 0; i < 10; ++i) app.Frame(0.05);
}

TEST_F(InitBehaviourTest, TheNetworkErrorDialogOverTheShownScreenTakesTheTapAndItsButtonRestartsOnce) {
    Platform::Engine::HeadlessApplication app;
    GameScene scene(services, backend.Address());
    ASSERT_TRUE(StepUntil(app, [&] { return scene.Running(); }));
    Platform::Ui::UiTestDriver ui(app);
    ASSERT_TRUE(ui.IsActive(AmountButton));

    int replaced = 0;
    scene.screens->ShowNetworkError([&] { ++replaced; });
    scene.Owner().NetworkError().Raise();  // the game's own show replaces that callback
    SettleDialog(app);
    // Above every layer: the screen beneath takes no tap.
    EXPECT_THROW(ui.Tap(AmountButton), Platform::InvalidOperationError);
    ui.Tap(ConnectionButton);
    ui.Tap(ConnectionButton);
    EXPECT_EQ(scene.restarts, 1);
    EXPECT_EQ(replaced, 0);
    app.Shutdown();
}

TEST_F(InitBehaviourTest, TheLoadingScreenCoversTheShownScreen) {
    Platform::Engine::HeadlessApplication app;
    GameScene scene(services, backend.Address());
    ASSERT_TRUE(StepUntil(app, [&] { return scene.Running(); }));
    scene.screens->ShowLoading(scene.behaviour->LoadingProgress());
    app.Frame(0.05);
    Platform::Ui::UiTestDriver ui(app);
    EXPECT_THROW(ui.Tap(AmountButton), Platform::InvalidOperationError);
    app.Shutdown();
}

// The bar: 0.3 x (completed app tasks / 10) during the app graph, 0.3 + 0.7 x (completed world
// tasks / 9) during the main world's, and k / 8 for an event world after a switch.
TEST_F(InitBehaviourTest, TheLoadingBarShowsTheShareOfCompletedTasks) {
    Platform::Engine::HeadlessApplication app;
    std::vector<float> first, switched;
    std::vector<float>* into = &first;
    GameScene scene(services, backend.Address());
    auto watch = scene.behaviour->LoadingProgress().Subscribe([&](float value) { into->push_back(value); });
    ASSERT_TRUE(StepUntil(app, [&] { return scene.Running(); }));
    into = &switched;
    scene.Owner().LoadWorld(WorldId("orchard_fair"));
    ASSERT_TRUE(StepUntil(app, [&] { return scene.Running(); }));

    const auto expectSteps = [](const std::vector<float>& seen, std::vector<float> steps) {
        for (float value : seen) {
            const bool onAStep = std::any_of(steps.begin(), steps.end(), [&](float step) { return std::abs(step - value) < 1e-5f; });
            EXPECT_TRUE(onAStep) << value;
        }
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    };
    std::vector<float> firstSteps;
    for (int k = 0; k <= 10; ++k) firstSteps.push_back(0.3f * static_cast<float>(k) / 10.0f);
    for (int k = 0; k <= 9; ++k) firstSteps.push_back(0.3f + 0.7f * static_cast<float>(k) / 9.0f);
    expectSteps(first, firstSteps);
    // Both graphs move the bar step by step, not in one jump.
    EXPECT_GE(std::count_if(first.begin(), first.end(), [](float v) { return v > 0.0f && v < 0.3f - 1e-5f; }), 2);
    EXPECT_GE(std::count_if(first.begin(), first.end(), [](float v) { return v > 0.3f + 1e-5f && v < 1.0f - 1e-5f; }), 2);
    std::vector<float> eventSteps;
    for (int k = 0; k <= 8; ++k) eventSteps.push_back(static_cast<float>(k) / 8.0f);
    ASSERT_FALSE(switched.empty());
    EXPECT_FLOAT_EQ(switched.front(), 0.0f);
    expectSteps(switched, eventSteps);
    EXPECT_FLOAT_EQ(switched.back(), 1.0f);
    app.Shutdown();
}

// A start-up task that fails (a damaged balance or events configuration) shows the network-error
// dialog, with the cause in the engine log, and the save of the last launch stays as it was.
TEST_F(InitBehaviourTest, ADamagedConfigurationShowsTheDialogAndLeavesTheSave) {
    {
        Platform::Engine::HeadlessApplication app;
        GameScene scene(services, backend.Address());
        ASSERT_TRUE(StepUntil(app, [&] { return scene.Running(); }));
        app.Shutdown();
    }
    const StateLogic::StateReaderWriterUtils file(*services.device);
    const auto saved = file.ReadState();
    ASSERT_NE(saved, "");
    const auto backendSaves = backend.storage->Saves().size();

    for (const auto& [damaged, task] : std::vector<std::pair<std::string, std::string>>{
             {"Balance/main.json", "LoadWorldBalance"}, {"Balance/EventsConfig.json", "LoadEventsConfig"}}) {
        SCOPED_TRACE(damaged);
        Platform::Services::Testing::TempFolder copy;
        std::filesystem::copy(BRINDLEMOOR_TEST_RESOURCES, copy.Path(), std::filesystem::copy_options::recursive);
        std::ofstream(copy.Path() / damaged, std::ios::trunc) << "{\"Resources\": [";
        services.resources = std::make_shared<Platform::ResourceFolder>(copy.Path());

        Platform::Engine::HeadlessApplication app;
        GameScene scene(services, backend.Address());
        ASSERT_TRUE(StepUntil(app, [&] { return Active(app, "UIRoot/NetworkError/NetErrorDialog"); }, 600));
        EXPECT_TRUE(log.Contains("[INIT] Init task " + task + " failed: "));
        EXPECT_FALSE(scene.Running());
        StepUntil(app, [] { return false; }, 20);
        app.Shutdown();
        EXPECT_EQ(file.ReadState(), saved);
        EXPECT_EQ(backend.storage->Saves().size(), backendSaves);
    }
}

}  // namespace
}  // namespace Initialization

namespace Initialization {
namespace {

TEST_F(InitBehaviourTest, Screenshot) {
    App::Testing::Screenshot shot;
    GameScene scene(services, backend.Address());
    ASSERT_TRUE(StepUntil(shot.App(), [&] { return scene.behaviour->LoadingProgress().Value() >= 0.3f; }));
    const auto loading = shot.Capture(App::Testing::Screenshot::Folder() / "init-loading.png");
    ASSERT_TRUE(loading->IsLoaded());
    // The bar (800 wide, 300 units above the foot) is filled from its left end; its right end shows
    // the track, which stands out from the background.
    const auto background = loading->At(100, 100);
    const auto track = App::Testing::Rgb(UI::Core::UIRootStyle::ProgressTrack);
    EXPECT_FALSE(App::Testing::Near(loading->At(540 - 380, 1600), background, 8));
    EXPECT_FALSE(App::Testing::Near(loading->At(540 - 380, 1600), track, 8));
    EXPECT_TRUE(App::Testing::Near(loading->At(540 + 380, 1600), track, 8));
    EXPECT_FALSE(App::Testing::Near(track, background, 24));

    ASSERT_TRUE(StepUntil(shot.App(), [&] { return scene.Running(); }));
    shot.Frames(2);
    const auto game = shot.Capture(App::Testing::Screenshot::Folder() / "init-game.png");
    ASSERT_TRUE(game->IsLoaded());
    const auto screenColour = App::Testing::Rgb(UI::Screens::ScreenPalette::Background);
    // The top bar over the screen's top edge; the empty part of the generator list above its one
    // row shows the production screen's own colour.
    EXPECT_FALSE(App::Testing::Near(game->At(540, 60), screenColour, 8));
    EXPECT_TRUE(App::Testing::Near(game->At(540, 800), screenColour, 8));
    // Below the top bar, the buy-amount button's label reads.
    Platform::Ui::UiTestDriver ui(shot.App());
    EXPECT_GT(App::Testing::LightPixels(*game, ui.Get(std::string(AmountButton) + "/Label")), 50);
    shot.App().Shutdown();
}

}  // namespace
}  // namespace Initialization
