/*
 * Tests the one screen that serves as both the mission dialog and the chest dialog. The model
 * decides which parts show: a mission has progress and a claim button, a chest has a price and a
 * purchase button. Both forms are opened through the dynamic models factory with a callback, and
 * the fixture records its calls in claimed and bought. The fake mission's condition and status can
 * change while the dialog is open, which lets the tests check that the screen follows the mission
 * it is bound to and lets go of the former one.
 */
#include "UI/Screens/ChestMissionInfo/ChestMissionInfoScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UI/Models/Factories/DynamicModelsFactory.h"
#include "UI/Screens/ChestMissionInfo/ChestMissionInfoStyle.h"
#include "UI/Screens/ChestMissionInfo/ChestMissionInfoTestWorld.h"
#include "support/FakeCondition.h"
#include "support/FakeMission.h"

namespace UI::Screens::ChestMissionInfo {
namespace {

using Models::ChestInfo::ChestMissionInfoModel;
using MissionStatus = PlayerState::Missions::MissionStatus;

class ChestMissionInfoScreenTest : public testing::Test {
protected:
    // A mission to hold `target` gold, at `current`, paying 3 gold.
    std::shared_ptr<CoreTests::FakeMission> Mission(const char* id, double current, double target) {
        auto mission = std::make_shared<CoreTests::FakeMission>(id);
        auto condition = std::make_shared<Support::FakeCondition>(target);
        condition->Count.Set(Support::ChestMissionInfoTestWorld::BigDouble(current));
        mission->condition = condition;
        // The target is given twice, in the condition and in its data, and the two have to agree
        // for the mission to be consistent.
        mission->conditionData = Balance::ConditionData{Balance::ConditionType::ResourceQuantity,
                                                        Support::ChestMissionInfoTestWorld::BigDouble(target), "gold"};
        mission->reward = {Balance::Rewards::RewardType::Resources, "gold", Support::ChestMissionInfoTestWorld::BigDouble(3.0)};
        return mission;
    }
    // The cast holds for missions built by Mission, which puts a FakeCondition there.
    Support::FakeCondition& Condition(const CoreTests::FakeMission& mission) {
        return static_cast<Support::FakeCondition&>(*mission.condition);
    }
    // Shows the model and runs some frames, so that the screen is bound and visible before a test
    // reads it.
    std::shared_ptr<ChestMissionInfoModel> Open(std::shared_ptr<ChestMissionInfoModel> model) {
        world.manager->ShowAndBind(model);
        world.ui.Frames(5);
        return model;
    }
    std::shared_ptr<ChestMissionInfoModel> OpenMission(const std::shared_ptr<CoreTests::FakeMission>& mission) {
        // Records the id of the claimed mission and not just a count, so a claim for the wrong
        // mission can be told apart.
        return Open(Factory().GetMissionInfo(mission, [this](const auto& m) { claimed.push_back(m->Id().ToString()); }));
    }
    std::shared_ptr<ChestMissionInfoModel> OpenChest() {
        return Open(Factory().CreateChestInfo(TypedEntities::ItemId("chest_a"),
                                              TypedEntities::Price(Balance::ItemQuantity(TypedEntities::ItemId("hardcurrency"),
                                                                                         Support::ChestMissionInfoTestWorld::BigDouble(50))),
                                              [this] { ++bought; }));
    }
    Models::Factories::DynamicModelsFactory& Factory() { return *world.Resolve<Models::Factories::DynamicModelsFactory>(); }
    Platform::Ui::RectTransform& Node(const std::string& path) {
        return world.ui.Get(world.ui.Get(ChestMissionInfoScreen::TemplateName), path);
    }
    bool Active(const std::string& path) { return Node(path).Owner().ActiveInHierarchy(); }
    std::string Text(const std::string& path) { return world.ui.TextOf(Node(path)); }
    Platform::Ui::Color ClaimColor() { return Node("Panel/Claim").Owner().GetComponent<Platform::Ui::Image>()->Color(); }

