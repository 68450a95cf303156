/*
 * Reads the one number that a researcher type selects from a buff. Find does the lookup and
 * returns either the value or the reason it is missing; GetModTypeValue turns that reason into an
 * exception, TryGetModTypeValue into an empty optional. GetGeneratorStatValue works on generator
 * statistics alone and shares the GeneratorStat mapping with Find.
 */
#include "UI/Extensions/ModTypeExt.h"

#include <string>

#include "errors/Error.h"

namespace UI::Extensions {

namespace {

using Balance::ResearcherModeType;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using GameLogic::Modules::Generators::Stats::ProductionStats;

// None means the value was found. Value means that a part of the buff, or the statistic itself, is
// unset; NotImplemented marks a known type with no source, and OutOfRange a number that matches no
// case.
enum class Missing { None, Value, NotImplemented, OutOfRange };

struct Lookup {
    BigDouble Value;
    Missing Why = Missing::None;
};

// Keeps a statistic that is set to zero distinct from one that is not set.
Lookup Present(const std::optional<BigDouble>& value) {
    return value ? Lookup{*value, Missing::None} : Lookup{{}, Missing::Value};
}

// The generator statistic of types 1..5; nullptr for any other type.
const std::optional<BigDouble>* GeneratorStat(ResearcherModeType type, const ProductionStats& stats) {
    // Two kinds of absence stay apart: nullptr means the type is no generator type, while a
    // pointer to an empty optional means the statistic is unset.
    switch (type) {
        case ResearcherModeType::GenManagerAndSpeedMult:
            return &stats.SpeedModifier;
        case ResearcherModeType::GeneratorPayoutMultiplier:
            return &stats.PayoutMultiplier;
        case ResearcherModeType::GeneratorCritChance:
            return &stats.CritChance;
        case ResearcherModeType::GeneratorCostReduction:
            return &stats.CostReduction;
        case ResearcherModeType::GeneratorCritPowerMult:
            return &stats.CritPower;
        default:
            return nullptr;
    }
}

Lookup Find(ResearcherModeType type, const GameLogic::Modules::Researchers::ResearcherBuff& buff) {
    switch (type) {
        case ResearcherModeType::TradePayoutMultiplier:
            return buff.Trade ? Lookup{buff.Trade->PayoutMultiplier, Missing::None} : Lookup{{}, Missing::Value};
        case ResearcherModeType::GenManagerAndSpeedMult:
        case ResearcherModeType::GeneratorPayoutMultiplier:
        case ResearcherModeType::GeneratorCritChance:
        case ResearcherModeType::GeneratorCostReduction:
        case ResearcherModeType::GeneratorCritPowerMult:
            // The result is dereferenced unchecked because GeneratorStat handles these same five
            // labels; a label added here must be added there too.
            return buff.Generator ? Present(*GeneratorStat(type, *buff.Generator)) : Lookup{{}, Missing::Value};
        case ResearcherModeType::GachaCardsPayoutMultiplier:
            // Scaled by 100, unlike the other values: a multiplier of 1.5 comes back as 150.
            return buff.Gacha ? Lookup{buff.Gacha->CardsMultiplier * BigDouble(100), Missing::None}
                              : Lookup{{}, Missing::Value};
        case ResearcherModeType::GachaSciencePayoutMultiplier:
            return buff.Gacha ? Lookup{buff.Gacha->SoftMultiplier, Missing::None} : Lookup{{}, Missing::Value};
        case ResearcherModeType::GachaResourcePayoutMultiplier:
            // Only the first entry is read, so an empty list counts as a missing value.
            if (!buff.Gacha || buff.Gacha->BonusPercent.empty()) return {{}, Missing::Value};
            return {buff.Gacha->BonusPercent.front().second, Missing::None};
        case ResearcherModeType::PrimaryCurrencyOfflineBoost:
            return {{}, Missing::NotImplemented};
    }
    // Reached by a number cast to the enumeration that matches none of the cases.
    return {{}, Missing::OutOfRange};
}

[[noreturn]] void ThrowTypeOutOfRange(ResearcherModeType type) {
    std::string message =
        "Specified argument was out of the range of valid values. (Parameter 'type')\nActual value was ";
    message.append(std::to_string(static_cast<int>(type)));
    message.push_back('.');
    throw Platform::ArgumentOutOfRangeError(message);
}

}  // namespace

BigDouble ModTypeExt::GetModTypeValue(ResearcherModeType type,
                                      const GameLogic::Modules::Researchers::ResearcherBuff& buff) {
    const Lookup found = Find(type, buff);
    switch (found.Why) {
        case Missing::None:
            return found.Value;
        case Missing::Value:
            throw Platform::InvalidOperationError("Nullable object must have a value.");
        case Missing::NotImplemented:
            throw Platform::NotImplementedError("Primary oofline boost not implemented yet!");
        case Missing::OutOfRange:
            break;
    }
    ThrowTypeOutOfRange(type);
}

std::optional<BigDouble> ModTypeExt::TryGetModTypeValue(ResearcherModeType type,
                                                        const GameLogic::Modules::Researchers::ResearcherBuff& buff) {
    const Lookup found = Find(type, buff);
    // The reason is dropped here, so even an unknown type gives an empty result rather than an
    // exception.
    if (found.Why != Missing::None) return std::nullopt;
    return found.Value;
}

BigDouble ModTypeExt::GetGeneratorStatValue(ResearcherModeType type, const ProductionStats& buff) {
    const std::optional<BigDouble>* stat = GeneratorStat(type, buff);
    if (!stat) ThrowTypeOutOfRange(type);
    // An unset statistic reads as zero here, whereas GetModTypeValue throws for it.
    return stat->value_or(BigDouble::Zero);
}

}  // namespace UI::Extensions
