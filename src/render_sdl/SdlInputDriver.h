#pragma once

// SdlInputDriver: the input driver of the windowed game. Each poll takes SDL's pending events and
// reports them in order, in pixels of the letterboxed view:
//   - the mouse as the pointer (a touch reaches SDL as the mouse): moves, and presses and releases
//     of the left (primary), right and middle buttons; a press on the bars outside the view is
//     dropped, a release there still ends the press;
//   - Escape as the back key, Return as Enter, other keys as Key::Other (held keys' repeats are
//     dropped);
//   - the window's keyboard focus as focus gained and lost; closing the window as quit.
//   - the mouse wheel as scroll events at the pointer, in notches (a flipped wheel turned back).
// After the events, the UI system's screen size follows the view.

#include <vector>

#include "Letterbox.h"
#include "engine/IInputDriver.h"

union SDL_Event;

namespace RenderSdl {

class SdlWindow;

class SdlInputDriver final : public Platform::Engine::IInputDriver {
public:
    explicit SdlInputDriver(SdlWindow& window) : _window(window) {}

    void Poll(std::vector<Platform::Engine::InputEvent>& events) override;

    // One SDL event as input events (none for most), for a view placed so in the window.
    static void Translate(const SDL_Event& event, const Letterbox& view, std::vector<Platform::Engine::InputEvent>& events);

private:
    SdlWindow& _window;
};

}  // namespace RenderSdl
