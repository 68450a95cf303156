#pragma once

// Shared by the UI tests: an application with a root canvas at the reference resolution
// (1080 x 1920 on a screen of the same size, so screen pixels and UI units match with y flipped),
// and functions that place nodes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/HeadlessApplication.h"
#include "engine/NullVideoDriver.h"
#include "ui/Canvas.h"
#include "ui/Geometry.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiSystem.h"
#include "ui/UiTestDriver.h"

namespace Platform::Ui::Testing {

class UiFixture : public ::testing::Test {
protected:
    explicit UiFixture(Engine::ApplicationDrivers drivers = {}) : app(std::move(drivers)) {}

    Engine::HeadlessApplication app;
    UiTestDriver ui{app};
    RectTransform& canvas = ui.CreateCanvas();

    // A node whose rectangle is `rect` in its parent's space from the parent's bottom-left corner.
    static RectTransform& Box(std::string name, RectTransform& parent, Rect rect) {
        return RectTransform::Create(std::move(name), &parent).Pin({0.0f, 0.0f}, {rect.X, rect.Y}, {rect.Width, rect.Height});
    }
    // The same with an image, which the pointer hits.
    static RectTransform& Panel(std::string name, RectTransform& parent, Rect rect) {
        RectTransform& node = Box(std::move(name), parent, rect);
        node.Add<Image>();
        return node;
    }
};

// A null video driver that records the texts it measured.
class MeasureRecorder final : public Engine::IVideoDriver {
public:
    void DrawFrame(Engine::Application&) override {}
    Engine::TextSize MeasureText(std::string_view text, std::string_view font, float size) const override {
        Measured.emplace_back(text);
        return _null.MeasureText(text, font, size);
    }
    mutable std::vector<std::string> Measured;

private:
    Engine::NullVideoDriver _null;
};

// Owns a MeasureRecorder until an application takes it; a fixture derives from it before UiFixture.
struct MeasureRecorderHolder {
    std::unique_ptr<MeasureRecorder> Owned = std::make_unique<MeasureRecorder>();
    MeasureRecorder& Recorder = *Owned;
    Engine::ApplicationDrivers Drivers() {
        Engine::ApplicationDrivers drivers;
        drivers.Video = std::move(Owned);
        return drivers;
    }
};

inline void ExpectRect(const Rect& actual, const Rect& expected) {
    constexpr float Tolerance = 0.01f;
    EXPECT_NEAR(actual.X, expected.X, Tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, Tolerance);
    EXPECT_NEAR(actual.Width, expected.Width, Tolerance);
    EXPECT_NEAR(actual.Height, expected.Height, Tolerance);
}

}  // namespace Platform::Ui::Testing
