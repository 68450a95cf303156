#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Balance/Rewards/RewardData.h"
#include "PlayerState/SpecOps/SpecOpsState.h"
#include "TypedEntities/ItemQuantity.h"
#include "TypedEntities/TimeStamp.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::BattlePass {

// One gift of the current daily-gift group: its reward and the battle-pass tokens it pays.
class IDailyGiftItem {
public:
    virtual ~IDailyGiftItem() = default;

    virtual int SlotIndex() const = 0;
    virtual const Balance::Rewards::RewardData& Reward() const = 0;
    virtual const Balance::ItemQuantity& Points() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<PlayerState::SpecOps::DailyGiftStatus>& Status() const = 0;
};

// The chain of daily gifts of the battle pass.
class IBattlePassDailyGifts {
public:
    using OptionalTime = std::optional<TypedEntities::TimeStamp>;
    using Gifts = std::vector<std::shared_ptr<IDailyGiftItem>>;

    virtual ~IBattlePassDailyGifts() = default;

    // Seconds until the waiting gift unlocks, or until the refresh time when no gift waits.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& TimeForUpdate() const = 0;
    // World-clock second from which a completed group is replaced.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::TimeStamp>& RefreshTime() const = 0;
    // The current group's gifts in slot order.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<Gifts>& DailyGifts() const = 0;
    // Takes the gift of the slot when it can be taken; a slot outside the list is an error.
    virtual void TakeGift(int slotIndex) = 0;
};

}  // namespace GameLogic::Modules::BattlePass
