#pragma once

// What an input driver reports (IInputDriver): the pointer (a mouse or a touch), the wheel, keys, the
// window's focus and a request to quit. Positions are in pixels of the game's view, from its
// top-left corner.

#include <cstdint>
#include <variant>

namespace Platform::Engine {

enum class PointerAction : std::uint8_t { Down, Up, Move };
// A touch is the primary button.
enum class PointerButton : std::uint8_t { Primary, Secondary, Middle };

struct PointerEvent final {
    PointerAction Action = PointerAction::Move;
    float X = 0.0f;
    float Y = 0.0f;
    PointerButton Button = PointerButton::Primary;
    bool operator==(const PointerEvent&) const = default;
};

enum class KeyAction : std::uint8_t { Down, Up };
// Back is the phone's back button; a desktop driver maps Escape to it.
enum class Key : std::uint8_t { Other, Back, Enter };

struct KeyEvent final {
    KeyAction Action = KeyAction::Down;
    Platform::Engine::Key Key = Key::Other;
    bool operator==(const KeyEvent&) const = default;
};

struct FocusEvent final {
    bool HasFocus = false;
    bool operator==(const FocusEvent&) const = default;
};

// A wheel (or a touchpad's scroll) at a position: notches turned, positive away from the player
// (towards the content's top) and to the right.
struct ScrollEvent final {
    float X = 0.0f;
    float Y = 0.0f;
    float NotchesX = 0.0f;
    float NotchesY = 0.0f;
    bool operator==(const ScrollEvent&) const = default;
};

// The player closed the window (or the system asks the game to end).
struct QuitEvent final {
    bool operator==(const QuitEvent&) const = default;
};

using InputEvent = std::variant<PointerEvent, ScrollEvent, KeyEvent, FocusEvent, QuitEvent>;

}  // namespace Platform::Engine
