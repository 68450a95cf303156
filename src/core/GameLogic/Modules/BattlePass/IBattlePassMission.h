#pragma once

#include <optional>

#include "GameLogic/Modules/Missions/IMission.h"
#include "TypedEntities/ItemQuantity.h"
#include "TypedEntities/TimeStamp.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::BattlePass {

// One battle-pass mission slot: its mission, when it unlocks (world clock; 0 once unlocked), the
// tokens its collection pays, the countdown and the hard-currency price of unlocking it now.
class IBattlePassMission {
public:
    using OptionalTime = std::optional<TypedEntities::TimeStamp>;

    virtual ~IBattlePassMission() = default;

    virtual Missions::IMission& Mission() const = 0;
    virtual TypedEntities::TimeStamp UnlockTime() const = 0;
    virtual const Balance::ItemQuantity& Points() const = 0;
    // The time left until the unlock; empty once unlocked.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& TimeToUnlock() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& UnlockPrice() const = 0;
    // A new mission takes the slot, active at once (the price, if any, is paid by the caller).
    virtual void Replace() = 0;
    // The mission becomes active now (the price is paid by the caller).
    virtual void UnlockNow() = 0;
};

}  // namespace GameLogic::Modules::BattlePass
