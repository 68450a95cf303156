/*
 * Checks that a shown toast stays up for its duration counted in game time, then deactivates its
 * own object and raises Finished once.
 */
#include "UI/Animations/AutoHide.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "engine/Time.h"
#include "ui/RectTransform.h"
#include "ui/UiTestDriver.h"

namespace UI::Animations {
namespace {

TEST(AutoHideTest, ShowHidesAfterItsDurationOfGameTimeAndThenFinishes) {
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app, 0.1};
    auto& node = Platform::Ui::RectTransform::Create("Toast", &ui.CreateCanvas());
    auto& hide = node.Add<AutoHide>(0.5f);
    node.Owner().SetActive(false);
    int finished = 0;
    auto subscription = hide.Finished().Subscribe([&] { ++finished; });

    Platform::Engine::Time::SetTimeScale(0.5);  // 0.5 s of game time take 1 s
    hide.Show();
    EXPECT_TRUE(node.Owner().ActiveSelf());
    // At half scale each 0.1 s frame adds 0.05 s of game time: nine frames make 0.45 s, short of
    // 0.5, and eleven make 0.55 s.
    ui.Frames(9);
    EXPECT_TRUE(node.Owner().ActiveSelf());
    ui.Frames(2);
    EXPECT_FALSE(node.Owner().ActiveSelf());
    EXPECT_EQ(finished, 1);
    Platform::Engine::Time::SetTimeScale(1.0);
}

}  // namespace
}  // namespace UI::Animations
