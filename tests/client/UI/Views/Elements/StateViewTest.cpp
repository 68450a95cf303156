/*
 * Drives two state views by index: one switches groups of objects on and off, the other swaps the
 * sprite of an image. Each test builds a small tree, calls SetState and reads back what is active
 * or drawn. Indexes count from 0 in the order in which the states are listed, and the tests run
 * through valid, out-of-range and disabled use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/Views/Elements/StateObjectView.h"
#include "UI/Views/Elements/StateSpriteView.h"
#include "WidgetFixture.h"
#include "engine/GameObject.h"
#include "log/EngineLog.h"
#include "ui/Image.h"

namespace UI::Views::Elements {
namespace {

using Platform::Ui::Color;

class StateViewTest : public Testing::WidgetFixture {
protected:
    // Three states: "A" shows a, "AB" shows a and b, "None" nothing.
    StateObjectView& Objects(bool disabled = false) {
        auto& root = Node("States");
        auto& a = Node("a", &root).Owner();
        auto& b = Node("b", &root).Owner();
        // Object a belongs to two states, so a switch between them must leave it on while b
        // changes.
        return root.Add<StateObjectView>(std::vector<ObjectState>{{"A", {&a}}, {"AB", {&a, &b}}, {"None", {}}}, disabled);
    }
    // Joins the names of the active objects in a fixed order, so the result can be compared as one
    // string such as "ab".
    std::string ActiveObjects() {
        std::string active;
        for (const char* name : {"a", "b"})
            if (ui.IsActive(name)) active += name;
        return active;
    }
};

TEST_F(StateViewTest, AnObjectViewShowsTheObjectsOfTheChosenStateOnly) {
    auto& view = Objects();
    struct Case {
        int State;
        const char* Active;
    };
    // The order matters: 1 to 0 must hide b, 0 to 2 hides a as well, and 2 to 1 must bring both
    // back.
    for (const Case& test : {Case{1, "ab"}, Case{0, "a"}, Case{2, ""}, Case{1, "ab"}}) {
        view.SetState(test.State);
        EXPECT_EQ(ActiveObjects(), test.Active) << test.State;
    }
}

TEST_F(StateViewTest, AnIndexOutsideTheStatesIsLoggedAndChangesNothing) {
    auto& view = Objects();
    // State 0 leaves b hidden, which differs from the tree as built, so a reset by the bad indexes
    // would show.
    view.SetState(0);
    Platform::ScopedEngineLogCapture log;
    view.SetState(3);
    view.SetState(-1);
    EXPECT_EQ(ActiveObjects(), "a");
    EXPECT_TRUE(log.Contains("State 3 is out of range for the state view States (3 states)"));
    EXPECT_TRUE(log.Contains("State -1 is out of range"));

    auto& node = Node("Sprite");
    // One sprite makes 0 the sole valid index, so 1 is already out of range.
    auto& sprites = node.Add<StateSpriteView>(node.Add<Platform::Ui::Image>("start"), std::vector<std::string>{"green"});
    sprites.SetState(1);
    EXPECT_EQ(ui.SpriteOf("Sprite"), "start");
}

TEST_F(StateViewTest, ADisabledObjectViewIgnoresTheState) {
    auto& view = Objects(true);
    // State 2 would hide both objects if the view were enabled.
    view.SetState(2);
    EXPECT_EQ(ActiveObjects(), "ab");
}

TEST_F(StateViewTest, ASpriteViewShowsTheSpriteInTheImagesColourOrHidesTheImageForAnEmptyState) {
    auto& node = Node("Button");
    auto& image = node.Add<Platform::Ui::Image>("start");
    const Color tint = Color::Rgba(0x336699FF);
    image.SetColor(tint);
    auto& view = node.Add<StateSpriteView>(image, std::vector<std::string>{"button_green", "", "button_yellow"});
    struct Case {
        int State;
        const char* Sprite;
        float Alpha;
    };
    // State 1 keeps the previous sprite and takes only the alpha to 0. State 2 comes after it to
    // prove that the alpha returns to 1 with the tint unchanged.
    for (const Case& test : {Case{0, "button_green", 1}, Case{1, "button_green", 0}, Case{2, "button_yellow", 1}}) {
        view.SetState(test.State);
        EXPECT_EQ(image.Sprite(), test.Sprite) << test.State;
        EXPECT_EQ(image.Color(), tint.WithAlpha(test.Alpha)) << test.State;
    }
}

}  // namespace
}  // namespace UI::Views::Elements
