/*
 * Drives toggles with taps by node name and with direct calls, then reads back their value,
 * checkmark and change events. The first test covers one toggle alone; the second puts two in a
 * group, where turning one on turns the other off.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"

namespace Platform::Ui {
namespace {

class ToggleTest : public Testing::UiFixture {
protected:
    // The checkmark is named after its toggle, so "Sound" gets "SoundCheck".
    Toggle& MakeToggle(const std::string& name, float x) {
        auto& node = Panel(name, canvas, {x, 0, 100, 100});
        auto& toggle = node.Add<Toggle>();
        toggle.SetCheckmark(&Box(name + "Check", node, {0, 0, 10, 10}));
        return toggle;
    }
};

TEST_F(ToggleTest, ATapFlipsItAndTheCheckmarkFollows) {
    Toggle& toggle = MakeToggle("Sound", 0);
    std::vector<bool> values;
    auto subscription = toggle.ValueChanged().Subscribe([&](bool on) { values.push_back(on); });
    EXPECT_FALSE(ui.IsActive("SoundCheck"));
    ui.Tap("Sound");
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(ui.IsActive("SoundCheck"));
    ui.Tap("Sound");
    toggle.SetIsOnWithoutNotify(true);
    // Two taps report true, then false; the silent change moves the checkmark but adds no third
    // value.
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_TRUE(ui.IsActive("SoundCheck"));
}

TEST_F(ToggleTest, AGroupKeepsOneOnUnlessItAllowsSwitchingOff) {
    auto& group = canvas.Owner().AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("A", 0);
    Toggle& b = MakeToggle("B", 200);
    // Both can be on here because neither has a group yet.
    a.SetIsOn(true);
    b.SetIsOn(true);
    a.SetGroup(&group);
    b.SetGroup(&group);  // joining while on turns the others off
    EXPECT_FALSE(a.IsOn());
    ui.Tap("A");
    EXPECT_TRUE(a.IsOn());
    EXPECT_FALSE(b.IsOn());
    ui.Tap("A");
    EXPECT_TRUE(a.IsOn());  // the one that is on stays on
    group.SetAllowSwitchOff(true);
    ui.Tap("A");
    EXPECT_FALSE(group.AnyTogglesOn());
    b.SetIsOn(true);
    EXPECT_EQ(group.ActiveToggle(), &b);
    // Leaving the group takes b off its list, so a alone remains.
    b.SetGroup(nullptr);
    EXPECT_EQ(group.Toggles().size(), 1u);
}

}  // namespace
}  // namespace Platform::Ui
