#pragma once

// ApplicationEvents: what the platform tells the game about input and about the application
// itself. The input driver's events and notifications posted from game code (anywhere on the
// main thread, also between frames) are raised in the first phase of the next frame, in the
// order they arrived. A Back key down raises KeyInput and then BackKeyPressed. Quitting is
// raised once, at the end of the frame in which Application::Quit was called (or the input
// driver reported a QuitEvent), or when the application shuts down without one.

#include <variant>
#include <vector>

#include "engine/InputEvents.h"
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
    Rx::Event<const PointerEvent&>& PointerInput() { return _pointer; }
    Rx::Event<const ScrollEvent&>& ScrollInput() { return _scroll; }
    Rx::Event<const KeyEvent&>& KeyInput() { return _key; }
    Rx::Event<>& Quitting() { return _quitting; }

    void PostFocusChanged(bool hasFocus) { _queue.emplace_back(FocusEvent{hasFocus}); }
    void PostPauseChanged(bool paused) { _queue.emplace_back(Pause{paused}); }
    void PostBackKeyPressed() { _queue.emplace_back(KeyEvent{KeyAction::Down, Key::Back}); }
    void PostPointer(const PointerEvent& event) { _queue.emplace_back(event); }
    void PostScroll(const ScrollEvent& event) { _queue.emplace_back(event); }
    void PostKey(const KeyEvent& event) { _queue.emplace_back(event); }

private:
    friend class Application;
    ApplicationEvents() : _focusChanged("FocusChanged"), _pauseChanged("PauseChanged"), _backKeyPressed("BackKeyPressed"), _quitting("Quitting") {}
    void DeliverPosted();
    void RaiseQuitting();

    struct Pause {
        bool Paused;
    };
    using Notice = std::variant<PointerEvent, ScrollEvent, KeyEvent, FocusEvent, Pause>;

    Rx::Event<bool> _focusChanged;
    Rx::Event<bool> _pauseChanged;
    Rx::Event<> _backKeyPressed;
    Rx::Event<const PointerEvent&> _pointer;
    Rx::Event<const ScrollEvent&> _scroll;
    Rx::Event<const KeyEvent&> _key;
    Rx::Event<> _quitting;
    std::vector<Notice> _queue;
    std::vector<Notice> _delivering;
};

}  // namespace Platform::Engine
