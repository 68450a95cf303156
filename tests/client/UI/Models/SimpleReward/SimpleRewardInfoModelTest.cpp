/*
 * Checks the reward info model in its two forms, one made with a time skip id and one with an
 * event flag. It also fixes which values are taken once: the rank at injection and the amount at
 * construction.
 */
#include "UI/Models/SimpleReward/SimpleRewardInfoModel.h"

#include <gtest/gtest.h>

#include <memory>

#include "UI/Text/Formatter.h"
#include "support/FakeRankModule.h"
#include "support/NamedIcons.h"

namespace UI::Models::SimpleReward {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;

TEST(SimpleRewardInfoModelTest, TheTwoFormsAndTheRank) {
    Support::ScopedNamedIcons icons;
    const Balance::ItemQuantity amount(TypedEntities::ItemId("gold"), BigDouble(2500000.0));

    // The type of the third argument selects the form: an id here leaves the event flag false,
    // while the bool further down leaves the skip id empty.
    SimpleRewardInfoModel skip(amount, TypedEntities::TimeStamp(3600), TypedEntities::TimeSkipId("skip_1h"));
    EXPECT_EQ(skip.TimeSkip(), TypedEntities::TimeSkipId("skip_1h"));
    EXPECT_FALSE(skip.IsEvent());
    EXPECT_EQ(skip.Rank(), TypedEntities::Level(0));  // not injected
    EXPECT_EQ(skip.Data().DeltaTime(), TypedEntities::TimeStamp(3600));
    EXPECT_EQ(skip.Data().ResourceIcon(), "item:gold");

    auto rank = std::make_shared<CoreTests::FakeRankModule>(6);
    SimpleRewardInfoModel offline(amount, TypedEntities::TimeStamp(90), true);
    offline.Inject(rank);
    EXPECT_EQ(offline.TimeSkip(), std::nullopt);
    EXPECT_TRUE(offline.IsEvent());
    EXPECT_EQ(offline.Rank(), TypedEntities::Level(6));
    // Changed after Inject, so a model that kept asking the module would now answer 7.
    rank->SetRank(7);
    EXPECT_EQ(offline.Rank(), TypedEntities::Level(6));  // the rank when it was injected
}

TEST(SimpleRewardInfoModelTest, TheLabelKeepsTheAmountOfConstruction) {
    Balance::ItemQuantity amount(TypedEntities::ItemId("gold"), BigDouble(2500000.0));
    SimpleRewardInfoModel model(amount, TypedEntities::TimeStamp(90), false);
    const std::string label = model.Data().RewardValueLabel().Value();
    // The expected text comes from the same formatter call with 4, so the test does not depend on
    // how large numbers are written.
    EXPECT_EQ(label, UI::Text::Formatter::Format(BigDouble(2500000.0), 4));
    // Overwrites the variable the model was made from; a model that only referred to it would now
    // show 1.
    amount = Balance::ItemQuantity(TypedEntities::ItemId("gold"), BigDouble(1.0));
    EXPECT_EQ(model.Data().RewardValueLabel().Value(), label);
}

}  // namespace
}  // namespace UI::Models::SimpleReward
