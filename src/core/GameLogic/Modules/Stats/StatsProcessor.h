#pragma once

// StatsProcessor: the common part of every stats processor. A concrete processor's constructor
// adds its appliers with AddApplier; the set never changes afterwards.

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "GameLogic/EnumText.h"
#include "GameLogic/Modules/Stats/IStatsApplier.h"
#include "GameLogic/Modules/Stats/IStatsProcessor.h"
#include "errors/Error.h"
#include "log/Log.h"

namespace GameLogic::Modules::Stats {

// The text of a target key in messages: an id's text, an enumeration member's name.
template <typename TSource>
std::string StatsKeyText(const TSource& key) {
    if constexpr (std::is_enum_v<TSource>) {
        return EnumText(key);
    } else {
        return key.ToString();
    }
}

template <typename TSource, typename TStats>
class StatsProcessor : public IStatsProcessor<TSource, TStats> {
public:
    using Applier = IStatsApplier<TSource, TStats>;

    StatsProcessor(const StatsProcessor&) = delete;
    StatsProcessor& operator=(const StatsProcessor&) = delete;
    ~StatsProcessor() override = default;

    const Platform::Rx::IReadOnlyReactiveProperty<TStats>& GetStats(const TSource& targetId) const override {
        if (Applier* applier = Find(targetId)) return applier->Stats();
        throw Platform::KeyNotFoundError(NotFoundMessage(targetId));
    }

    void PatchStats(const TSource& target, const TSource& source, const TStats& stats) override {
        if (Applier* applier = Find(target)) {
            applier->PatchStats(source, stats);
            return;
        }
        Platform::Log::Warning(NotFoundMessage(target));
    }

    void PatchAllItems(const TSource& source, const TStats& stats) override {
        for (const auto& entry : _order) entry.second->PatchStats(source, stats);
    }

protected:
    StatsProcessor() = default;

    // Adds the applier of a target; a target added twice is an ArgumentError.
    Applier& AddApplier(const TSource& target, std::unique_ptr<Applier> applier) {
        if (_stats.contains(target)) {
            throw Platform::ArgumentError("An item with the same key has already been added. Key: " +
                                          StatsKeyText(target));
        }
        Applier& added = *applier;
        _stats.emplace(target, &added);
        _order.emplace_back(target, std::move(applier));
        return added;
    }

private:
    static std::string NotFoundMessage(const TSource& target) {
        return "No generator found for id " + StatsKeyText(target);
    }

    Applier* Find(const TSource& target) const {
        const auto found = _stats.find(target);
        return found == _stats.end() ? nullptr : found->second;
    }

    // The appliers in the order they were added, and an index by target.
    std::vector<std::pair<TSource, std::unique_ptr<Applier>>> _order;
    std::unordered_map<TSource, Applier*> _stats;
};

}  // namespace GameLogic::Modules::Stats
