/*
 * Tests the model behind the rank-up dialog without any view, with fakes for the rank, the chests,
 * the manager and the reward screen. Setting a reward on the fake rank makes the model publish a
 * new list of rows, and the tests check both the amounts and the moment at which the old rows are
 * disposed. Confirming must hide the dialog and then call the reward view in a fixed order, once
 * per showing. The manager's screen-shown event for this model type is what allows the next
 * confirm.
 */
#include "UI/Screens/NewKingdom/NewKingdomModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UI/Models/ChestInfo/ChestInfoWorld.h"
#include "log/EngineLog.h"
#include "support/FakeRewardViewService.h"

namespace UI::Screens::NewKingdom {
namespace {

using Strings = std::vector<std::string>;
using World = Support::ChestInfoWorld;

class NewKingdomModelTest : public testing::Test {
protected:
    NewKingdomModelTest() {
        // The three loot entries become the amounts "100", "5" and "25%": the card has no fixed
        // count, so its chance of 0.25 is shown instead.
        world.gacha->Chests[TypedEntities::ItemId("chest_a")] = {
            {World::Resource("gold", 100), World::Resource("cash", 5), World::Card("RareCard", std::nullopt, 0.25)}, {}};
        model->SetManager(world.ui.Self());
    }
    Strings Amounts() const {
        Strings amounts;
        for (const auto& row : *model->Data()->Rewards().Value()) amounts.push_back(row->Amount());
        return amounts;
    }
    // Counts the recorded manager calls that equal a Hide of this model type.
    long Hides() const {
        return std::count(world.ui.Calls.begin(), world.ui.Calls.end(),
                          Support::FakeUIManager::Call{"Hide", typeid(NewKingdomModel)});
    }

    // The model is built from the members above it, so it has to stay last in this list.
    World world;
    Platform::ScopedEngineLogCapture log;
    std::shared_ptr<Support::FakeRewardViewService> rewardView = std::make_shared<Support::FakeRewardViewService>();
    std::shared_ptr<NewKingdomModel> model =
        std::make_shared<NewKingdomModel>(world.gacha, world.rank, world.rows, rewardView);
};

TEST_F(NewKingdomModelTest, TheRowsFollowTheNextRanksReward) {
    using RewardType = Balance::Rewards::RewardType;
    EXPECT_TRUE(model->Data()->Rewards().Value()->empty());  // the rank's reward is None so far
    EXPECT_EQ(Text::Formatter::Format(model->Data()->BonusReward().Value(), 4), "0");
    struct Case {
        const char* Name;
        Balance::Rewards::RewardData Reward;
        Strings Amounts;
    };
    // The cases run in order on one model and build on each other: "None keeps the rows" expects
    // the "50" that the plain reward left behind.
    const Case cases[] = {
        {"a plain reward: one row", {RewardType::Resources, "gold", World::BigDouble(50)}, {"50"}},
        {"None keeps the rows", {RewardType::None, "", World::BigDouble(0)}, {"50"}},
        {"a chest: its rough estimates", {RewardType::Gacha, "chest_a", World::BigDouble(1)}, {"100", "5", "25%"}},
        {"a chest without a loot table", {RewardType::Gacha, "chest_x", World::BigDouble(1)}, {}},
        {"a reward without a row", {RewardType::ResearcherByRarity, "NoSuchRarity", World::BigDouble(2)}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // Holding the old list keeps its rows readable after the model has replaced them, so their
        // disposal can be checked.
        const auto before = model->Data()->Rewards().Value();
        // The new list arrives while the rows it replaces are still alive.
        bool oldRowsAliveAtChange = true;
        auto watch = model->Data()->Rewards().Subscribe([&](const INewKingdomData::Rows& rows) {
            // A notification that carries the list already in place is no change and is passed
            // over.
            if (rows == before) return;
            for (const auto& row : *before) oldRowsAliveAtChange = oldRowsAliveAtChange && !row->Name()->IsDisposed();
        });
        world.rank->SetReward(test.Reward);
        EXPECT_EQ(Amounts(), test.Amounts);
        EXPECT_TRUE(oldRowsAliveAtChange);
        // For the None reward the list stays the same object, and its rows are still in use, so no
        // disposal is expected.
        if (model->Data()->Rewards().Value() != before) {
            for (const auto& row : *before) EXPECT_TRUE(row->Name()->IsDisposed());
        }
    }
    EXPECT_TRUE(log.Contains("Gacha chest_x without loot table!"));
}

TEST_F(NewKingdomModelTest, ConfirmHidesFirstThenHandsTheRankUpToTheRewardScreenOncePerShowing) {
    world.rank->SetReward({Balance::Rewards::RewardType::Resources, "gold", World::BigDouble(50)});
    // The starting value of -1 would show that recording never began. A value of 0 would mean that
    // it began before the dialog was hidden.
    long hidesAtRecording = -1;
    rewardView->OnStartRecording = [&] { hidesAtRecording = Hides(); };
    model->Data()->Confirm();
    model->Data()->Confirm();  // a second press while the dialog hides
    model->Close();
    EXPECT_EQ(hidesAtRecording, 1);
    // The second confirm and the close add no calls here, so the three entries come from the first
    // confirm alone.
    EXPECT_EQ(rewardView->Calls, (Strings{"StartRecording", "RankUp", "Show"}));
    EXPECT_EQ(world.rank->rankUps, 0) << "the reward screen performs the rank-up";

    // Another dialog shown changes nothing; this one shown again takes a confirm again.
    world.ui.ScreenShown().Raise(typeid(int), nullptr);
    // The event raised just before named another type, so the confirm is still used up and the
    // count stays at three.
    model->Data()->Confirm();
    EXPECT_EQ(rewardView->Calls.size(), 3u);
    world.ui.ScreenShown().Raise(typeid(NewKingdomModel), model);
    model->Data()->Confirm();
    EXPECT_EQ(rewardView->Calls, (Strings{"StartRecording", "RankUp", "Show", "StartRecording", "RankUp", "Show"}));
}

}  // namespace
}  // namespace UI::Screens::NewKingdom
