/*
 * Tests two pieces of the start-up. The initializer's routine hides the screens, waits a second
 * and a half, then shows the common and production screens and takes the loading object away. The
 * update provider offers a static current instance and passes on frame and logic updates when
 * somebody calls it.
 */
#include "UI/Core/UIInitializer.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "UI/Core/UpdateProvider.h"
#include "UI/Models/CommonScreen/CommonScreenModel.h"
#include "UI/Screens/ProductionScreen/ProductionScreenModel.h"
#include "engine/GameObject.h"
#include "support/UiRootFixture.h"

namespace UI::Core {
namespace {

class UIInitializerTest : public Support::UiRootFixture {
protected:
    UIInitializerTest() {
        manager->LoadScreens();
        // Gives the routine a shown screen to hide. It comes before the subscription, so this
        // showing is not recorded among those of the routine.
        manager->Show<Support::PlainModel>();
        _shown = manager->ScreenShown().Subscribe([this](std::type_index type, auto) { shown.push_back(type); });
    }

    Platform::Engine::GameObject& loading = Platform::Engine::GameObject::Create("Loading");
    std::vector<std::type_index> shown;

private:
    // Declared after the vector its callback writes to, and so destroyed before it.
    Platform::Rx::Subscription _shown;
};

TEST_F(UIInitializerTest, HidesTheScreensThenShowsTheCommonAndProductionScreensAfterOneAndAHalfSeconds) {
    auto& host = Platform::Engine::GameObject::Create("Initializer");
    auto& initializer = host.AddComponent<UIInitializer>(UIInitializer::Parts{*manager, &loading});
    ASSERT_TRUE(ui.Get("Plain").Owner().ActiveSelf());

    // The routine runs up to its first wait within this call, so the screen is hidden before any
    // frame has passed.
    initializer.StartRoutine(initializer.AwaitInit());
    EXPECT_FALSE(ui.Get("Plain").Owner().ActiveSelf());
    ui.Frames(14);  // 1.4 s
    EXPECT_TRUE(loading.ActiveSelf());
    EXPECT_TRUE(shown.empty());

    // Sixteen frames make 1.6 s, past the wait of 1.5 s. The order of the two showings counts, as
    // the comparison is of whole lists.
    ui.Frames(2);
    EXPECT_FALSE(loading.ActiveSelf());
    const std::vector<std::type_index> expected{typeid(Models::CommonScreen::CommonScreenModel),
                                                typeid(Screens::ProductionScreen::ProductionScreenModel)};
    EXPECT_EQ(shown, expected);
}

TEST(UpdateProviderTest, IsInstanceWhileAwakeAndInItsWorldAndRaisesOnlyWhenCalled) {
    Platform::Engine::HeadlessApplication app;
    auto& first = Platform::Engine::GameObject::Create("First").AddComponent<UpdateProvider>();
    EXPECT_EQ(UpdateProvider::Instance(), &first);
    int frames = 0, logic = 0;
    auto onFrame = first.FrameUpdate().Subscribe([&] { ++frames; });
    auto onLogic = first.LogicUpdate().Subscribe([&] { ++logic; });
    // The engine's own frames raise neither event; they come from the explicit calls below, one
    // for each call.
    app.Frames(3, 0.1);
    EXPECT_EQ(frames + logic, 0);
    first.OnFrameUpdate();
    first.OnLogicUpdate();
    first.OnLogicUpdate();
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(logic, 2);

    // The provider that woke last becomes the instance, even while the earlier one is still alive.
    auto& second = Platform::Engine::GameObject::Create("Second").AddComponent<UpdateProvider>();
    EXPECT_EQ(UpdateProvider::Instance(), &second);
    first.WorldChanged();  // not Instance: nothing changes
    EXPECT_EQ(UpdateProvider::Instance(), &second);
    // Leaving the world clears the instance and does not fall back to the first provider.
    second.WorldChanged();
    EXPECT_EQ(UpdateProvider::Instance(), nullptr);

    auto& third = Platform::Engine::GameObject::Create("Third").AddComponent<UpdateProvider>();
    third.Owner().Destroy();
    // The destruction is carried out with this frame, and it too clears the instance.
    app.Frame(0.1);
    EXPECT_EQ(UpdateProvider::Instance(), nullptr);
}

}  // namespace
}  // namespace UI::Core
