/*
 * Holds the single running application and drives its frames in a fixed order of phases. Frame
 * checks its preconditions, polls input, then runs updates, animation, layout, drawing and the
 * end-of-frame work, each relying on what the earlier ones left behind. Quit events only lead to a
 * notification at the end of a frame; the teardown itself is Shutdown, which must be called
 * between frames and which the destructor also calls.
 */
#include "engine/Application.h"

#include <cmath>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/GameObject.h"
#include "engine/Guarded.h"
#include "engine/NullAudioDriver.h"
#include "engine/NullInputDriver.h"
#include "engine/NullVideoDriver.h"
#include "errors/Error.h"

namespace Platform::Engine {

namespace {

// Set by the constructor and cleared at the end of Shutdown, so a new application can be made once
// the old one has shut down, even before it is destroyed.
Application* s_current = nullptr;

// Clears the frame flag however the frame ends.
struct FrameScope {
    bool& InFrame;
    explicit FrameScope(bool& inFrame) : InFrame(inFrame) { InFrame = true; }
    ~FrameScope() { InFrame = false; }
};

// Fills the gaps so that the frame code can call each driver without a null check.
ApplicationDrivers WithNullDrivers(ApplicationDrivers drivers) {
    if (!drivers.Video) drivers.Video = std::make_unique<NullVideoDriver>();
    if (!drivers.Input) drivers.Input = std::make_unique<NullInputDriver>();
    if (!drivers.Audio) drivers.Audio = std::make_unique<NullAudioDriver>();
    return drivers;
}

}  // namespace

Application& Application::Current() {
    if (!s_current) throw InvalidOperationError("No application is running");
    return *s_current;
}

Application* Application::TryCurrent() { return s_current; }

Application::Application(ApplicationDrivers drivers) : _drivers(WithNullDrivers(std::move(drivers))) {
    // Throwing here leaves the running application registered: the destructor does not run for an
    // object whose constructor threw.
    if (s_current) throw InvalidOperationError("An application is running already");
    s_current = this;
}

Application::~Application() { Shutdown(); }

void Application::Shutdown() {
    if (_shutDown) return;
    if (_time.InFrame) throw InvalidOperationError("The application cannot shut down inside a frame");
    // Set before any handler runs, so a nested Shutdown returns at once and a new Frame is
    // refused. The quitting event comes first, while the objects still exist, and Current keeps
    // working until the teardown is done.
    _shutDown = true;
    RaiseQuittingOnce();
    _graph.DestroyAll();
    _scheduler.Clear();
    _pollingHooks.Clear();
    _animationHooks.Clear();
    _layoutHooks.Clear();
    if (s_current == this) s_current = nullptr;
}

GameObject& Application::Root(std::size_t index) const {
    const auto& roots = _graph.Roots();
    if (index >= roots.size())
        throw IndexOutOfRangeError("Root index " + std::to_string(index) + " is out of range");
    return *roots[index];
}

void Application::SetTimeScale(double scale) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is
    // rejected too. Zero is accepted.
    if (!(scale >= 0.0) || !std::isfinite(scale))
        throw ArgumentOutOfRangeError("The time scale must be a finite number, not negative");
    _time.TimeScale = scale;
}

Rx::Subscription Application::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    return Hooks(phase).Add(std::move(hook));
}

Detail::PhaseHooks& Application::Hooks(FramePhase phase) {
    switch (phase) {
        case FramePhase::Polling: return _pollingHooks;
        case FramePhase::Animation: return _animationHooks;
        case FramePhase::Layout: break;
    }
    // Layout leaves the switch by break, so the function has a return on every path.
    return _layoutHooks;
}

void Application::Frame(double unscaledSeconds) {
    // Checked before the conversion, since NaN and infinity have no tick count.
    if (!std::isfinite(unscaledSeconds) || unscaledSeconds < 0.0)
        throw ArgumentOutOfRangeError("The frame time must be a finite, non-negative number of seconds");
    Frame(TimeSpan::FromTicks(Detail::SecondsToTicks(unscaledSeconds)));
}

void Application::Frame(TimeSpan unscaled) {
    // These checks must come before FrameScope: a refused nested call would otherwise clear the
    // outer frame's flag when its scope ended.
    if (_time.InFrame) throw InvalidOperationError("A frame cannot start inside another frame");
    if (_shutDown) throw InvalidOperationError("The application has shut down");
    if (unscaled < TimeSpan::Zero()) throw ArgumentOutOfRangeError("The frame time must not be negative");
    FrameScope scope(_time.InFrame);
    _time.BeginFrame(unscaled.Ticks());
    _scenes.PerformPendingLoad();  // requested between frames

    // (1) input and I/O
    PollInput();
    // Delivered right after polling, so the input of this frame reaches its handlers before the
    // updates run.
    _events.DeliverPosted();
    _pollingHooks.Run();

    // (2) updates and routines
    _graph.RunStarts();
    // Follows RunStarts, so components started in this frame are started before the update pass.
    _graph.RunUpdates();
    _graph.Routines().RunFramePass();
    _scheduler.RunPass(FramePoint::Update);
    _graph.RunLateUpdates();

    // (3) animation, (4) layout, then the components that need the final positions
    _animationHooks.Run();
    // After the animation hooks, so that layout works from this frame's animated values.
    _layoutHooks.Run();
    _graph.RunPostLayoutUpdates();

    // (5) drawing
    Detail::Guarded([&] { _drivers.Video->DrawFrame(*this); });

    // (6) end of frame: routines and actions, deferred destruction, scene load, quit
    _graph.Routines().RunEndOfFramePass();
    _scheduler.RunPass(FramePoint::EndOfFrame);
    _graph.ProcessDestroyQueue();
    // Catches a load requested during this frame, after the destroy queue has been processed; one
    // requested between frames is done at the top of the next.
    _scenes.PerformPendingLoad();
    _graph.CompactComponents();
    // Raised last, so the frame in which quitting was requested still completes. The frame flag is
    // still set here, so a handler must not call Shutdown.
    if (_quitRequested) RaiseQuittingOnce();
}

void Application::PollInput() {
    // Emptied first, or the events of the last frame would be handled again.
    _input.clear();
    Detail::Guarded([&] { _drivers.Input->Poll(_input); });
    for (const InputEvent& event : _input) {
        // The last branch takes every remaining event type as a pointer event, so a new kind of
        // event needs a branch of its own before it.
        std::visit(
            [this](const auto& item) {
                using Item = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<Item, QuitEvent>) Quit();
                else if constexpr (std::is_same_v<Item, FocusEvent>) _events.PostFocusChanged(item.HasFocus);
                else if constexpr (std::is_same_v<Item, KeyEvent>) _events.PostKey(item);
                else if constexpr (std::is_same_v<Item, ScrollEvent>) _events.PostScroll(item);
                else _events.PostPointer(item);
            },
            event);
    }
}

void Application::RaiseQuittingOnce() {
    if (_quitRaised) return;
    // Set before the event is raised, so a handler that leads back here does not raise it again.
    // Shutdown also calls this, and stays silent if a frame has already announced the quit.
    _quitRaised = true;
    _events.RaiseQuitting();
}

}  // namespace Platform::Engine
