/*
 * Drives a press, a release and an exit over a widget and reads the animator's Pressed parameter
 * after them: the click animation sets it on pointer down and clears it on pointer up or exit.
 */
#include "UI/Animations/ClickAnimation.h"

#include <gtest/gtest.h>

#include <memory>

#include "UI/Views/Elements/WidgetFixture.h"
#include "ui/AnimatorController.h"
#include "ui/Image.h"

namespace UI::Animations {
namespace {

class ClickAnimationTest : public UI::Views::Elements::Testing::WidgetFixture {};

TEST_F(ClickAnimationTest, PressedFollowsThePointerDownUpAndExit) {
    auto& node = Node("Tab").Pin({0.5f, 0.5f}, {0, 0}, {300, 120});
    node.Add<Platform::Ui::Image>();
    auto controller = std::make_shared<Platform::Ui::AnimatorController>();
    controller->AddState({"Idle", 0.0f, true, 1.0f, {}}).AddParameter(ClickAnimation::Pressed, Platform::Ui::ParameterType::Bool);
    auto& animator = node.Add<Platform::Ui::Animator>(controller);
    auto& click = node.Add<ClickAnimation>(animator);  // no sound controller: the sound is skipped
    ui.Press("Tab");
    EXPECT_TRUE(animator.GetBool(ClickAnimation::Pressed));
    ui.Release();
    EXPECT_FALSE(animator.GetBool(ClickAnimation::Pressed));
    // The second press makes the flag true again, so the last check depends on the exit alone and
    // not on what Release left behind.
    click.OnPointerDown({});
    click.OnPointerExit({});
    EXPECT_FALSE(animator.GetBool(ClickAnimation::Pressed));
}

}  // namespace
}  // namespace UI::Animations
