#pragma once

// ApplicationEvents: what the platform tells the game about the application itself.
// The platform side posts notifications (from anywhere on the main thread, also between
// frames); they are raised in the first phase of the next frame, in the order posted.
// Quitting is raised once, at the end of the frame in which Application::Quit was called, or
// when the application is torn down without one.

#include <variant>
#include <vector>

#include "rx/Event.h"

namespace Platform::Engine {

class Application;

class ApplicationEvents final {
public:
    ApplicationEvents(const ApplicationEvents&) = delete;
    ApplicationEvents& operator=(const ApplicationEvents&) = delete;

    Rx::Event<bool>& FocusChanged() { return _focusChanged; }  // true: focus gained
    Rx::Event<bool>& PauseChanged() { return _pauseChanged; }  // true: paused
    Rx::Event<>& BackKeyPressed() { return _backKeyPressed; }
    Rx::Event<>& Quitting() { return _quitting; }

    void PostFocusChanged(bool hasFocus) { _queue.push_back(Notice{Kind::Focus, hasFocus}); }
    void PostPauseChanged(bool paused) { _queue.push_back(Notice{Kind::Pause, paused}); }
    void PostBackKeyPressed() { _queue.push_back(Notice{Kind::BackKey, false}); }

private:
    friend class Application;
    ApplicationEvents() : _focusChanged("FocusChanged"), _pauseChanged("PauseChanged"), _backKeyPressed("BackKeyPressed"), _quitting("Quitting") {}
    void DeliverPosted();
    void RaiseQuitting();

    enum class Kind { Focus, Pause, BackKey };
    struct Notice {
        Kind Type;
        bool Value;
    };

    Rx::Event<bool> _focusChanged;
    Rx::Event<bool> _pauseChanged;
    Rx::Event<> _backKeyPressed;
    Rx::Event<> _quitting;
    std::vector<Notice> _queue;
    std::vector<Notice> _delivering;
};

}  // namespace Platform::Engine
