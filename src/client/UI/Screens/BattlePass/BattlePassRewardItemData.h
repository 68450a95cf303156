#pragma once

// BattlePassRewardItemData: one reward of a level on the battle-pass track: its icon, amount and
// name (RewardVisuals::TrackReward), whether the player may take it (always for the free reward,
// while premium for the premium one), whether it is taken, and for a chest its estimated content.
// Take and ShowInfo run the screen's actions (nothing when the action is empty).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "BigNumbers/BigDouble.h"
#include "GameLogic/Modules/BattlePass/IBattlePassRewardsModule.h"
#include "UI/Models/ChestInfo/ChestContent.h"
#include "UI/Text/ILocale.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Gacha {
class IGachaModule;
}
namespace Platform::Ui {
class RectTransform;
}
namespace UI::Models::Factories {
class RewardsDataFactory;
}

namespace UI::Screens::BattlePass {

class IBattlePassRewardItemData : public Platform::Rx::IDisposable {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    virtual const std::optional<std::string>& RewardIcon() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& RewardAmount() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& RewardName() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsTaken() const = 0;
    // Empty unless the reward is a chest.
    virtual const std::shared_ptr<Models::ChestInfo::IChestContent>& ChestContent() const = 0;
    virtual void Take() = 0;
    virtual void ShowInfo(Platform::Ui::RectTransform& owner) = 0;
};

class BattlePassRewardItemData final : public IBattlePassRewardItemData {
public:
    using TakeAction = std::function<void(const std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassReward>&)>;
    using InfoAction =
        std::function<void(Platform::Ui::RectTransform&, const std::shared_ptr<Models::ChestInfo::IChestContent>&)>;

    // `isUnlocked` must outlive the item (the status's IsPremium, or a constant).
    BattlePassRewardItemData(std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassReward> reward,
                             const Platform::Rx::IReadOnlyReactiveProperty<bool>& isUnlocked,
                             const std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule>& gachaModule,
                             const Models::Factories::RewardsDataFactory& rewardsFactory, TakeAction onTake,
                             InfoAction onInfo);
    ~BattlePassRewardItemData() override;
    BattlePassRewardItemData(const BattlePassRewardItemData&) = delete;
    BattlePassRewardItemData& operator=(const BattlePassRewardItemData&) = delete;

    const std::optional<std::string>& RewardIcon() const override { return _icon; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& RewardAmount() const override { return _amount; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& RewardName() const override { return _name; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsTaken() const override { return _reward->IsTaken(); }
    const std::shared_ptr<Models::ChestInfo::IChestContent>& ChestContent() const override { return _chestContent; }
    void Take() override;
    void ShowInfo(Platform::Ui::RectTransform& owner) override;
    void Dispose() override;

private:
    std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassReward> _reward;
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& _isUnlocked;
    TakeAction _onTake;
    InfoAction _onInfo;
    std::optional<std::string> _icon;
    Platform::Rx::ReactiveProperty<BigDouble> _amount;
    Platform::Rx::ReactiveProperty<std::string> _name;
    std::shared_ptr<UI::Text::ILocale> _nameLocale;
    std::shared_ptr<Models::ChestInfo::IChestContent> _chestContent;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::BattlePass
