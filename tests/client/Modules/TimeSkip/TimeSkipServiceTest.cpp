/*
 * Checks that using a time skip in the game logic leads to a twirl and then a reward dialog,
 * without the test calling the service for it. The service listens from its construction until
 * Dispose, and the test reads the result from the fake manager's Calls, Shown and Models.
 */
#include "Modules/TimeSkip/TimeSkipService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameLogic/Modules/ITimeSkipModule.h"
#include "UI/Models/SimpleReward/SimpleRewardInfoModel.h"
#include "engine/GameObject.h"
#include "support/ShownUIManager.h"
#include "support/ScreenTestWorld.h"

namespace Modules::TimeSkip {
namespace {

using UI::Models::SimpleReward::SimpleRewardInfoModel;

// The shipped main world; the fake manager's twirl ends at once.
class TimeSkipServiceTest : public testing::Test {
protected:

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Shop};
    Support::ShownUIManager& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::ShownUIManager>();
    // The manager is passed as a shared_ptr with an empty owner: it points at ui but never deletes
    // it, since ui belongs to its game object.
    std::shared_ptr<TimeSkipService> service = std::make_shared<TimeSkipService>(
        world.Resolve<::Utils::MessageBus::IMessageBus>(), std::shared_ptr<UI::Core::IUIManager>(std::shared_ptr<void>(), &ui),
        world.Resolve<Balance::MiscData>());
    std::shared_ptr<GameLogic::Modules::ITimeSkipModule> skips = world.Resolve<GameLogic::Modules::ITimeSkipModule>();
};

TEST_F(TimeSkipServiceTest, UsingATimeSkipTwirlsThenShowsItsRewardDialogUntilDisposed) {
    const TypedEntities::TimeSkipId skip("hourglass_1h");
    // Two are added because one is used while the service listens and the other after its Dispose.
    skips->AddTimeSkip(skip, 2);
    ASSERT_TRUE(skips->TryUseTimeSkip(skip));
    ASSERT_EQ(ui.Calls.size(), 2u);
    EXPECT_EQ(ui.Calls[0].Name, "Twirl");
    EXPECT_EQ(ui.Calls[1], (Support::ShownUIManager::Call{"ShowAndBind", typeid(SimpleRewardInfoModel)}));
    EXPECT_TRUE(ui.Shown.contains("TimeWrapReward"));
    auto model = std::dynamic_pointer_cast<SimpleRewardInfoModel>(ui.Models.at(typeid(SimpleRewardInfoModel)));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->TimeSkip(), skip);
    // One hour is 60 * 60 = 3600 seconds.
    EXPECT_EQ(model->Data().DeltaTime().TotalSeconds(), 3600.0);
    // The primary resource's icon (the test icons name their lookup).
    ASSERT_TRUE(model->Data().ResourceIcon());
    EXPECT_NE(model->Data().ResourceIcon()->find("crowns"), std::string::npos);

    service->Dispose();
    // The skip itself is still used up successfully; the call count staying at 2 shows that just
    // the dialog is gone.
    ASSERT_TRUE(skips->TryUseTimeSkip(skip));
    EXPECT_EQ(ui.Calls.size(), 2u);
}

}  // namespace
}  // namespace Modules::TimeSkip
