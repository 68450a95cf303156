/*
 * Tests the rank-up dialog as a player sees it, with the real model, view and screen manager on
 * top of fake rank and chest modules. The fixture binds and shows the dialog before each test, so
 * a reward set afterwards has to travel from the rank through the model into the row views already
 * on screen. Taps go the other way, through the button to the model and on to the recording reward
 * view.
 */
#include "UI/Screens/NewKingdom/NewKingdomScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UI/Models/Factories/RewardsDataFactory.h"
#include "support/FakeGachaModule.h"
#include "support/FakeRankModule.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::NewKingdom {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using RewardType = Balance::Rewards::RewardType;

class NewKingdomScreenTest : public testing::Test {
protected:
    NewKingdomScreenTest() {
        // Seven rewards with the amounts 1 to 7, more than the dialog has row views, so the
        // cut-off can be seen and each row told apart by its number.
        for (int i = 1; i <= 7; ++i) chest.Rewards.push_back({RewardType::Resources, "gold", {}, {}, BigDouble(i), {}});
        gacha->Chests[TypedEntities::ItemId("chest_big")] = chest;
        world.manager->Bind(model);
        world.manager->Show<NewKingdomModel>();
        world.ui.Frames(5);
    }
    // The path is looked up from the dialog's root on each call, so no node is kept between steps.
    Platform::Ui::RectTransform& Node(const std::string& path) { return world.ui.Get(world.ui.Get(NewKingdomScreen::TemplateName), path); }
    bool Active(const std::string& path) { return Node(path).Owner().ActiveInHierarchy(); }
    std::string Text(const std::string& path) { return world.ui.TextOf(Node(path)); }

    // The world comes first because the model below takes its reward view.
    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Plain, {{"item.gold.name", "Gold"}}, NewKingdomScreen::Register};
    Support::FakeGachaModule::Chest chest;
    std::shared_ptr<Support::FakeGachaModule> gacha = std::make_shared<Support::FakeGachaModule>();
    std::shared_ptr<CoreTests::FakeRankModule> rank = std::make_shared<CoreTests::FakeRankModule>();
    std::shared_ptr<NewKingdomModel> model = std::make_shared<NewKingdomModel>(
        gacha, rank, std::make_shared<Models::Factories::RewardsDataFactory>(std::make_shared<Support::FakeResearchersModule>()),
        world.rewardView);
};

TEST_F(NewKingdomScreenTest, TheRowsFollowTheNextRanksRewardUpToTheirCount) {
    EXPECT_EQ(Text("Panel/Bonus/Value"), "0");
    rank->SetReward({RewardType::Resources, "gold", BigDouble(40)});
    EXPECT_TRUE(Active("Panel/Reward0"));
    // One reward fills the first row view and hides the rest.
    EXPECT_FALSE(Active("Panel/Reward1"));
    EXPECT_EQ(Text("Panel/Reward0/Amount"), "40");
    EXPECT_EQ(Text("Panel/Reward0/Name"), "Gold");

    rank->SetReward({RewardType::Gacha, "chest_big", BigDouble(1)});  // seven rows for five views
    for (int i = 0; i < NewKingdomScreen::RowCount; ++i) {
        EXPECT_TRUE(Active("Panel/Reward" + std::to_string(i))) << i;
        // View i shows amount i + 1, so the chest's first entries are kept in order and the last
        // ones are dropped.
        EXPECT_EQ(Text("Panel/Reward" + std::to_string(i) + "/Amount"), std::to_string(i + 1));
        EXPECT_EQ(Text("Panel/Reward" + std::to_string(i) + "/Name"), "Gold") << "the shown rows are live";
    }
}

TEST_F(NewKingdomScreenTest, APressConfirmsOnceAndAShowingAgainTakesTheNext) {
    world.ui.Tap(Node("Panel/Confirm"));
    // No frame runs between the two taps, so the dialog is still on its way out when the second
    // one lands.
    world.ui.Tap(Node("Panel/Confirm"));  // during the hide
    world.ui.Frames(10);
    EXPECT_FALSE(world.manager->IsShown<NewKingdomModel>());
    EXPECT_EQ(world.rewardView->Calls, (std::vector<std::string>{"StartRecording", "RankUp", "Show"}));

    world.manager->Show<NewKingdomModel>();
    world.ui.Frames(5);
    world.ui.Tap(Node("Panel/Confirm"));
    // Three calls for each of the two showings make six.
    EXPECT_EQ(world.rewardView->Calls.size(), 6u);
}

}  // namespace
}  // namespace UI::Screens::NewKingdom
