/*
 * Pays out what the generators would make in a span of time, by formula instead of by ticking.
 * Each industry is put in order as a chain, from the generator of its main item back through the
 * generators that produce generators, and each link's output is a sum over the links feeding it.
 * Simulate pays the industries first and the primary generator last, and returns the primary's
 * gain alone. Counts and rates are read once per industry, so its own payments do not alter its
 * amounts.
 */
#include "GameLogic/Modules/TimeWrapSimulator.h"

#include <array>
#include <cmath>
#include <string>

#include "errors/Error.h"
#include "errors/NotNull.h"
#include "text/Format.h"

namespace GameLogic::Modules {

namespace {
// Covers 0! to 31!; a longer run of links computes its factorials directly.
constexpr std::size_t CachedFactorials = 32;
using Platform::NotNull;
}  // namespace

using TypedEntities::ItemId;
using TypedEntities::TimeStamp;

TimeWrapSimulator::TimeWrapSimulator(std::shared_ptr<const Balance::MiscData> miscData,
                                     std::shared_ptr<Generators::GeneratorsModule> generatorsModule,
                                     std::shared_ptr<Resource::IResourceModule> resources,
                                     std::shared_ptr<Industries::IIndustryModule> industryModule)
    : _miscData(std::move(miscData)),
      _generatorsModule(NotNull(std::move(generatorsModule), "generatorsModule")),
      _resources(NotNull(std::move(resources), "resources")),
      _industryModule(NotNull(std::move(industryModule), "industryModule")) {}

TimeWrapSimulator::BigDouble TimeWrapSimulator::Simulate(TimeStamp time) {
    for (const ItemId& industry : _industryModule->Industries())
        SimulateIndustry(industry, _industryModule->GetIndustry(industry).ProducingItem(), time);

    // The constructor accepts empty misc data, so the check stands here, ahead of the first use.
    Balance::RequireMiscBalance(_miscData.get());
    const auto primary = _generatorsModule->GetGenerator(_miscData->PrimaryGeneratorId);
    if (!primary)
        throw Platform::InvalidOperationError(
            Platform::Text::Format("No primary generator {0} found!", _miscData->PrimaryGeneratorId.ToString()));
    // Unrounded, as the chain links: a primary making 0.5 per second would otherwise pay 1 or 0.
    const BigDouble gain = primary->PayoutPerSecond() * WholeSeconds(time);
    // Paid with its fraction, unlike the chain amounts, which are floored: 0.5 per second over 3
    // seconds pays 1.5.
    _resources->AddAmount(_miscData->PrimaryResourceId, gain);
    return gain;
}

void TimeWrapSimulator::SimulateIndustry(const ItemId& industryId, const ItemId& mainItem, TimeStamp elapsedTime) {
    const auto chain = BuildChain(industryId, mainItem);
    const BigDouble seconds = WholeSeconds(elapsedTime);
    std::vector<ChainLink> links;
    links.reserve(chain.size());
    for (const auto& generator : chain) links.push_back(ReadLink(*generator));
    // Every amount from the counts before this industry's payment, then the payments in order.
    std::vector<BigDouble> amounts;
    amounts.reserve(chain.size());
    for (std::size_t i = 0; i < chain.size(); ++i) amounts.push_back(ChainAmount(links, i, seconds));
    // For i above 0, the resource paid is the id of chain[i - 1], so the payment raises the count
    // of the previous generator.
    for (std::size_t i = 0; i < chain.size(); ++i) _resources->AddAmount(chain[i]->ProducingResourceId(), amounts[i]);
}

// Computes one link's output without paying it. The generators must already be in chain order,
// each producing the one before it, since the order is not checked here.
Balance::ItemQuantity TimeWrapSimulator::GetProducedAmount(std::size_t index, std::span<const GeneratorPtr> generators,
                                                           TimeStamp elapsedTime) const {
    if (index >= generators.size())
        throw Platform::ArgumentOutOfRangeError(
            "Index was out of range. Must be non-negative and less than the size of the collection. (Parameter 'index')");
    std::vector<ChainLink> links;
    links.reserve(generators.size());
    for (const auto& generator : generators) links.push_back(ReadLink(*generator));
    return {generators[index]->ProducingResourceId(), ChainAmount(links, index, WholeSeconds(elapsedTime))};
}

std::vector<TimeWrapSimulator::GeneratorPtr> TimeWrapSimulator::BuildChain(const ItemId& industryId,
                                                                           const ItemId& mainItem) const {
    std::vector<GeneratorPtr> members;
    for (const auto& generator : _generatorsModule->GetGeneratorsForIndustry(industryId)) members.push_back(generator);
    std::vector<GeneratorPtr> chain;
    chain.reserve(members.size());
    ItemId last = mainItem;
    // Each step looks for the member that produces the previous link. If A produces the main item
    // and B produces A, the chain is A, B, whatever order the members came in. There are as many
    // steps as members, so nothing has to produce the last link, but a gap before it throws.
    for (std::size_t n = 0; n < members.size(); ++n) {
        GeneratorPtr link;
        for (const auto& generator : members) {
            if (generator->ProducingResourceId() == last) {
                link = generator;
                break;
            }
        }
        if (!link)
            throw Platform::InvalidOperationError(Platform::Text::Format(
                "Industry {0}: no generator of the industry produces {1}", industryId.ToString(), last.ToString()));
        chain.push_back(link);
        last = link->Id();
    }
    return chain;
}

// A generator's count is the amount of the resource that bears its own id, which is what lets one
// generator produce another.
TimeWrapSimulator::ChainLink TimeWrapSimulator::ReadLink(const Generators::Generator& generator) const {
    // The unrounded rate: a link making 0.25 per second would otherwise make nothing at all.
    return {_resources->GetFlatAmount(generator.Id()), generator.PayoutPerSecond(),
            generator.IsAutomated() && generator.Status().IsUnlocked().Value()};
}

// Drops the fraction: 90.7 seconds count as 90, while 0.9 or a negative time counts as zero.
TimeWrapSimulator::BigDouble TimeWrapSimulator::WholeSeconds(TypedEntities::TimeStamp time) {
    const double seconds = std::trunc(time.TotalSeconds());
    // NaN fails the comparison as well.
    if (!(seconds > 0)) return BigDouble::Zero;
    return BigDouble(seconds);
}

// The table is filled on the first call and shared by later ones, as the same small factorials
// recur for each link.
TimeWrapSimulator::BigDouble TimeWrapSimulator::SeriesFactorial(std::size_t j) {
    static const std::array<BigDouble, CachedFactorials> table = [] {
        std::array<BigDouble, CachedFactorials> values{};
        for (std::size_t k = 0; k < values.size(); ++k) values[k] = BigDouble::Factorial(BigDouble(k));
        return values;
    }();
    return j < table.size() ? table[j] : BigDouble::Factorial(BigDouble(j));
}

// Adds one term per link of the run: count / j! times the product of the first j per-unit rates
// times seconds to the power j. Take 10 units making 5 per second in total, fed by 2 units making
// 1 per second, over 4 seconds. The first term is 10 * 0.5 * 4 = 20, the second 2 / 2 * 0.25 * 16
// = 4, so the sum is 24 before the efficiency factor and the floor.
TimeWrapSimulator::BigDouble TimeWrapSimulator::ChainAmount(std::span<const ChainLink> chain, std::size_t index,
                                                            BigDouble seconds) {
    // The run ends at the first link that is stopped or has no units, and links beyond it add
    // nothing even if they work. This also keeps the division by Count below away from zero. If
    // the link at index itself is stopped, the result is zero.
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
        // PerSecond is the rate of all units together, so dividing by Count gives the rate of one.
        ratios = ratios * (top.PerSecond / top.Count);
        BigDouble term = (BigDouble::One / SeriesFactorial(j)) * top.Count;
        term = term * ratios;
        term = term * BigDouble::Pow(seconds, static_cast<std::int64_t>(j));
        sum = sum + term;
    }
    // Floored once, after the terms are added, so small fractions from several links can still
    // make up a whole unit.
    return BigDouble::Floor(sum * BigDouble(ChainEfficiency));
}

}  // namespace GameLogic::Modules
