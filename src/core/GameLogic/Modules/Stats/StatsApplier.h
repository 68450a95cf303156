#pragma once

// StatsApplier: the common part of every stats applier. A concrete applier only supplies the fold
// step, PatchStats(stats, patch).
//
// Every patch refolds from the base: base, then each source's patch in the order in which the
// source first arrived (a replaced patch keeps its place). Sources are never removed; a source
// withdraws by patching a neutral value. The result is assigned with the reactive value's plain
// setter, so it is announced only when it differs from the held value by TStats's own equality.
// A fold step that throws leaves the new patch recorded and the published value unchanged.

#include <utility>
#include <vector>

#include "GameLogic/Modules/Stats/IStatsApplier.h"
#include "rx/ReactiveProperty.h"

namespace GameLogic::Modules::Stats {

template <typename TSource, typename TStats>
class StatsApplier : public IStatsApplier<TSource, TStats> {
public:
    StatsApplier(const StatsApplier&) = delete;
    StatsApplier& operator=(const StatsApplier&) = delete;
    ~StatsApplier() override = default;

    const Platform::Rx::IReadOnlyReactiveProperty<TStats>& Stats() const override { return _stats; }

    void PatchStats(const TSource& source, const TStats& stats) override {
        auto found = _appliedStats.begin();
        while (found != _appliedStats.end() && !(found->first == source)) ++found;
        if (found == _appliedStats.end()) {
            _appliedStats.emplace_back(source, stats);
        } else {
            found->second = stats;
        }
        Refresh();
    }

protected:
    // The base statistics are published from construction on.
    StatsApplier(TSource source, TStats baseStats)
        : _stats(baseStats), _baseStats(std::move(baseStats)), _baseSource(std::move(source)) {
        Refresh();
    }

    // Diagnostic hook, called with the running result after each fold step.
    virtual void LogStats(const TStats& /*stats*/, const TSource& /*source*/) {}
    // The fold step: the running statistics combined with one patch.
    virtual TStats PatchStats(const TStats& stats, const TStats& patch) = 0;

private:
    // Also run by the constructor, where the patch map is still empty, so the fold step (not yet
    // reachable there) is never called.
    void Refresh() {
        TStats acc = _baseStats;
        LogStats(acc, _baseSource);
        for (const auto& [source, patch] : _appliedStats) {
            acc = PatchStats(acc, patch);
            LogStats(acc, source);
        }
        _stats.Set(std::move(acc));
    }

    Platform::Rx::ReactiveProperty<TStats> _stats;
    const TStats _baseStats;
    // In order of each source's first patch.
    std::vector<std::pair<TSource, TStats>> _appliedStats;
    const TSource _baseSource;
};

}  // namespace GameLogic::Modules::Stats
