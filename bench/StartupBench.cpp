// Start-up: a first launch on a fresh data folder against the backend in-process, from the game
// scene's start (InitBehaviour) to the first frame whose root UI takes a tap: the world's panel
// shown, the loading screen gone. Frames are paced at 1/60 s of real time, as the game runs them.
//
// Release builds read the backend's address only from the resources' "NetworkConfig", so the
// bench runs on its own copy of the resources with that file pointing at its backend's port.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "BackendServer.h"
#include "GameApp.h"
#include "SqliteBackendStorage.h"
#include "engine/HeadlessApplication.h"
#include "resources/ResourceFolder.h"
#include "ui/UiTestDriver.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A folder of its own under the system's temporary folder, removed at the end.
struct ScratchFolder {
    ScratchFolder() {
        std::random_device random;
        path = fs::temp_directory_path() / ("brindlemoor-startup-" + std::to_string(random()));
        fs::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

// The backend on a free loopback port, serving from its own thread.
struct InProcessBackend {
    InProcessBackend() {
        port = server.Bind(0);
        serving = std::thread([this] { server.Listen(); });
        for (int i = 0; i < 500 && !server.IsRunning(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~InProcessBackend() {
        server.Stop();
        serving.join();
    }
    ScratchFolder folder;
    Backend::BackendServer server{std::make_shared<Backend::SqliteBackendStorage>(folder.path / "backend.sqlite")};
    int port = 0;
    std::thread serving;
};

bool TakesTaps(Platform::Engine::Application& app) {
    Platform::Ui::UiTestDriver ui(app);
    return ui.Find("UIRoot/Screens/WorldPanel/Quit") && ui.IsActive("UIRoot/Screens/WorldPanel/Quit") &&
           !ui.IsActive("UIRoot/Loading");
}

void BM_FirstLaunchToFirstTap(benchmark::State& state) {
    InProcessBackend backend;
    ScratchFolder resourcesCopy;
    fs::copy(BRINDLEMOOR_BENCH_RESOURCES, resourcesCopy.path, fs::copy_options::recursive);
    std::ofstream(resourcesCopy.path / "NetworkConfig.txt", std::ios::trunc) << "http://127.0.0.1:" << backend.port;
    auto resources = std::make_shared<Platform::ResourceFolder>(resourcesCopy.path);

    for (auto _ : state) {
        ScratchFolder data;
        Platform::Engine::HeadlessApplication app;
        App::GameApp game(resources, data.path);
        game.Install(app);
        app.Scenes().LoadScene(App::GameApp::GameScene);  // replaces the loader's scene: start at the game scene
        const auto start = Clock::now();
        auto last = start;
        bool ready = false;
        for (int frame = 0; frame < 60 * 30 && !ready; ++frame) {
            const auto now = Clock::now();
            app.Frame(std::chrono::duration<double>(now - last).count());
            last = now;
            ready = TakesTaps(app);
            if (!ready) std::this_thread::sleep_until(now + std::chrono::microseconds(16667));
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!ready) state.SkipWithError("The game took no tap within 30 s");
        app.Shutdown();
    }
}
BENCHMARK(BM_FirstLaunchToFirstTap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
