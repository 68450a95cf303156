/*
 * Covers the making of reward rows from exact rewards and from gacha estimates. A single row
 * reports bad input by throwing, or by returning null for the type None. The list methods use the
 * same rules but log such entries and leave them out, and they do their work only when the
 * sequence is gone through. Icons and texts name the key they were looked up with, so a row shows
 * which lookup it used.
 */
#include "UI/Models/Factories/RewardsDataFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Localization/LocalizationFacade.h"
#include "log/EngineLog.h"
#include "support/FakeGachaModule.h"
#include "support/FakeResearcher.h"
#include "support/NamedIcons.h"
#include "support/TableLocalesProvider.h"

namespace UI::Models::Factories {
namespace {

using Balance::Rewards::RewardData;
using Balance::Rewards::RewardType;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Estimation = GameLogic::Modules::Gacha::GachaRewardEstimation;

// The value comes first here because it is given most often, while the struct wants minimum,
// maximum, value, chance. Estimate(type, "gold", {}, 1.0, 9.0, 0.5) therefore gives a range of 1
// to 9 and a chance of 0.5, with no value.
Estimation Estimate(RewardType type, const char* id, std::optional<double> value = {}, std::optional<double> min = {},
                    std::optional<double> max = {}, std::optional<double> chance = {}) {
    auto big = [](std::optional<double> v) { return v ? std::optional<BigDouble>(BigDouble(*v)) : std::nullopt; };
    return {type, id, big(min), big(max), big(value), big(chance)};
}

class RewardsDataFactoryTest : public testing::Test {
protected:
    Support::ScopedNamedIcons icons;
    Localization::ScopedLocalizationFacade facade{Support::LoadedStore({})};
    // Only rs1 is registered, as a LegendaryCard. A Researcher reward has to find it to learn its
    // rarity, and any other id is unknown.
    RewardsDataFactory factory{std::make_shared<Support::FakeResearchersModule>(std::vector<Support::FakeResearchersModule::Researcher>{
        std::make_shared<Support::FakeResearcher>("rs1", Balance::Rarity::LegendaryCard)})};
};

TEST_F(RewardsDataFactoryTest, EachRewardTypeGetsItsIconNameAndAmount) {
    struct Case {
        RewardData reward;
        const char* icon;
        const char* name;
    };
    // The text store is empty, so a name comes back as its lower-case key between underscores.
    // "Gold" ends up as item:gold in the icon as well, while a rarity keeps its case in the icon
    // and loses it in the text. The rs1 reward is shown by its researcher's rarity, not by its own
    // id.
    const Case cases[] = {
        {{RewardType::Resources, "Gold", BigDouble(5.0)}, "item:gold", "_item.gold.name_"},
        {{RewardType::Experiment, "skip_1h", BigDouble(2.0)}, "item:skip_1h", "_item.skip_1h.name_"},
        {{RewardType::Gacha, "chest_a", BigDouble(1.0)}, "item:chest_a", "_chest.chest_a.name_"},
        {{RewardType::ResearcherByRarity, "EpicCard", BigDouble(3.0)}, "rarity:EpicCard", "_rarity.epiccard_"},
        {{RewardType::Researcher, "rs1", BigDouble(4.0)}, "rarity:LegendaryCard", "_rarity.legendarycard_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reward.RewardId);
        auto row = factory.CreateRewardDataItem(c.reward);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Icon(), c.icon);
        EXPECT_EQ(row->Name()->Locale().Value(), c.name);
        EXPECT_EQ(row->Amount(), UI::Text::Formatter::Format(c.reward.Value, 4));
        EXPECT_EQ(row->RewardType(), ChestInfo::RewardType::Common);
    }
    // None is a valid member that stands for no reward: it yields null, unlike a number outside
    // the enumeration, which throws.
    EXPECT_EQ(factory.CreateRewardDataItem(RewardData{RewardType::None, "gold", BigDouble(1.0)}), nullptr);

    // An estimate of type Researcher does not look its id up: "any" is not registered, yet the row
    // is made, with the common card icon and a general name.
    auto card = factory.CreateRewardDataItem(Estimate(RewardType::Researcher, "any", 2.0));
    EXPECT_EQ(card->Icon(), "rarity:CommonCard");
    EXPECT_EQ(card->Name()->Locale().Value(), "_managerinfo.totle_");
}

TEST_F(RewardsDataFactoryTest, OneRowKeepsItsErrors) {
    // The values 7 and -1 lie outside the enumeration. One goes through the reward overload and
    // the other through the estimate overload, as each must reject them.
    EXPECT_THROW(factory.CreateRewardDataItem(RewardData{static_cast<RewardType>(7), "gold", BigDouble(1.0)}),
                 Platform::ArgumentOutOfRangeError);
    EXPECT_THROW(factory.CreateRewardDataItem(Estimate(static_cast<RewardType>(-1), "gold", 1.0)),
                 Platform::ArgumentOutOfRangeError);
    EXPECT_THROW(factory.CreateRewardDataItem(RewardData{RewardType::ResearcherByRarity, "rarecard", BigDouble(1.0)}),
                 Platform::ArgumentError);  // member names are exact
    // The message is checked too, because the list methods pass it on to the log. ADD_FAILURE
    // covers the case in which nothing is thrown.
    try {
        factory.CreateRewardDataItem(RewardData{RewardType::Researcher, "rs9", BigDouble(1.0)});
        ADD_FAILURE() << "an unknown researcher made a row";
    } catch (const Platform::KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "No researcher rs9 registered");
    }
}

TEST_F(RewardsDataFactoryTest, AnEstimateShowsTheFirstAmountThatApplies) {
    struct Case {
        Estimation estimation;
        const char* amount;
    };
    // The order is value, then range, then chance: with all of them set the row shows 5, without
    // the value 1-9, and with the chance alone 0.05 becomes 5%. A range needs both ends. An
    // estimate with nothing to show still gets a row, with an empty amount.
    const Case cases[] = {
        {Estimate(RewardType::Resources, "gold", 5.0, 1.0, 9.0, 0.5), "5"},  // the value wins
        {Estimate(RewardType::Resources, "gold", {}, 1.0, 9.0, 0.5), "1-9"},
        {Estimate(RewardType::Resources, "gold", {}, 1.0, {}, {}), ""},  // a minimum alone shows nothing
        {Estimate(RewardType::Resources, "gold", {}, {}, {}, 0.05), "5%"},
        {Estimate(RewardType::Resources, "gold", {}, {}, {}, 0.25), "25%"},
        {Estimate(RewardType::Resources, "gold"), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(factory.CreateRewardDataItem(c.estimation)->Amount(), c.amount);
    }
}

TEST_F(RewardsDataFactoryTest, ListsAreMadeAsTheyAreGoneThroughAndLeaveOutRowsThatCannotBeMade) {
    Platform::ScopedEngineLogCapture log;
    // Of five entries only gold and RareCard can become rows. The others fail in three ways: a
    // type outside the enumeration, an unknown rarity name, and None, which gives null. The
    // argument is a temporary, so the sequence has to hold the estimates itself until it is gone
    // through.
    auto rows = factory.GachaData({Estimate(RewardType::Resources, "gold", 5.0),
                                   Estimate(static_cast<RewardType>(7), "seven", 1.0),
                                   Estimate(RewardType::ResearcherByRarity, "Shiny", 1.0),
                                   Estimate(RewardType::None, "nothing", 1.0),
                                   Estimate(RewardType::ResearcherByRarity, "RareCard", 2.0)});
    EXPECT_TRUE(log.Lines().empty());  // nothing is made before the list is gone through

    auto first = rows.ToVector();
    ASSERT_EQ(first.size(), 2U);
    EXPECT_EQ(first[0]->Icon(), "item:gold");
    EXPECT_EQ(first[1]->Icon(), "rarity:RareCard");
    EXPECT_TRUE(log.Contains("'seven'"));
    EXPECT_TRUE(log.Contains("'Shiny'"));
    EXPECT_TRUE(log.Contains("'nothing'"));

    auto second = factory.GachaRoughData({Estimate(RewardType::Resources, "gold", 5.0)}).ToVector();
    auto again = rows.ToVector();
    ASSERT_EQ(again.size(), 2U);
    // The comparison by address is sound because first still owns its rows, so a new row cannot
    // reuse their memory.
    EXPECT_NE(again[0], first[0]);  // a second pass makes new rows
    EXPECT_EQ(second.size(), 1U);

    // Exact rewards follow the same rule: the unknown researcher costs its own row, not the list,
    // and the text of its error lands in the log.
    auto rewards = factory.RewardItemData(std::vector<RewardData>{{RewardType::Researcher, "rs9", BigDouble(1.0)},
                                                                   {RewardType::Resources, "wood", BigDouble(3.0)}});
    auto made = rewards.ToVector();
    ASSERT_EQ(made.size(), 1U);
    EXPECT_EQ(made[0]->Icon(), "item:wood");
    EXPECT_TRUE(log.Contains("No researcher rs9 registered"));
}

}  // namespace
}  // namespace UI::Models::Factories
