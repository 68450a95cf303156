/*
 * Reset leaves the counters and the mission list as they are; it only counts the call and then
 * runs an optional hook. The public reactive fields start at zero or empty, and a test can fill
 * them to make observers react.
 */
#pragma once

// A missions module that offers nothing and records each Reset.

#include <functional>
#include <memory>

#include "GameLogic/Modules/Missions/IMissionsModule.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"

namespace CoreTests {

class FakeMissionsModule final : public GameLogic::Modules::Missions::IMissionsModule {
public:
    const Platform::Rx::IReadOnlyReactiveProperty<int>& CompletedMissions() const override { return completed; }
    const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<GameLogic::Modules::Missions::IMission>>&
    ActiveMissions() const override {
        return active;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& MissionsReadyToCollect() const override { return ready; }
    void Reset() override {
        ++resets;
        // The hook runs after the count, so it already sees the new value. The check is needed
        // because calling an empty std::function throws.
        if (onReset) onReset();
    }

    Platform::Rx::ReactiveProperty<int> completed{0};
    Platform::Rx::ReactiveCollection<std::shared_ptr<GameLogic::Modules::Missions::IMission>> active;
    Platform::Rx::ReactiveProperty<int> ready{0};
    int resets = 0;
    std::function<void()> onReset;
};

}  // namespace CoreTests
