/*
 * Computes a researcher's power at a level and places it in the one part of the buff that its mode
 * affects. GetBuff first takes the raw number from BuffValue, scales it for the Constant output
 * type, and then switches on the mode. Production and trade modes start from fresh statistics with
 * one value set, while chest modes change a private copy of the default chest statistics. Nothing
 * is kept between calls, so the result depends only on the record, the level and those defaults.
 */
#include "GameLogic/Modules/Researchers/ResearcherBuffFactory.h"

#include <cstdint>
#include <memory>
#include <string>

#include "errors/Error.h"

namespace GameLogic::Modules::Researchers {

using Balance::ResearcherModeType;
using Generators::Stats::ProductionStats;
using Scripts::Utils::MathUtils::BigDouble;

namespace {

// With BasePower 1, CurveModifier 2, UpgradePower 3, ExpoMultiplier 4 and ExpoGrowth 2, level 3
// gives curve 1 + 2 * 3 = 7, polynomial 7 + 3 * 9 = 34, and 4 * 8 + 34 = 66.
BigDouble BuffValue(const Balance::ResearcherData& record, TypedEntities::Level level) {
    const int l = level.Value();
    // Without this exit, level 0 would still yield ExpoMultiplier + BasePower, because any growth
    // to the power 0 is 1.
    if (l == 0) return BigDouble::Zero;
    const BigDouble big(l);
    // The square as a whole number (64 bits, so that no level can wrap it) before it becomes a big number.
    const std::int64_t square = static_cast<std::int64_t>(l) * l;
    const BigDouble curve = record.BasePower + record.CurveModifier * big;
    const BigDouble polynomial = curve + record.UpgradePower * BigDouble(square);
    return record.ExpoMultiplier * BigDouble::Pow(record.ExpoGrowth, big) + polynomial;
}

}  // namespace

ResearcherBuff ResearcherBuffFactory::GetBuff(const Balance::ResearcherData& record, TypedEntities::Level level) {
    BigDouble value = BuffValue(record, level);
    if (record.ResearchOutputType == Balance::ResearcherOutputType::Constant) value = value * record.ResearchOutputRate;

    ResearcherBuff buff;
    switch (record.ModType) {
        case ResearcherModeType::TradePayoutMultiplier:
            buff.Trade = Trade::TradeStats{value};
            return buff;
        case ResearcherModeType::GenManagerAndSpeedMult:
            buff.Generator = ProductionStats{.IsAutomated = true, .SpeedModifier = value};
            return buff;
        case ResearcherModeType::GeneratorPayoutMultiplier:
            buff.Generator = ProductionStats{.PayoutMultiplier = value};
            return buff;
        case ResearcherModeType::GeneratorCritChance:
            // The factor turns a fraction into percent: a value of 0.25 is stored as 25.
            buff.Generator = ProductionStats{.CritChance = value * BigDouble(100.0)};
            return buff;
        case ResearcherModeType::GeneratorCostReduction:
            buff.Generator = ProductionStats{.CostReduction = value};
            return buff;
        case ResearcherModeType::GeneratorCritPowerMult:
            buff.Generator = ProductionStats{.CritPower = value};
            return buff;
        case ResearcherModeType::GachaCardsPayoutMultiplier: {
            // The defaults are copied before the change, since other holders may point to the same
            // object. A value of 0.5 multiplies the default card multiplier by 1.5.
            auto stats = std::make_shared<Gacha::GachaStats>(*Gacha::GachaStats::Default());
            stats->CardsMultiplier = stats->CardsMultiplier * (BigDouble::One + value);
            buff.Gacha = std::move(stats);
            return buff;
        }
        case ResearcherModeType::GachaSciencePayoutMultiplier: {
            auto stats = std::make_shared<Gacha::GachaStats>(*Gacha::GachaStats::Default());
            stats->SoftMultiplier = stats->SoftMultiplier * (BigDouble::One + value);
            buff.Gacha = std::move(stats);
            return buff;
        }
        case ResearcherModeType::GachaResourcePayoutMultiplier: {
            auto stats = std::make_shared<Gacha::GachaStats>(*Gacha::GachaStats::Default());
            for (const auto& item : record.ModDataValues) {
                // BonusPercent is a plain sequence that accepts repeated keys, so uniqueness is
                // checked by hand before each append. Entries already in the defaults count as
                // well.
                for (const auto& [held, bonus] : stats->BonusPercent) {
                    if (held == item)
                        throw Platform::ArgumentError("An item with the same key has already been added. Key: " +
                                                      item.ToString());
                }
                stats->BonusPercent.emplace_back(item, value);
            }
            buff.Gacha = std::move(stats);
            return buff;
        }
        // This mode leaves the switch and reaches the throw below, as does a number outside the
        // enumeration.
        case ResearcherModeType::PrimaryCurrencyOfflineBoost:
            break;
    }
    throw Platform::ArgumentOutOfRangeError(
        "Specified argument was out of the range of valid values. (Parameter 'ModType')\nActual value was " +
        std::to_string(static_cast<int>(record.ModType)) + ".");
}

}  // namespace GameLogic::Modules::Researchers
