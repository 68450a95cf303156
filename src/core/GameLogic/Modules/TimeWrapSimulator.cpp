#include "GameLogic/Modules/TimeWrapSimulator.h"

#include <array>
#include <cmath>

namespace GameLogic::Modules {

namespace {
constexpr std::size_t CachedFactorials = 32;
}  // namespace

TimeWrapSimulator::BigDouble TimeWrapSimulator::WholeSeconds(TypedEntities::TimeStamp time) {
    const double seconds = std::trunc(time.TotalSeconds());
    // NaN fails the comparison as well.
    if (!(seconds > 0)) return BigDouble::Zero;
    return BigDouble(seconds);
}

TimeWrapSimulator::BigDouble TimeWrapSimulator::SeriesFactorial(std::size_t j) {
    static const std::array<BigDouble, CachedFactorials> table = [] {
        std::array<BigDouble, CachedFactorials> values{};
        for (std::size_t k = 0; k < values.size(); ++k) values[k] = BigDouble::Factorial(BigDouble(k));
        return values;
    }();
    return j < table.size() ? table[j] : BigDouble::Factorial(BigDouble(j));
}

TimeWrapSimulator::BigDouble TimeWrapSimulator::ChainAmount(std::span<const ChainLink> chain, std::size_t index,
                                                            BigDouble seconds) {
    std::size_t run = 0;
    for (std::size_t k = index; k < chain.size(); ++k) {
        const ChainLink& link = chain[k];
        if (!link.IsRunning || !(link.Count > BigDouble::Zero)) break;
        ++run;
    }

    // The product of the first j ratios grows by one factor per term, in the same order of
    // multiplication as a product taken afresh for each term.
    BigDouble sum = BigDouble::Zero;
    BigDouble ratios = BigDouble::One;
    for (std::size_t j = 1; j <= run; ++j) {
        const ChainLink& top = chain[index + j - 1];
        ratios = ratios * (top.PerSecond / top.Count);
        BigDouble term = (BigDouble::One / SeriesFactorial(j)) * top.Count;
        term = term * ratios;
        term = term * BigDouble::Pow(seconds, static_cast<std::int64_t>(j));
        sum = sum + term;
    }
    return BigDouble::Floor(sum * BigDouble(ChainEfficiency));
}

}  // namespace GameLogic::Modules
