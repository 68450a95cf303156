#pragma once

// FakeScienceCollector: a generator's science collector whose waiting reward the test sets;
// Collect counts and clears it. FakeScienceCollectors: one such collector per generator id, made
// on first ask.

#include <map>
#include <optional>
#include <string>

#include "GameLogic/Modules/Science/IScienceCollectModule.h"
#include "rx/ReactiveProperty.h"

namespace Support {

class FakeScienceCollector final : public GameLogic::Modules::Science::IGeneratorScienceCollector {
public:
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<Balance::ItemQuantity>>& AmountToCollect() const override {
        return reward;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<float>& ProgressToNextReward() const override { return progress; }
    void Collect() override {
        ++collected;
        reward.Set(std::nullopt);
    }
    void Reset() override {}

    Platform::Rx::ReactiveProperty<std::optional<Balance::ItemQuantity>> reward;
    Platform::Rx::ReactiveProperty<float> progress{0.0f};
    int collected = 0;
};

class FakeScienceCollectors final : public GameLogic::Modules::Science::IScienceCollectModule {
public:
    GameLogic::Modules::Science::IGeneratorScienceCollector& GetGeneratorCollector(const TypedEntities::ItemId& id) override {
        return collectors[id.ToString()];
    }
    void Reset() override {}

    std::map<std::string, FakeScienceCollector> collectors;
};

}  // namespace Support
