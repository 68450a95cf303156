/*
 * A generator's status is built from its balance row alone, with no saved record or count, and
 * each value it shows is compared with that row. Visibility and unlocking therefore start out
 * false, and the amount is that of a single unit.
 */
#include "GameLogic/Modules/Generators/Stats/GeneratorInfoStatus.h"

#include <gtest/gtest.h>

#include <vector>

#include "errors/Error.h"

namespace {

using Balance::ItemQuantity;
using GameLogic::Modules::Generators::Stats::GeneratorInfoStatus;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

TEST(GeneratorInfoStatusTest, ShowsTheRowsCycleCostAndBaseStatsHiddenAndLocked) {
    Balance::GeneratorData row;
    row.Id = ItemId("mill");
    row.GeneratorType = Balance::GeneratorType::Automatic;
    row.Cost = {ItemQuantity(ItemId("wood"), BigDouble(12)), ItemQuantity(ItemId("stone"), BigDouble(3))};
    row.Generate = ItemQuantity(ItemId("flour"), BigDouble(5));
    row.BaseCompletionTime = TypedEntities::TimeStamp(4);
    row.Crit = Balance::CritData{BigDouble(10), BigDouble(2)};

    const GeneratorInfoStatus info(row);
    EXPECT_FALSE(info.IsVisible().Value());
    EXPECT_FALSE(info.IsUnlocked().Value());
    EXPECT_TRUE(info.IsAutomated().Value());
    EXPECT_EQ(info.ProductionAmount().Value(), BigDouble(5));
    EXPECT_EQ(info.ProductionTime().Value(), TypedEntities::TimeStamp(4));
    // Copied into a vector so that both the entries and their order are compared with the row.
    EXPECT_EQ(std::vector<ItemQuantity>(info.Cost().begin(), info.Cost().end()), row.Cost);
    EXPECT_EQ(info.BaseStats(), GameLogic::Modules::Generators::Stats::ProductionStats::CreateStats(row));

    row.GeneratorType = Balance::GeneratorType::Manual;
    EXPECT_FALSE(GeneratorInfoStatus(row).IsAutomated().Value());
    row.Crit.reset();
    // The braces matter: with parentheses the statement would declare a new variable named row
    // instead of constructing a status from this one.
    EXPECT_THROW(GeneratorInfoStatus{row}, Platform::ArgumentNullError);
}

}  // namespace
