#pragma once

// What the event system tells a pointer handler (see EventSystem and UiBehaviour).

#include <cstdint>

#include "engine/InputEvents.h"
#include "ui/Geometry.h"

namespace Platform::Ui {

class RectTransform;

// The pointer events, as a set: a UiBehaviour names those it handles.
enum class PointerEvents : std::uint16_t {
    None = 0,
    Down = 1 << 0,
    Up = 1 << 1,
    Click = 1 << 2,
    Enter = 1 << 3,
    Exit = 1 << 4,
    PotentialDrag = 1 << 5,  // a press that may become a drag of this handler (a scroll view stops)
    BeginDrag = 1 << 6,
    Drag = 1 << 7,
    EndDrag = 1 << 8,
};

constexpr PointerEvents operator|(PointerEvents a, PointerEvents b) {
    return static_cast<PointerEvents>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}
constexpr bool HasAny(PointerEvents set, PointerEvents events) {
    return (static_cast<std::uint16_t>(set) & static_cast<std::uint16_t>(events)) != 0;
}
inline constexpr PointerEvents DragEvents = PointerEvents::BeginDrag | PointerEvents::Drag | PointerEvents::EndDrag;

struct PointerEventData final {
    Engine::PointerButton Button = Engine::PointerButton::Primary;
    // Pixels of the game's view from its top-left corner, as the input driver reports them.
    Vector2 ScreenPosition;
    Vector2 PressScreenPosition;
    // The same in UI space (reference pixels of the receiver's canvas, y up).
    Vector2 Position;
    Vector2 PressPosition;
    // UI-space movement since the previous event of this pointer.
    Vector2 Delta;
    // The raycast target under the pointer (empty over nothing).
    RectTransform* Hit = nullptr;
    bool Dragging = false;
};

}  // namespace Platform::Ui
