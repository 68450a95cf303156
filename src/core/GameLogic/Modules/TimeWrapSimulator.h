#pragma once

// Pays a span of production at once, in closed form, instead of replaying the frames: the offline
// catch-up and the time-skip items both use it.
//
// Each industry's generators form a chain: link 0 produces the industry's item, link k+1 produces
// units of link k. While the links above it run, the count of a link grows during the span, so its
// output is the Taylor series of production with growing counts,
//     sum over j = 1..K of  c[i+j-1] * prod(p[i+m] / c[i+m], m < j) * t^j / j!,
// cut off at the first link that does not run on its own (not automated, locked, or holding no
// units), and paid at 80 %. The primary generator's production per second is paid on top, in full.
// The cost depends on the chain lengths only, never on the length of the span.
//
// Spans count in whole seconds, cut toward zero; a negative span pays nothing. Every amount of an
// industry is computed from the counts as they stood before that industry's payment, and every
// amount is credited even when it is zero, so that subscribers always hear of the catch-up.

#include <cstddef>
#include <span>

#include "BigNumbers/BigDouble.h"
#include "TypedEntities/TimeStamp.h"

namespace GameLogic::Modules {

class TimeWrapSimulator final {
public:
    using BigDouble = Scritps::Utils::MathUtils::BigDouble;

    // Share of the chains' series that is paid.
    static constexpr double ChainEfficiency = 0.8;

    // What the series reads of one link of a chain.
    struct ChainLink {
        BigDouble Count;      // units held
        BigDouble PerSecond;  // what all those units produce per second
        bool IsRunning = false;  // automated and unlocked
    };

    // The whole seconds of `time`, cut toward zero; zero for a negative or undefined span.
    static BigDouble WholeSeconds(TypedEntities::TimeStamp time);

    // What link `index` of `chain` produces in `seconds` (whole seconds, not negative): the series
    // above times ChainEfficiency, rounded down. Zero when the link itself does not run; a link
    // holding no units ends the run, since its rate per unit is unknown.
    static BigDouble ChainAmount(std::span<const ChainLink> chain, std::size_t index, BigDouble seconds);

    // Factorial(j) of the big numbers (an approximation a hair above j!), kept for small j.
    static BigDouble SeriesFactorial(std::size_t j);
};

}  // namespace GameLogic::Modules
