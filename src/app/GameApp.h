#pragma once

// GameApp: the game executable's wiring, kept out of main so that the tests run the same code.
//
// Scenes: "First" (index 0) holds the loader (Initialization::LoadThrough), which loads "Game"
// (index 1) once crash reporting is ready. Each load of "Game" makes a fresh root container
// with the desktop's services (DesktopServices), the game's templates and the root UI
// (UI::GameTemplates, "UIRoot"), and the start-up component (Initialization::InitBehaviour).
//
//     return App::GameApp::Main(argc, argv);   // the whole program
//
// Main reads the options (AppOptions; a bad one is one line on stderr and exit code 2), adds
// "brindlemoor.log" in the data folder to the engine log, and runs the frames: in a window
// (RenderSdl::SdlApplicationHost, paced by vsync or 60 a second, --screenshot as that host
// takes it), or with --headless on a headless application paced at 60 frames a second until
// SIGINT or SIGTERM, which quit as closing the window does (the last save goes out).

#include <filesystem>
#include <memory>

#include "Initialization/InitBehaviour.h"
#include "engine/Application.h"
#include "resources/ResourceFolder.h"

namespace App {

class GameApp final {
public:
    static constexpr const char* FirstScene = "First";
    static constexpr const char* GameScene = "Game";
    static constexpr const char* LogFileName = "brindlemoor.log";

    GameApp(std::shared_ptr<Platform::ResourceFolder> resources, std::filesystem::path dataFolder);

    // Registers both scenes on the application and loads the first.
    void Install(Platform::Engine::Application& app);

    // The start-up component of the game scene now loaded, or empty.
    Initialization::InitBehaviour* Behaviour() const { return _behaviour.Get(); }

    static int Main(int argc, char** argv);

private:
    void BuildGameScene(Platform::Engine::Application& app);

    std::shared_ptr<Platform::ResourceFolder> _resources;
    std::filesystem::path _dataFolder;
    std::unique_ptr<Platform::Ui::TemplateRegistry> _templates;
    Platform::Engine::WeakRef<Initialization::InitBehaviour> _behaviour;
};

}  // namespace App
