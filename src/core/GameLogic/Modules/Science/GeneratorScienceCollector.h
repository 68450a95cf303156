#pragma once

// The science objectives of one generator. Every power of ten its count reaches (10, 100, 1 000,
// ...) is one objective; objective n is reached at a count of 10^n. The collector watches the
// count, offers the objectives reached beyond the last collected one (capped by the generator's
// table of objectives per rank) and pays them on Collect.
//
// What Collect pays is every objective reached, also those above the rank's cap; the cap limits
// only what AmountToCollect offers, and so whether the screens offer collection at all. After a
// Collect nothing more is paid until the count changes again.

#include <memory>
#include <optional>

#include "Balance/ProductionData.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "GameLogic/Modules/Science/IGeneratorScienceCollector.h"
#include "PlayerState/Generators/GeneratorStorage.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Science {

class GeneratorScienceCollector final : public IGeneratorScienceCollector, public Platform::Rx::IDisposable {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    // `generatorObjectiveLimit` absent: no cap at any rank. Empty pointers are an ArgumentNullError.
    // The count is watched at once, so an objective reward whose type is not Resources fails here
    // with the Error "Reward Type not resources" (and again on every later count change).
    GeneratorScienceCollector(std::shared_ptr<PlayerState::Generators::GeneratorStateData> generatorState,
                              Balance::GeneratorData data, std::shared_ptr<Resource::IResourceModule> resources,
                              std::shared_ptr<Rewards::IRewardApplier> rewardApplier,
                              std::optional<Balance::GeneratorObjectiveLimitData> generatorObjectiveLimit,
                              std::shared_ptr<Rank::IRankModule> rank);
    GeneratorScienceCollector(const GeneratorScienceCollector&) = delete;
    GeneratorScienceCollector& operator=(const GeneratorScienceCollector&) = delete;
    ~GeneratorScienceCollector() override;

    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<Balance::ItemQuantity>>& AmountToCollect() const override {
        return _amountToCollect;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<float>& ProgressToNextReward() const override { return _progressToNext; }

    // Pays reward.Value for each objective reached beyond the last collected one (register set),
    // saves the new last objective and withdraws the offer.
    void Collect() override;
    // Back to objective 0; the offer is recomputed at the next count change.
    void Reset() override;
    // Stops watching the count.
    void Dispose() override;

private:
    void OnCountChanged(const BigDouble& count);
    void OnLastCollectedChanged(int last);
    float ProgressFor(const BigDouble& count, int last) const;

    // Objectives reached beyond the last collected one, as of the last count change: what Collect pays.
    Platform::Rx::ReactiveProperty<std::optional<BigDouble>> _amount{std::nullopt};
    Platform::Rx::ReactiveProperty<std::optional<Balance::ItemQuantity>> _amountToCollect{std::nullopt};
    Platform::Rx::DisposableList _disposableList;
    TypedEntities::ItemId _generatorId;
    std::shared_ptr<PlayerState::Generators::GeneratorStateData> _state;
    std::shared_ptr<Resource::IResourceModule> _resources;
    std::shared_ptr<Rewards::IRewardApplier> _rewardsApplied;
    Balance::GeneratorData _data;
    std::optional<Balance::GeneratorObjectiveLimitData> _generatorObjectiveLimit;
    std::shared_ptr<Rank::IRankModule> _rank;
    Platform::Rx::ReactiveProperty<float> _progressToNext{0.0f};
    // A reactive copy of the saved LastCollectedObjective.
    Platform::Rx::ReactiveProperty<int> _lastCollectedReward{0};
};

}  // namespace GameLogic::Modules::Science