    Support::ChestMissionInfoTestWorld test;
    Support::ScreenTestWorld& world = test.world;
    std::vector<std::string> claimed;
    int bought = 0;
};

// Opens both forms in turn on the same screen. The mission pays one reward, so one row shows; the
// chest holds gold and cash, so two do. Rows past that number have to be hidden.
TEST_F(ChestMissionInfoScreenTest, TheMissionAndTheChestFormsShowTheirOwnParts) {
    struct Case {
        const char* Name;
        bool Mission;
        int Rows;
        const char* Header;
    };
    for (const Case& test : {Case{"mission", true, 1, "Mission"}, Case{"chest", false, 2, "Oak chest"}}) {
        SCOPED_TRACE(test.Name);
        const auto model = test.Mission ? OpenMission(Mission("m1", 3, 10)) : OpenChest();
        EXPECT_EQ(Active("Panel/Claim"), test.Mission);
        EXPECT_EQ(Active("Panel/Purchase"), !test.Mission);
        EXPECT_EQ(Active("Panel/Mission"), test.Mission);
        EXPECT_EQ(Text("Panel/Header"), test.Header);
        for (int i = 0; i < ChestMissionInfoStyle::RewardRows; ++i)
            EXPECT_EQ(Active("Panel/Content/Reward" + std::to_string(i)), i < test.Rows) << i;
        if (test.Mission) {
            EXPECT_EQ(Text("Panel/Mission/Progress"), "3 / 10");
            EXPECT_EQ(Text("Panel/Content/Reward0/Amount"), "3");
        } else {
            EXPECT_EQ(Text("Panel/Purchase/Row/Label"), "50");
            EXPECT_EQ(Text("Panel/Content/Reward0/Name"), "Gold");
        }
        // Closes the first form before the next is opened, so that its parts are not mistaken for
        // the second form's.
        model->Close();
        world.ui.Frames(5);
    }
}

// Progress follows the condition's count, while the claim button's colour is checked after the
// status becomes Completed.
TEST_F(ChestMissionInfoScreenTest, TheClaimLookFollowsCompletionAndAClaimClosesThenClaims) {
    const auto mission = Mission("m1", 3, 10);
    const auto model = OpenMission(mission);
    EXPECT_EQ(ClaimColor(), ChestMissionInfoStyle::Gray);
    // The dialog is already open, so the text has to change through its binding, from 3 / 10 to 10
    // / 10.
    Condition(*mission).Count.Set(Support::ChestMissionInfoTestWorld::BigDouble(10));
    EXPECT_EQ(Text("Panel/Mission/Progress"), "10 / 10");
    mission->status.Set(MissionStatus::Completed);
    EXPECT_EQ(ClaimColor(), ChestMissionInfoStyle::Green);

    world.ui.Tap(Node("Panel/Claim"));
    // Checked before more frames run: the claim is made within the tap and doesn't wait for the
    // dialog to finish hiding.
    EXPECT_EQ(claimed, std::vector<std::string>{"m1"});
    world.ui.Frames(10);
    EXPECT_FALSE(world.manager->IsShown<ChestMissionInfoModel>());
}

// Binds the screen to a second mission and then changes the first one. A subscription left over
// from the first would overwrite the progress or turn the button green.
TEST_F(ChestMissionInfoScreenTest, ABindLeavesNothingOfTheFormerMissionBound) {
    const auto first = Mission("m1", 3, 10);
    auto model = OpenMission(first);
    model->Close();
    world.ui.Frames(5);
    model = OpenMission(Mission("m2", 1, 4));
    EXPECT_EQ(Text("Panel/Mission/Progress"), "1 / 4");

    // Completes the old mission while the new one is at 1 of 4; neither the text nor the colour
    // may move.
    Condition(*first).Count.Set(Support::ChestMissionInfoTestWorld::BigDouble(9));
    first->status.Set(MissionStatus::Completed);
    EXPECT_EQ(Text("Panel/Mission/Progress"), "1 / 4");
    EXPECT_EQ(ClaimColor(), ChestMissionInfoStyle::Gray);
    world.ui.Tap(Node("Panel/Claim"));
    // The tap claims m2 alone, so the first mission's handler is gone. It also shows that gray is
    // just a look: the button still passes on a tap.
    EXPECT_EQ(claimed, std::vector<std::string>{"m2"});
    // Buying from the chest form runs its action only.
    model = OpenChest();
    world.ui.Tap(Node("Panel/Purchase"));
    EXPECT_EQ(bought, 1);
    // Still the one claim from m2, so the purchase button didn't run a claim handler left from the
    // mission form.
    EXPECT_EQ(claimed.size(), 1u);
}

}  // namespace
}  // namespace UI::Screens::ChestMissionInfo
