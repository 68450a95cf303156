#pragma once

#include "BigNumbers/BigDouble.h"

namespace GameLogic::Modules::Trade {

// The statistics of one trade: the multiplier of its payout. Equality is the big number's.
struct TradeStats {
    Scripts::Utils::MathUtils::BigDouble PayoutMultiplier;

    static const TradeStats Default;  // multiplier 1
    static const TradeStats Zero;     // multiplier 0

    // The multipliers multiplied.
    TradeStats Patch(const TradeStats& stats) const { return TradeStats{PayoutMultiplier * stats.PayoutMultiplier}; }

    bool operator==(const TradeStats&) const = default;
};

inline constexpr TradeStats TradeStats::Default{Scripts::Utils::MathUtils::BigDouble(1.0, 0)};
inline constexpr TradeStats TradeStats::Zero{Scripts::Utils::MathUtils::BigDouble(0.0, 0)};

}  // namespace GameLogic::Modules::Trade
