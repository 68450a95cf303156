/*
 * Checks the lifetime of the UI system and the order of its work within a frame. The first test
 * follows one system through a scene load and an application shutdown. The second changes a
 * preferred height through a tween and expects the layout to have moved the sibling by the end of
 * that same frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiTestSupport.h"
#include "engine/SceneManager.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/LayoutElement.h"
#include "ui/Tween.h"

namespace Platform::Ui {
namespace {

class UiSystemTest : public Testing::UiFixture {};

TEST_F(UiSystemTest, OnePerApplicationKeptAcrossSceneLoadsAndGoneWithTheApplication) {
    UiSystem& system = UiSystem::Current();
    EXPECT_EQ(system.Owner().Parent(), nullptr);  // a root object, made by the first node
    EXPECT_EQ(system.Owner().Name(), "UiSystem");
    EXPECT_TRUE(system.Owner().IsDontDestroyOnLoad());
    app.Scenes().RegisterScene("Next", [](Engine::Application&) { RectTransform::Create("NextCanvas").Add<Canvas>(); });
    app.Scenes().LoadScene("Next");
    ui.Frame();
    // The same object survives the load, while the old scene's canvas is gone and the new one is
    // the only draw root.
    EXPECT_EQ(UiSystem::TryCurrent(), &system);
    EXPECT_EQ(ui.Find("Canvas"), nullptr);
    ASSERT_EQ(system.DrawRoots().size(), 1u);
    EXPECT_EQ(system.DrawRoots()[0]->Node().Name(), "NextCanvas");
    app.Shutdown();
    EXPECT_EQ(UiSystem::TryCurrent(), nullptr);
}

TEST_F(UiSystemTest, WhatAnimationChangesIsLaidOutInTheSameFrame) {
    auto& list = Box("List", canvas, {0, 0, 300, 1000});
    auto& group = list.Add<VerticalLayoutGroup>();
    group.SetChildControlSize(Axis::Vertical, true);
    auto& first = Box("First", list, {0, 0, 300, 0});
    auto& element = first.Add<LayoutElement>();
    element.SetPreferredHeight(100);
    auto& second = Box("Second", list, {0, 0, 300, 0});
    second.Add<LayoutElement>().SetPreferredHeight(100);
    ui.Frame();
    // The list is stacked from its top at 1000: two heights of 100 put the second box's bottom
    // edge at 800. With the first at 300 it becomes 1000 - 300 - 100 = 600.
    EXPECT_FLOAT_EQ(second.WorldRect().Y, 800.0f);
    Tween::Float(element, [&] { return element.PreferredSize(Axis::Vertical); }, [&](float height) { element.SetPreferredHeight(height); },
                 300, 0);
    ui.Frame();  // the tween ends in the animation phase, the layout phase follows
    EXPECT_FLOAT_EQ(second.WorldRect().Y, 600.0f);
}

}  // namespace
}  // namespace Platform::Ui
