#include "GameApp.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <iostream>
#include <thread>

#include "AppOptions.h"
#include "DesktopServices.h"
#include "Initialization/LoadThrough.h"
#include "SdlApplicationHost.h"
#include "UI/Core/UIManager.h"
#include "UI/Core/UIRoot.h"
#include "UI/GameTemplates.h"
#include "VisualHelper/VisualHelper.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "random/EngineRandomSource.h"
#include "services/DataFolder.h"
#include "services/DataFolderLock.h"
#include "services/CrashReportingService.h"
#include "services/IDeviceInfo.h"
#include "time/SystemMonotonicClock.h"

namespace App {

namespace {

std::atomic<bool> quitSignalled{false};

extern "C" void OnQuitSignal(int) { quitSignalled = true; }

// Turns SIGINT and SIGTERM into the application's quit, in a window as headless (SDL's own
// handler only posts a quit event the game does not act on).
class QuitOnSignal final : public Platform::Engine::Component {
protected:
    void Update() override {
        if (quitSignalled) Platform::Engine::Application::Current().Quit();
    }
};

void InstallQuitOnSignal() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
    auto& object = Platform::Engine::GameObject::Create("QuitOnSignal");
    object.DontDestroyOnLoad();
    object.AddComponent<QuitOnSignal>();
}

// Frames of the real time since the previous one, at most 60 a second, until the game quits.
int RunHeadless(Platform::Engine::HeadlessApplication& app) {
    Platform::SystemMonotonicClock clock;
    const auto step = Platform::TimeSpan::FromTicks(Platform::TimeSpan::TicksPerSecond / 60);
    Platform::TimeSpan last = clock.Elapsed();
    Platform::TimeSpan frameTime = Platform::TimeSpan::Zero();
    while (!app.IsQuitRequested()) {
        app.Frame(frameTime);
        const Platform::TimeSpan next = last + step;
        const Platform::TimeSpan now = clock.Elapsed();
        if (now < next) std::this_thread::sleep_for(std::chrono::microseconds((next - now).Ticks() / 10));
        const Platform::TimeSpan after = clock.Elapsed();
        frameTime = after - last;
        last = after;
    }
    return 0;
}

}  // namespace

GameApp::GameApp(std::shared_ptr<Platform::ResourceFolder> resources, std::filesystem::path dataFolder)
    : _resources(std::move(resources)), _dataFolder(std::move(dataFolder)) {}

void GameApp::Install(Platform::Engine::Application& app) {
    app.Scenes().RegisterScene(FirstScene, [this](Platform::Engine::Application&) {
        auto crashes = std::make_shared<Platform::Services::CrashReportingService>(
            std::make_shared<Platform::Services::DataFolder>(_dataFolder));
        Platform::Engine::GameObject::Create("LoadThrough").AddComponent<Initialization::LoadThrough>(crashes);
    });
    app.Scenes().RegisterScene(GameScene, [this](Platform::Engine::Application& current) { BuildGameScene(current); });
    app.Scenes().LoadScene(0);
}

void GameApp::BuildGameScene(Platform::Engine::Application&) {
    auto root = std::make_shared<Platform::Di::Container>();
    DesktopServices::Bind(*root, _resources, _dataFolder);
    auto settings = root->Resolve<Settings::GameSettingsData>();

    // The instances of the last game scene are gone by now: a new registry for the new scene.
    _templates = std::make_unique<Platform::Ui::TemplateRegistry>();
    auto palette = ::VisualHelper::VisualHelper::Load(*_resources);
    UI::GameTemplates::Register(*_templates, {root->Resolve<Platform::Services::ICrashReportingService>(),
                                              {root->Resolve<Platform::Services::IDeviceInfo>()->Version(), settings, {}}},
                                palette);
    auto& screens = _templates->Instantiate<UI::Core::UIManager>(UI::Core::UIRoot::Name, nullptr);

    Initialization::InitBehaviour::Parts parts{screens, palette, _templates.get()};
    Initialization::InitBehaviour::Services services{
        root, {settings, _resources, std::make_shared<Platform::EngineRandomSource>()}, {}};
    _behaviour = Platform::Engine::GameObject::Create("InitBehaviour")
                     .AddComponent<Initialization::InitBehaviour>(std::move(parts), std::move(services));
}

int GameApp::Main(int argc, char** argv) {
    AppOptions options;
    try {
        options = AppOptions::Parse(argc, argv);
    } catch (const OptionError& error) {
        std::cerr << "brindlemoor: " << error.what() << '\n';
        return 2;
    }
    try {
        const auto dataFolder = Platform::Services::DataFolder::FindRoot(argc, argv);
        std::filesystem::create_directories(dataFolder);
        // One game per data folder: the lock is taken before anything is written there (the log
        // included) and held for the whole run; a second game stops here with the reason.
        const auto folderLock = Platform::Services::DataFolderLock::Acquire(dataFolder);
        Platform::EngineLog::AddFile(dataFolder / LogFileName);
        const auto resourcesRoot = Platform::ResourceFolder::FindRoot(argc, argv);
        if (!resourcesRoot) throw Platform::Error("No resources folder found: give one with --resources DIR");
        auto resources = std::make_shared<Platform::ResourceFolder>(*resourcesRoot);
        GameApp game(resources, dataFolder);
        if (options.Headless) {
            Platform::Engine::HeadlessApplication app;
            InstallQuitOnSignal();
            game.Install(app);
            const int code = RunHeadless(app);
            app.Shutdown();
            return code;
        }
        auto hostOptions = RenderSdl::SdlHostOptions::FromArguments(argc, argv);
        // Under the offscreen driver an accelerated renderer claims vsync without waiting (and
        // spreads its GL over every core): the software renderer is paced by the host instead.
        if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && std::string_view(driver) == "offscreen")
            hostOptions.Window.Software = true;
        RenderSdl::SdlApplicationHost host(hostOptions, resources.get());
        InstallQuitOnSignal();
        game.Install(host.App());
        const int code = host.Run();
        host.App().Shutdown();
        return code;
    } catch (const std::exception& error) {
        std::cerr << "brindlemoor: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace App
