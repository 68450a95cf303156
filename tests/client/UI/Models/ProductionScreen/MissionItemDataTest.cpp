/*
 * Checks one mission row of the production screen: the description built from the condition, the
 * icons, the amounts, the completed flag and the click. The row is made from a fake mission, a
 * fake gacha module and an optional click action. Tests either set the mission up before making
 * the row, or change it afterwards to see whether the row follows until it is disposed.
 */
#include "UI/Models/ProductionScreen/MissionItemData.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Localization/LocalizationFacade.h"
#include "support/FakeCondition.h"
#include "support/FakeGachaModule.h"
#include "support/FakeMission.h"
#include "support/NamedIcons.h"
#include "support/TableLocalesProvider.h"

namespace UI::Models::ProductionScreen {
namespace {

using Balance::ConditionType;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using PlayerState::Missions::MissionStatus;

class MissionItemDataTest : public testing::Test {
protected:
    MissionItemDataTest() {
        // The reward names "chest_real", and the gacha module maps that id to "chest_shown". The
        // two ids differ so that a row using the reward's id directly would fail the icon check.
        mission->reward = {Balance::Rewards::RewardType::Gacha, "chest_real", BigDouble(1.0)};
        gacha->Mimics[TypedEntities::ItemId("chest_real")] = TypedEntities::ItemId("chest_shown");
    }

    Support::ScopedNamedIcons icons;
    // The expected texts show how the template is filled: {rank} takes the threshold, and
    // {concrete} has no text here and leaves nothing behind "dig".
    Localization::ScopedLocalizationFacade facade{Support::LoadedStore({
        {"condition.resourcequantity", "Make {rank} {item_name} in {industry_name}: {action}{concrete}"},
        {"item.gold.name", "Gold"},
        {"industry.gold.name", "Mine"},
        {"item.gold.action", "dig"},
    })};
    std::shared_ptr<Support::FakeGachaModule> gacha = std::make_shared<Support::FakeGachaModule>();
    std::shared_ptr<CoreTests::FakeMission> mission = std::make_shared<CoreTests::FakeMission>("m1");
};

TEST_F(MissionItemDataTest, TheDescriptionFillsItsParametersFromTheCondition) {
    struct Case {
        std::optional<double> threshold;
        const char* text;
    };
    // 12.7 is cut to 12, not rounded to 13, and a condition without a threshold is written as 0.
    const Case cases[] = {
        {12.7, "Make 12 Gold in Mine: dig"},  // the threshold's whole part
        {std::nullopt, "Make 0 Gold in Mine: dig"},
    };
    for (const auto& c : cases) {
        std::optional<BigDouble> threshold;
        if (c.threshold) threshold = BigDouble(*c.threshold);
        // The target is in capitals while the text keys are in lower case, so the row must find
        // "item.gold.name" from "GOLD" too.
        mission->conditionData = Balance::ConditionData{ConditionType::ResourceQuantity, threshold, "GOLD"};
        MissionItemData row(mission, gacha, nullptr);
        EXPECT_EQ(row.Description().Value(), c.text);
        EXPECT_EQ(row.TargetIcon(), "condition:ResourceQuantity");
    }
}

TEST_F(MissionItemDataTest, FollowsTheMissionAndItsCondition) {
    auto condition = std::make_shared<Support::FakeCondition>(40.0);
    mission->condition = condition;
    mission->conditionData = Balance::ConditionData{ConditionType::ResourceQuantity, BigDouble(40.0), "gold"};
    std::shared_ptr<GameLogic::Modules::Missions::IMission> clicked;
    MissionItemData row(mission, gacha, [&](const auto& m) { clicked = m; });

    EXPECT_EQ(row.Id(), TypedEntities::MissionId("m1"));
    EXPECT_EQ(row.ChestIcon(), "item:chest_shown");  // the chest as it is shown
    EXPECT_EQ(row.TargetAmount(), BigDouble(40.0));
    // The count changes after the row was made, so this passes only if the row follows the
    // condition and does not copy its first value.
    condition->Count.Set(BigDouble(7.0));
    EXPECT_EQ(row.CurrentAmount().Value(), BigDouble(7.0));

    EXPECT_FALSE(row.Completed().Value());
    mission->status.Set(MissionStatus::Completed);
    EXPECT_TRUE(row.Completed().Value());
    // Only the Completed status counts as completed; once the reward is collected the flag drops
    // back to false.
    mission->status.Set(MissionStatus::Collected);
    EXPECT_FALSE(row.Completed().Value());

    row.ClickMission();
    EXPECT_EQ(clicked, mission);
    row.Dispose();
    // The flag was false before Dispose, and a row still subscribed would turn it true here.
    mission->status.Set(MissionStatus::Completed);
    EXPECT_FALSE(row.Completed().Value());  // no longer followed
}

TEST_F(MissionItemDataTest, AMissionNotActivatedYetReadsZero) {
    MissionItemData row(mission, gacha, nullptr);  // no condition, no condition data
    // Without a condition both amounts fall back to zero, and the icon is absent, not an empty
    // name.
    EXPECT_EQ(row.TargetAmount(), BigDouble(0.0));
    EXPECT_EQ(row.CurrentAmount().Value(), BigDouble(0.0));
    EXPECT_EQ(row.TargetIcon(), std::nullopt);
    row.ClickMission();  // no action: nothing happens
}

}  // namespace
}  // namespace UI::Models::ProductionScreen
