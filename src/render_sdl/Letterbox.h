#pragma once

// Letterbox: where the game's view sits in a window of any shape. The view keeps the aspect of
// the canvas's reference resolution (a phone portrait) and is the largest such rectangle that
// fits the window, centred; the rest of the window is a black bar on two sides. Window pixels
// from the window's top-left; view pixels from the view's top-left (what input events and the
// UI system's screen size are in).

#include "ui/Geometry.h"

namespace RenderSdl {

struct Letterbox final {
    int X = 0;
    int Y = 0;
    int Width = 1;
    int Height = 1;

    // A window of no size gives a view of one pixel, so that the UI keeps a valid screen size
    // while the window is minimised.
    static Letterbox Fit(int windowWidth, int windowHeight, Platform::Ui::Vector2 reference);

    Platform::Ui::Vector2 Size() const { return {static_cast<float>(Width), static_cast<float>(Height)}; }
    Platform::Ui::Vector2 WindowToView(float x, float y) const { return {x - static_cast<float>(X), y - static_cast<float>(Y)}; }
    // Edges included.
    bool Contains(Platform::Ui::Vector2 view) const {
        return view.X >= 0.0f && view.Y >= 0.0f && view.X <= static_cast<float>(Width) && view.Y <= static_cast<float>(Height);
    }
    bool operator==(const Letterbox&) const = default;
};

}  // namespace RenderSdl
