/*
 * Declares the interfaces the daily gifts view draws from and the classes that implement them over
 * the battle-pass module. Amounts, status and the timer are passed through from the module's
 * objects, while icon names are worked out once and stored. The block owns the published gift list
 * and the subscription that refills it, so the list changes only until Dispose. The view needs
 * just the two interfaces and never handles the module itself.
 */
#pragma once

// DailyGiftsBlockData: the daily gifts row of the battle-pass screen. Gifts follows the module's
// list (a new DailyGiftRewardData per gift on each new list; an empty list for none). A gift's
// Take records the rewards, asks the module to take the gift (which ignores a locked or taken one)
// and presents what was granted.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BigNumbers/BigDouble.h"
#include "GameLogic/Modules/BattlePass/IBattlePassDailyGifts.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Researchers {
// A forward declaration is enough, because the classes below hold the module only by reference or
// shared_ptr.
class IResearchersModule;
}
namespace Modules::Rewards {
class IRewardViewService;
}

namespace UI::Screens::BattlePass {

class IDailyGiftRewardData {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using Status = PlayerState::SpecOps::DailyGiftStatus;

    virtual ~IDailyGiftRewardData() = default;
    // Empty when the reward has no icon that can be drawn.
    virtual const std::optional<std::string>& RewardIcon() const = 0;
    virtual const std::optional<std::string>& TokenIcon() const = 0;
    virtual const BigDouble& TokensAmount() const = 0;
    virtual const BigDouble& RewardAmount() const = 0;
    // A property rather than a plain value, so a slot can follow the status without waiting for a
    // new list.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<Status>& GiftStatus() const = 0;
    virtual void Take() = 0;
};

class DailyGiftRewardData final : public IDailyGiftRewardData {
public:
    DailyGiftRewardData(std::shared_ptr<GameLogic::Modules::BattlePass::IDailyGiftItem> gift, int index,
                        GameLogic::Modules::BattlePass::IBattlePassDailyGifts& gifts,
                        const GameLogic::Modules::Researchers::IResearchersModule& researchers,
                        std::shared_ptr<::Modules::Rewards::IRewardViewService> rewardViewService);

    const std::optional<std::string>& RewardIcon() const override { return _rewardIcon; }
    const std::optional<std::string>& TokenIcon() const override { return _tokenIcon; }
    // Amounts and status are read from the gift on each call; only the icons are fixed at
    // construction.
    const BigDouble& TokensAmount() const override { return _gift->Points().Qty(); }
    const BigDouble& RewardAmount() const override { return _gift->Reward().Value; }
    const Platform::Rx::IReadOnlyReactiveProperty<Status>& GiftStatus() const override { return _gift->Status(); }
    void Take() override;

private:
    // Shared ownership keeps the gift alive while a slot still holds this object, even after the
    // block has published a newer list.
    std::shared_ptr<GameLogic::Modules::BattlePass::IDailyGiftItem> _gift;
    // The position in the list this object was built from, which TakeGift expects; it is not the
    // slot number when the module's list has empty entries.
    int _index;
    // Not owned: the module's daily gifts must outlive every gift object, including those a view
    // still holds.
    GameLogic::Modules::BattlePass::IBattlePassDailyGifts& _gifts;
    std::shared_ptr<::Modules::Rewards::IRewardViewService> _rewardViewService;
    std::optional<std::string> _rewardIcon;
    std::optional<std::string> _tokenIcon;
};

class IDailyGiftsBlockData {
public:
    using GiftList = std::vector<std::shared_ptr<IDailyGiftRewardData>>;
    using OptionalTime = GameLogic::Modules::BattlePass::IBattlePassDailyGifts::OptionalTime;

    virtual ~IDailyGiftsBlockData() = default;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<GiftList>& Gifts() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& TimeToNextGift() const = 0;
};

class DailyGiftsBlockData final : public IDailyGiftsBlockData, public Platform::Rx::IDisposable {
public:
    // The daily gifts and the researchers module must outlive the block.
    DailyGiftsBlockData(GameLogic::Modules::BattlePass::IBattlePassDailyGifts& gifts,
                        std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> researchers,
                        std::shared_ptr<::Modules::Rewards::IRewardViewService> rewardViewService);
    ~DailyGiftsBlockData() override;

    const Platform::Rx::IReadOnlyReactiveProperty<GiftList>& Gifts() const override { return _giftList; }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& TimeToNextGift() const override {
        // The module's own property is handed out, so its lifetime is the module's and not the
        // block's.
        return _gifts.TimeForUpdate();
    }
    // Ends the list subscription only: Gifts keeps its last value and TimeToNextGift still reads
    // the module. The destructor calls it again, so a repeated call has to be harmless.
    void Dispose() override;

private:
    GameLogic::Modules::BattlePass::IBattlePassDailyGifts& _gifts;
    std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> _researchers;
    std::shared_ptr<::Modules::Rewards::IRewardViewService> _rewardViewService;
    Platform::Rx::ReactiveProperty<GiftList> _giftList;
    // Declared after _giftList and therefore destroyed before it, so the handler that fills the
    // list goes first.
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::BattlePass
