/*
 * Reads the command line into options, builds SDL, the window, the drivers and the application in
 * the order they depend on each other, and drives the frames. The application takes over the
 * drivers, while plain pointers to the renderer and the audio driver stay here for the capture and
 * the audio hook. Those pointers are therefore good only as long as the application lives. Run
 * goes one of two ways, a fixed count of equal frames or a real-time loop, and problems leave as
 * exceptions.
 */
#include "SdlApplicationHost.h"

#include <charconv>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include "SdlAudioDriver.h"
#include "SdlInputDriver.h"
#include "SdlLibrary.h"
#include "SdlRenderer.h"
#include "errors/Error.h"
#include "time/SystemMonotonicClock.h"

namespace RenderSdl {

namespace {

// The whole text must be consumed: "12" gives 12, "12x" stops at the x and is refused, and a
// number too large for int comes back as an error code.
int FrameCount(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        std::string message = "--frames needs a positive whole number, not '";
        message += text;
        message += "'";
        throw Platform::ArgumentError(message);
    }
    return value;
}

}  // namespace

SdlHostOptions SdlHostOptions::FromArguments(int argc, const char* const* argv) {
    SdlHostOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        // Advances the loop's own index, so the value is not read again as an option.
        auto value = [&](std::string_view option) -> std::string_view {
            if (i + 1 >= argc) {
                std::string message(option);
                message += " needs a value";
                throw Platform::ArgumentError(message);
            }
            return argv[++i];
        };
        // rfind from position 0 is a prefix test, and 13 and 9 are the lengths of the two
        // prefixes: "--frames=30" passes on "30". When an option is repeated, the last one wins.
        if (argument == "--screenshot") options.Screenshot = std::filesystem::path(value(argument));
        else if (argument.rfind("--screenshot=", 0) == 0) options.Screenshot = std::filesystem::path(argument.substr(13));
        else if (argument == "--frames") options.Frames = FrameCount(value(argument));
        else if (argument.rfind("--frames=", 0) == 0) options.Frames = FrameCount(argument.substr(9));
    }
    if (options.Screenshot && options.Screenshot->empty()) throw Platform::ArgumentError("--screenshot needs a file");
    return options;
}

SdlApplicationHost::SdlApplicationHost(const SdlHostOptions& options, const Platform::IResourceFolder* resources)
    : _options(options) {
    _sdl = std::make_unique<SdlLibrary>(options.Audio);
    _window = std::make_unique<SdlWindow>(options.Window);
    auto renderer = std::make_unique<SdlRenderer>(*_window, resources);
    auto audio = std::make_unique<SdlAudioDriver>(_sdl->HasAudio());
    // Taken before the moves below empty the local owners; the driver objects themselves stay
    // where they are.
    _renderer = renderer.get();
    _audio = audio.get();
    Platform::Engine::ApplicationDrivers drivers;
    drivers.Video = std::move(renderer);
    drivers.Input = std::make_unique<SdlInputDriver>(*_window);
    drivers.Audio = std::move(audio);
    _app = std::make_unique<Platform::Engine::Application>(std::move(drivers));
    _audioPump = _app->AddPhaseHook(Platform::Engine::FramePhase::Polling,
                                    [this] { _audio->Pump(_app->FrameTime().UnscaledDeltaTime); });
}

// The hook captures this and reads _app, so it is disposed before the application is reset.
SdlApplicationHost::~SdlApplicationHost() {
    // The application (and the drivers it owns) before the window and SDL.
    _audioPump.Dispose();
    _app.reset();
}

int SdlApplicationHost::Run() {
    if (_options.Screenshot) {
        for (int frame = 1; frame <= _options.Frames && !_app->IsQuitRequested(); ++frame) {
            // Asked for just before the last frame: with 60 frames, 59 run first and the 60th is
            // captured.
            if (frame == _options.Frames) _renderer->CaptureAfterNextFrame(*_options.Screenshot);
            _app->Frame(FrameCap);
        }
        if (_renderer->IsCapturePending()) throw Platform::Error("The game quit before the screenshot's frame");
        if (const auto& error = _renderer->CaptureError()) throw Platform::Error(*error);
        return 0;
    }
    Platform::SystemMonotonicClock clock;
    Platform::TimeSpan last = clock.Elapsed();
    Platform::TimeSpan frameTime = Platform::TimeSpan::Zero();
    while (!_app->IsQuitRequested()) {
        _app->Frame(frameTime);
        if (!_window->HasVSync()) {
            // The deadline counts from the previous frame's timestamp, so a late frame is not made
            // up for by shorter ones. Dividing by 10 takes a tick as 100 ns: after 10 ms of work
            // about 66,666 ticks remain, a sleep of 6,666 microseconds.
            Platform::TimeSpan next = last + Platform::TimeSpan::FromTicks(Platform::TimeSpan::TicksPerSecond / 60);
            Platform::TimeSpan now = clock.Elapsed();
            if (now < next) std::this_thread::sleep_for(std::chrono::microseconds((next - now).Ticks() / 10));
        }
        // Read again after the sleep so that the next frame's time includes it; the very first
        // frame gets zero.
        Platform::TimeSpan now = clock.Elapsed();
        frameTime = now - last;
        last = now;
    }
    return 0;
}

}  // namespace RenderSdl
