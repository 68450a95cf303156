#pragma once

// Pays a span of production at once, in closed form, instead of replaying the frames: the offline
// catch-up and the time-skip items both use it.
//
// Each industry's generators form a chain: link 0 produces the industry's item, link k+1 produces
// units of link k. While the links above it run, the count of a link grows during the span, so its
// output is the Taylor series of production with growing counts,
//     sum over j = 1..K of  c[i+j-1] * prod(p[i+m] / c[i+m], m < j) * t^j / j!,
// cut off at the first link that does not run on its own (not automated, locked, or holding no
// units), and paid at 80 %. p is what the link credits per second, not rounded
// (Generator::PayoutPerSecond). The primary generator's unrounded production per second is paid on top, in
// full.
// The cost depends on the chain lengths only, never on the length of the span.
//
// Spans count in whole seconds, cut toward zero; a negative span pays nothing. Every amount of an
// industry is computed from the counts as they stood before that industry's payment, and every
// amount is credited even when it is zero, so that subscribers always hear of the catch-up.

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "Balance/MiscData.h"
#include "BigNumbers/BigDouble.h"
#include "GameLogic/Modules/Generators/Generator.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/ItemQuantity.h"
#include "TypedEntities/TimeStamp.h"

namespace GameLogic::Modules {

class TimeWrapSimulator final {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    // Share of the chains' series that is paid.
    static constexpr double ChainEfficiency = 0.8;

    using GeneratorPtr = std::shared_ptr<Generators::Generator>;

    // Empty pointers other than `miscData` are an ArgumentNullError; without `miscData` (a balance
    // lacking the table) Simulate is an InvalidOperationError.
    TimeWrapSimulator(std::shared_ptr<const Balance::MiscData> miscData,
                      std::shared_ptr<Generators::GeneratorsModule> generatorsModule,
                      std::shared_ptr<Resource::IResourceModule> resources,
                      std::shared_ptr<Industries::IIndustryModule> industryModule);

    // Pays `time` of production: every industry's chain (balance order, locked ones included), then
    // the primary generator's production per second times the whole seconds, in full. Returns that
    // primary part. A primary generator the world does not have is an InvalidOperationError.
    BigDouble Simulate(TypedEntities::TimeStamp time);

    // Pays one industry's chain, built from `mainItem` down: link 0 is the first of the industry's
    // generators that produces `mainItem`, link k+1 the first that produces link k. A link that no
    // generator of the industry produces is an InvalidOperationError, before anything is paid.
    void SimulateIndustry(const TypedEntities::ItemId& industryId, const TypedEntities::ItemId& mainItem,
                          TypedEntities::TimeStamp elapsedTime);

    // What link `index` of `generators` (a chain as above) produces in `elapsedTime`, read from the
    // current counts and rates. An index outside the chain is an ArgumentOutOfRangeError.
    Balance::ItemQuantity GetProducedAmount(std::size_t index, std::span<const GeneratorPtr> generators,
                                            TypedEntities::TimeStamp elapsedTime) const;

    // What the series reads of one link of a chain.
    struct ChainLink {
        BigDouble Count;      // units held
        BigDouble PerSecond;  // what all those units produce per second, not rounded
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

private:
    std::vector<GeneratorPtr> BuildChain(const TypedEntities::ItemId& industryId, const TypedEntities::ItemId& mainItem) const;
    ChainLink ReadLink(const Generators::Generator& generator) const;

    std::shared_ptr<const Balance::MiscData> _miscData;
    std::shared_ptr<Generators::GeneratorsModule> _generatorsModule;
    std::shared_ptr<Resource::IResourceModule> _resources;
    std::shared_ptr<Industries::IIndustryModule> _industryModule;
};

}  // namespace GameLogic::Modules
