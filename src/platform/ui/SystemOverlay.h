#pragma once

// SystemOverlay: the desktop stand-ins for the phone's own windows (the store's purchase dialog,
// a rewarded video) draw on a root canvas of their own above every canvas of the game, over a
// dimmed blocker that takes every tap and the wheel, so nothing of the game beneath takes input.
// Such a window is a component on the overlay's root that answers its caller once: when the
// player answers, or with its fallback when the window goes without an answer (destroyed with
// its scene), so that no caller waits for ever.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "ui/Color.h"
#include "ui/RectTransform.h"

namespace Platform::Ui {

class SystemOverlay {
public:
    // Above the game's canvases.
    static constexpr int SortingOrder = 30000;
    static constexpr Color Dim = Color::Rgba(0x000000B0);
    // The phone's window look: fixed, apart from the game's styles.
    static constexpr Color Sheet = Color::Rgba(0xF5F5F5FF);
    static constexpr Color Ink = Color::Rgba(0x212121FF);
    static constexpr Color Muted = Color::Rgba(0x616161FF);
    static constexpr Color Accept = Color::Rgba(0x1E7F3CFF);
    static constexpr Color Decline = Color::Rgba(0x616161FF);

    // A new root object `name` in the current scene: the canvas and its stretched "Blocker".
    static RectTransform& Create(std::string name);
};

// The answer of a window of the overlay, given once; the window's root goes with it.
template <typename Result>
class OverlayAnswer final {
public:
    OverlayAnswer(std::function<void(Result)> answer, Result fallback)
        : _answer(std::move(answer)), _fallback(std::move(fallback)) {}

    bool IsAnswered() const { return !_answer; }
    // Calls the answer once (later calls do nothing) and destroys `root`.
    void Give(Result result, Engine::GameObject& root) {
        if (!_answer) return;
        auto answer = std::move(_answer);
        _answer = nullptr;
        root.Destroy();
        answer(std::move(result));
    }
    // The fallback, when the window goes unanswered.
    void GiveFallback() {
        if (!_answer) return;
        auto answer = std::move(_answer);
        _answer = nullptr;
        answer(std::move(_fallback));
    }

private:
    std::function<void(Result)> _answer;
    Result _fallback;
};

}  // namespace Platform::Ui
