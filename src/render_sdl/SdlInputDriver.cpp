/*
 * Drains SDL's event queue and appends the engine's matching input events to the caller's vector.
 * Poll owns the loop and the current letterbox, and handles window closing itself; Translate keeps
 * no state and maps one event using only the letterbox passed in. Pointer and wheel positions go
 * through that letterbox, so it has to match the window size at the time of the event.
 */
#include "SdlInputDriver.h"

#include <SDL.h>

#include "SdlWindow.h"
#include "ui/RectTransform.h"
#include "ui/UiSystem.h"

namespace RenderSdl {

using namespace Platform::Engine;

namespace {

bool ToButton(Uint8 sdl, PointerButton& button) {
    switch (sdl) {
        case SDL_BUTTON_LEFT: button = PointerButton::Primary; return true;
        case SDL_BUTTON_RIGHT: button = PointerButton::Secondary; return true;
        case SDL_BUTTON_MIDDLE: button = PointerButton::Middle; return true;
        default: return false;
    }
}

Key ToKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        default: return Key::Other;
    }
}

}  // namespace

void SdlInputDriver::Translate(const SDL_Event& event, const Letterbox& view, std::vector<InputEvent>& events) {
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            auto at = view.WindowToView(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            // A move carries Primary whatever buttons are held.
            events.emplace_back(PointerEvent{PointerAction::Move, at.X, at.Y, PointerButton::Primary});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            PointerButton button;
            // Other buttons, such as the side ones, leave the output unset, so the event is
            // dropped before it is read.
            if (!ToButton(event.button.button, button)) break;
            auto at = view.WindowToView(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (down && !view.Contains(at)) break;  // on the bars: nothing of the game is there
            events.emplace_back(PointerEvent{down ? PointerAction::Down : PointerAction::Up, at.X, at.Y, button});
            break;
        }
        case SDL_MOUSEWHEEL: {
            float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            auto at = view.WindowToView(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY));
            // The horizontal sign is the opposite of the vertical: preciseX 1 and preciseY 1 give
            // -1 and 1, or 1 and -1 when flipped.
            events.emplace_back(ScrollEvent{at.X, at.Y, -sign * event.wheel.preciseX, sign * event.wheel.preciseY});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) break;
            events.emplace_back(KeyEvent{event.type == SDL_KEYDOWN ? KeyAction::Down : KeyAction::Up, ToKey(event.key.keysym.sym)});
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.emplace_back(FocusEvent{true});
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.emplace_back(FocusEvent{false});
            break;
        case SDL_QUIT: events.emplace_back(QuitEvent{}); break;
        default: break;
    }
}

void SdlInputDriver::Poll(std::vector<InputEvent>& events) {
    Letterbox view = _window.View();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Taken again in mid-queue, so that pointer events queued behind a resize are mapped with
        // the new size.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) view = _window.View();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) {
            events.emplace_back(QuitEvent{});
            continue;
        }
        Translate(event, view, events);
    }
    // There may be no UI system yet; an unchanged size is not set again.
    if (auto* ui = Platform::Ui::UiSystem::TryCurrent(); ui && ui->ScreenSize() != view.Size()) ui->SetScreenSize(view.Size());
}

}  // namespace RenderSdl
