/*
 * Statistics are created from a generator's row and folded together with Patch, which returns the
 * result and leaves both operands as they were. Fields may be absent, which lets a patch name just
 * what it changes. Folding treats an absent field as neutral, but comparison keeps absent and
 * neutral apart.
 */
#include "GameLogic/Modules/Generators/Stats/ProductionStats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Balance::CritData;
using Balance::GeneratorData;
using Balance::GeneratorType;
using GameLogic::Modules::Generators::Stats::ProductionStats;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

// Sets what CreateStats takes from a row: the type for automation, and the crit chance and
// multiplier.
GeneratorData Row(GeneratorType type, double chance, double multiplier) {
    GeneratorData row;
    row.Id = ItemId("miner");
    row.GeneratorType = type;
    row.Crit = CritData{BigDouble(chance), BigDouble(multiplier)};
    return row;
}

// Speed, payout and the last multiplier start at the neutral 1. A manual row gives automation as
// false, not absent.
TEST(ProductionStatsTest, CreateStatsTakesAutomationAndCritFromTheRow) {
    const ProductionStats automatic = ProductionStats::CreateStats(Row(GeneratorType::Automatic, 5, 3));
    EXPECT_EQ(automatic, (ProductionStats{true, BigDouble(1), BigDouble(1), BigDouble(5), BigDouble(3), BigDouble(1)}));
    EXPECT_EQ(ProductionStats::CreateStats(Row(GeneratorType::Manual, 0, 2)).IsAutomated, false);
}

// Crit values of zero would be accepted; it is the absent record that throws.
TEST(ProductionStatsTest, CreateStatsNeedsCrit) {
    GeneratorData row = Row(GeneratorType::Manual, 0, 0);
    row.Crit.reset();
    EXPECT_THROW(ProductionStats::CreateStats(row), Platform::ArgumentNullError);
}

TEST(ProductionStatsTest, PatchFoldsEachFieldByItsRule) {
    const ProductionStats manual = ProductionStats::CreateStats(Row(GeneratorType::Manual, 5, 3));
    const ProductionStats automatic = ProductionStats::CreateStats(Row(GeneratorType::Automatic, 5, 3));
    // Every number differs, so a field folded into the wrong place shows up in the expected
    // values.
    const ProductionStats full{true, BigDouble(2), BigDouble(3), BigDouble(4), BigDouble(5), BigDouble(6)};
    struct Case {
        std::string name;
        // The expected value is a.Patch(b), with a as the base and b as the patch.
        ProductionStats a, b, expected;
    };
    // Automation is on when either side has it on. Speed, payout and the last field multiply, as
    // in 3 * 3 = 9 and 6 * 6 = 36, while both crit fields add, as in 4 + 4 = 8 and 5 + 5 = 10. The
    // neutral value is thus 1 for the multipliers and 0 for crit.
    const std::vector<Case> cases = {
        {"default is neutral", ProductionStats::Default, ProductionStats::Default, ProductionStats::Default},
        {"default keeps a generator's base", manual, ProductionStats::Default, manual},
        {"payout alone", manual, ProductionStats{.PayoutMultiplier = BigDouble(2)},
         ProductionStats{false, BigDouble(1), BigDouble(2), BigDouble(5), BigDouble(3), BigDouble(1)}},
        {"automation switched on", manual, ProductionStats{.IsAutomated = true},
         ProductionStats{true, BigDouble(1), BigDouble(1), BigDouble(5), BigDouble(3), BigDouble(1)}},
        {"automation never switched off", automatic, ProductionStats{.IsAutomated = false}, automatic},
        {"multipliers multiply, crit adds", full, full,
         ProductionStats{true, BigDouble(4), BigDouble(9), BigDouble(8), BigDouble(10), BigDouble(36)}},
        {"absent on both sides gives the neutral values", ProductionStats{}, ProductionStats{},
         ProductionStats::Default},
    };
    for (const Case& c : cases) EXPECT_EQ(c.a.Patch(c.b), c.expected) << c.name;
}

// An empty patch and Default act alike in a fold but are not equal, so code that compares patches
// can tell a field left out from one set to its neutral value. Zero and Default hold the same
// values.
TEST(ProductionStatsTest, AbsentFieldsEqualOnlyAbsentOnes) {
    EXPECT_NE(ProductionStats{}, ProductionStats::Default);
    EXPECT_EQ(ProductionStats{.CritChance = BigDouble(2)}, ProductionStats{.CritChance = BigDouble(2)});
    EXPECT_EQ(ProductionStats::Zero, ProductionStats::Default);
}

}  // namespace
