/*
 * Pins which statistic of a researcher's buff belongs to each mode type, through three lookups.
 * GetModTypeValue throws when there is no value, TryGetModTypeValue gives an empty optional for
 * the same input, and GetGeneratorStatValue works on generator statistics alone and reads an
 * absent one as zero. The tests go from a full buff to empty and partial ones, then to types
 * without a value.
 */
#include "UI/Extensions/ModTypeExt.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "errors/Error.h"

namespace UI::Extensions {
namespace {

using Balance::ResearcherModeType;
using GameLogic::Modules::Gacha::GachaStats;
using GameLogic::Modules::Generators::Stats::ProductionStats;
using GameLogic::Modules::Researchers::ResearcherBuff;
using GameLogic::Modules::Trade::TradeStats;
using Scripts::Utils::MathUtils::BigDouble;

// Gives every statistic a different number, so a type mapped to the wrong field shows up as a
// wrong value. Each call builds a new GachaStats, so a test can change its copy freely.
ResearcherBuff FullBuff() {
    auto gacha = std::make_shared<GachaStats>();
    // The lookup is expected to return this as a percentage: 0.25 becomes 25.
    gacha->CardsMultiplier = BigDouble(0.25);
    gacha->SoftMultiplier = BigDouble(7);
    // The resource type takes the entry listed first, so 8 is expected and not 9.
    gacha->BonusPercent = {{TypedEntities::ItemId("timber"), BigDouble(8)},
                           {TypedEntities::ItemId("stone"), BigDouble(9)}};
    return ResearcherBuff{
        .Generator = ProductionStats{.IsAutomated = true,
                                     .SpeedModifier = BigDouble(1),
                                     .PayoutMultiplier = BigDouble(2),
                                     .CritChance = BigDouble(3),
                                     .CritPower = BigDouble(5),
                                     .CostReduction = BigDouble(4)},
        .Trade = TradeStats{BigDouble(10)},
        .Gacha = gacha,
        .ResourceBuf = std::nullopt,
    };
}

TEST(ModTypeExtTest, PicksTheStatisticOfEachType) {
    const ResearcherBuff buff = FullBuff();
    const std::pair<ResearcherModeType, double> cases[] = {
        {ResearcherModeType::TradePayoutMultiplier, 10},        {ResearcherModeType::GenManagerAndSpeedMult, 1},
        {ResearcherModeType::GeneratorPayoutMultiplier, 2},     {ResearcherModeType::GeneratorCritChance, 3},
        {ResearcherModeType::GeneratorCostReduction, 4},        {ResearcherModeType::GeneratorCritPowerMult, 5},
        {ResearcherModeType::GachaCardsPayoutMultiplier, 25},   {ResearcherModeType::GachaSciencePayoutMultiplier, 7},
        {ResearcherModeType::GachaResourcePayoutMultiplier, 8},
    };
    for (const auto& c : cases) {
        const int type = static_cast<int>(c.first);
        EXPECT_EQ(ModTypeExt::GetModTypeValue(c.first, buff), BigDouble(c.second)) << type;
        EXPECT_EQ(ModTypeExt::TryGetModTypeValue(c.first, buff), std::optional<BigDouble>(BigDouble(c.second))) << type;
        // The generator lookup throws for trade and gacha types, so only the generator's own range
        // is passed to it.
        if (type >= 1 && type <= 5) {
            EXPECT_EQ(ModTypeExt::GetGeneratorStatValue(c.first, *buff.Generator), BigDouble(c.second));
        }
    }
}

// Runs both lookups on the same failing input: the throwing one must raise exactly this message,
// and the other must return nullopt. An exception of an unrelated type is not caught here and
// fails the calling test.
template <typename Error>
void ExpectError(ResearcherModeType type, const ResearcherBuff& buff, const std::string& message) {
    try {
        ModTypeExt::GetModTypeValue(type, buff);
        ADD_FAILURE() << "no error for type " << static_cast<int>(type);
    } catch (const Error& error) {
        EXPECT_EQ(error.what(), message);
    }
    EXPECT_EQ(ModTypeExt::TryGetModTypeValue(type, buff), std::nullopt) << static_cast<int>(type);
}

TEST(ModTypeExtTest, AnAbsentPartOrAnUnsupportedTypeHasNoValue) {
    const std::string nullable = "Nullable object must have a value.";
    const ResearcherBuff empty;
    // With every part absent, each of the nine types has to fail in the same way, whichever part
    // it reads.
    for (int type = 0; type <= 8; ++type)
        ExpectError<Platform::InvalidOperationError>(static_cast<ResearcherModeType>(type), empty, nullable);

    ResearcherBuff partial = FullBuff();
    // The generator part is still there, so this shows that a single absent statistic fails like
    // an absent part.
    partial.Generator->CritChance.reset();
    // Here the part exists but its bonus list is empty, so there is no first entry to return.
    partial.Gacha = std::make_shared<GachaStats>();  // no bonus
    ExpectError<Platform::InvalidOperationError>(ResearcherModeType::GeneratorCritChance, partial, nullable);
    ExpectError<Platform::InvalidOperationError>(ResearcherModeType::GachaResourcePayoutMultiplier, partial, nullable);

    ExpectError<Platform::NotImplementedError>(ResearcherModeType::PrimaryCurrencyOfflineBoost, FullBuff(),
                                               "Primary oofline boost not implemented yet!");
    // 12 is no known type, and the message has to repeat that number.
    ExpectError<Platform::ArgumentOutOfRangeError>(
        static_cast<ResearcherModeType>(12), FullBuff(),
        "Specified argument was out of the range of valid values. (Parameter 'type')\nActual value was 12.");
}

TEST(ModTypeExtTest, GeneratorStatValuesReadAnAbsentStatisticAsZero) {
    // The same absent statistic makes GetModTypeValue throw, but here it counts as zero.
    EXPECT_EQ(ModTypeExt::GetGeneratorStatValue(ResearcherModeType::GeneratorCritChance, ProductionStats{}),
              BigDouble(0));
    // Zero stands only for an absent generator statistic; a type that is not a generator's must
    // still throw.
    for (auto type : {ResearcherModeType::TradePayoutMultiplier, ResearcherModeType::GachaCardsPayoutMultiplier,
                      ResearcherModeType::PrimaryCurrencyOfflineBoost}) {
        EXPECT_THROW(ModTypeExt::GetGeneratorStatValue(type, ProductionStats{}), Platform::ArgumentOutOfRangeError);
    }
}

}  // namespace
}  // namespace UI::Extensions
