#pragma once

// NewKingdomData: what the new kingdom dialog shows: the rows of the next rank's reward
// (IRankModule::CurrentReward, followed live) and a bonus that stays zero.
//
// Rows: a reward of type None keeps the present rows; a chest (Gacha) gives one row per rough
// estimate of its contents (IGachaModule::EstimateRewardsRough), any other reward one row. A
// chest without a loot table, or a reward without a row, gives an empty list and an engine-log
// error instead of an exception inside the rank module's notification. The new list is published
// before the rows of the old one are disposed, so no view shows a disposed row.
// Dispose (also on destruction) ends the subscription, the bonus and the rows.

#include <functional>
#include <memory>
#include <vector>

#include "BigNumbers/BigDouble.h"
#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "UI/Models/Factories/RewardsDataFactory.h"
#include "UI/Models/Rewards/IRewardItemData.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Screens::NewKingdom {

class INewKingdomData {
public:
    using Row = std::shared_ptr<UI::Models::Rewards::IRewardItemData>;
    using Rows = std::shared_ptr<const std::vector<Row>>;

    virtual ~INewKingdomData() = default;
    // Starts as an empty list, never null.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<Rows>& Rewards() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<Scripts::Utils::MathUtils::BigDouble>& BonusReward() const = 0;
    virtual void Confirm() = 0;
};

class NewKingdomData final : public INewKingdomData, public Platform::Rx::IDisposable {
public:
    // Empty services are ArgumentNullErrors.
    NewKingdomData(std::function<void()> onConfirm, std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> gachaModule,
                   std::shared_ptr<GameLogic::Modules::Rank::IRankModule> rankModule,
                   std::shared_ptr<UI::Models::Factories::RewardsDataFactory> factory);
    ~NewKingdomData() override;
    NewKingdomData(const NewKingdomData&) = delete;
    NewKingdomData& operator=(const NewKingdomData&) = delete;

    const Platform::Rx::IReadOnlyReactiveProperty<Rows>& Rewards() const override { return _rewards; }
    const Platform::Rx::IReadOnlyReactiveProperty<Scripts::Utils::MathUtils::BigDouble>& BonusReward() const override {
        return _bonusReward;
    }
    void Confirm() override;
    void Dispose() override;

private:
    void OnCurrentRewardChanged(const Balance::Rewards::RewardData& reward);
    std::vector<Row> MakeRows(const Balance::Rewards::RewardData& reward) const;

    std::function<void()> _onConfirm;
    Platform::Rx::ReactiveProperty<Rows> _rewards;
    Platform::Rx::ReactiveProperty<Scripts::Utils::MathUtils::BigDouble> _bonusReward;
    std::shared_ptr<GameLogic::Modules::Rank::IRankModule> _rankModule;
    Platform::Rx::DisposableList _disposableList;
    std::shared_ptr<UI::Models::Factories::RewardsDataFactory> _factory;
    std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> _gachaModule;
};

}  // namespace UI::Screens::NewKingdom
