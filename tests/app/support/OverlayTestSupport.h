#pragma once

// Shared by the tests of the system overlay's windows: a headless game canvas beneath them, and
// pixel counts of a node's rectangle on a screenshot.

#include <gtest/gtest.h>

#include <memory>

#include "../../platform/ui/UiTestSupport.h"
#include "support/Screenshot.h"
#include "ui/Button.h"

namespace App::Testing {

// A headless game with a button "GameButton" over the whole screen, beneath the overlay.
struct HeadlessGame final : Platform::Ui::Testing::UiFixture {
    HeadlessGame() {
        Panel("GameButton", canvas, {0, 0, 1080, 1920}).Add<Platform::Ui::Button>();
        ui.Frame();
    }
    void TestBody() override {}
    Platform::Ui::UiTestDriver& Driver() { return ui; }
};

// The headless cases start the game; a Screenshot case draws on its own application instead.
class OverlayFixture : public ::testing::Test {
protected:
    void StartGame() { _game = std::make_unique<HeadlessGame>(); }
    Platform::Ui::UiTestDriver& Ui() { return _game->Driver(); }

private:
    std::unique_ptr<HeadlessGame> _game;
};

// The pixels of the node's rectangle (a root canvas at 1080 x 1920 on a screen of that size) that
// differ from `colour`.
inline int PixelsUnlike(const Picture& picture, const Platform::Ui::RectTransform& node, Uint32 colour) {
    const Platform::Ui::Rect rect = node.WorldRect();
    const int left = static_cast<int>(rect.X), top = Screenshot::Height - static_cast<int>(rect.Y + rect.Height);
    int count = 0;
    for (int y = top; y < top + static_cast<int>(rect.Height); ++y)
        for (int x = left; x < left + static_cast<int>(rect.Width); ++x)
            if (!Near(picture.At(x, y), colour, 24)) ++count;
    return count;
}

// The colour at the centre of the node's rectangle.
inline Uint32 CentreColour(const Picture& picture, const Platform::Ui::RectTransform& node) {
    const Platform::Ui::Rect rect = node.WorldRect();
    return picture.At(static_cast<int>(rect.X + rect.Width / 2), Screenshot::Height - static_cast<int>(rect.Y + rect.Height / 2));
}

}  // namespace App::Testing
