#pragma once

// SdlApplicationHost: everything the windowed game runs on, together: SDL started, the window, the SDL
// video, input and audio drivers, and the application running on them. The
// game builds its scene on App() and calls Run(), which runs frames until the application quits:
// each frame's time is the real time since the previous one, and frames are paced by vsync where
// the renderer has it, else capped at 60 a second. With a screenshot asked for, Run instead runs
// exactly that many frames of 1/60 s each, unpaced (so that a screenshot of the same build is
// the same picture), writes the back buffer after the last one as PNG and ends; that works under
// SDL's offscreen video driver, without any display.
//
//     auto options = SdlHostOptions::FromArguments(argc, argv);  // --screenshot FILE --frames N
//     SdlApplicationHost host(options, resources);
//     BuildGame(host.App());
//     return host.Run();

#include <filesystem>
#include <memory>
#include <optional>

#include "SdlWindow.h"
#include "engine/Application.h"
#include "rx/Subscription.h"

namespace Platform {
class IResourceFolder;
}

namespace RenderSdl {

class SdlAudioDriver;
class SdlLibrary;
class SdlRenderer;

struct SdlHostOptions final {
    SdlWindowOptions Window;
    bool Audio = true;
    std::optional<std::filesystem::path> Screenshot;
    int Frames = 60;

    // Reads "--screenshot FILE" and "--frames N" (also as "--frames=N"); other arguments are left
    // to the game. Throws ArgumentError for an option without its value or a count that is not a
    // positive whole number.
    static SdlHostOptions FromArguments(int argc, const char* const* argv);
};

class SdlApplicationHost final {
public:
    static constexpr double FrameCap = 1.0 / 60.0;

    // `resources` may be empty (every sprite generated) and must outlive the host.
    // Throws Error when SDL, the window or the fonts cannot be had.
    SdlApplicationHost(const SdlHostOptions& options, const Platform::IResourceFolder* resources);
    ~SdlApplicationHost();
    SdlApplicationHost(const SdlApplicationHost&) = delete;
    SdlApplicationHost& operator=(const SdlApplicationHost&) = delete;

    Platform::Engine::Application& App() { return *_app; }
    SdlWindow& Window() { return *_window; }
    SdlRenderer& Renderer() { return *_renderer; }
    SdlAudioDriver& Audio() { return *_audio; }

    // Runs until the application quits (or the screenshot is written); returns the process's exit
    // code. Throws Error when the screenshot cannot be written.
    int Run();

private:
    std::unique_ptr<SdlLibrary> _sdl;
    std::unique_ptr<SdlWindow> _window;
    SdlRenderer* _renderer = nullptr;
    SdlAudioDriver* _audio = nullptr;
    std::unique_ptr<Platform::Engine::Application> _app;
    Platform::Rx::Subscription _audioPump;
    SdlHostOptions _options;
};

}  // namespace RenderSdl
