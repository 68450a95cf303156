#pragma once

#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Stats {

// One item's statistics: its base statistics folded with the latest patch of every source,
// published as a reactive value.
template <typename TSource, typename TStats>
class IStatsApplier {
public:
    virtual ~IStatsApplier() = default;

    // The folded statistics; subscribers hear of every published change.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<TStats>& Stats() const = 0;
    // Sets the patch of `source` (adding the source or replacing its patch) and refolds at once.
    virtual void PatchStats(const TSource& source, const TStats& stats) = 0;
};

}  // namespace GameLogic::Modules::Stats
