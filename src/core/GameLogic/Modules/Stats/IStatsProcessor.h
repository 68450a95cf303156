#pragma once

#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Stats {

// The appliers of one kind of statistics, keyed by the item they belong to. The set of targets is
// fixed when the processor is made.
template <typename TSource, typename TStats>
class IStatsProcessor {
public:
    virtual ~IStatsProcessor() = default;

    // The published statistics of a target; an unknown target is a KeyNotFoundError
    // "No generator found for id {0}".
    virtual const Platform::Rx::IReadOnlyReactiveProperty<TStats>& GetStats(const TSource& targetId) const = 0;
    // The target applier's PatchStats(source, stats); an unknown target logs a warning and changes nothing.
    virtual void PatchStats(const TSource& target, const TSource& source, const TStats& stats) = 0;
    // The same patch into every applier, in the order the appliers were made.
    virtual void PatchAllItems(const TSource& source, const TStats& stats) = 0;
};

}  // namespace GameLogic::Modules::Stats
