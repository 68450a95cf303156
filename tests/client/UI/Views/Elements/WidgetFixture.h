/*
 * Gives a test its own application, driver and canvas, with frames of 0.1 s.
 */
#pragma once

// A headless application with a canvas, for the widget tests.

#include <gtest/gtest.h>

#include "engine/HeadlessApplication.h"
#include "ui/RectTransform.h"
#include "ui/UiTestDriver.h"

namespace UI::Views::Elements::Testing {

class WidgetFixture : public testing::Test {
protected:
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app, 0.1};
    // The driver needs the application and the canvas needs the driver, so these three members
    // must keep their order.
    Platform::Ui::RectTransform& canvas = ui.CreateCanvas();

    Platform::Ui::RectTransform& Node(const char* name, Platform::Ui::RectTransform* parent = nullptr) {
        return Platform::Ui::RectTransform::Create(name, parent ? parent : &canvas);
    }
};

}  // namespace UI::Views::Elements::Testing
