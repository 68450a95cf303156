#pragma once

// The ad boost of a world: while it runs, every generator of every industry pays twice as much.
// Each watched ad adds a fixed span of boost time, up to a cap on the time left. All times are on
// the world clock.

#include <optional>

#include "BigNumbers/BigDouble.h"
#include "TypedEntities/AdPlacement.h"
#include "TypedEntities/TimeStamp.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Boost {

class IBoostModule {
public:
    virtual ~IBoostModule() = default;

    // The ad placement of the boost's rewarded ad.
    virtual const TypedEntities::AdPlacement& Placement() const = 0;
    // World-clock second at which the boost ends; absent when idle.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& EndTime() const = 0;
    // Seconds left, refreshed every frame; absent when idle.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& TimeLeft() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsActive() const = 0;
    // One more ad would fit entirely under the cap.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanSpeedup() const = 0;
    // The share of the cap that is left.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<float>& Progress() const = 0;
    // 1 while idle, 2 while the boost runs.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<Scripts::Utils::MathUtils::BigDouble>& ProductionMultiplier() const = 0;
    // The cap on the time left.
    virtual TypedEntities::TimeStamp MaxBoost() const = 0;
    // Adds one ad's worth of boost time (the caller has shown the ad).
    virtual void AddBoostTime() = 0;
};

}  // namespace GameLogic::Modules::Boost
