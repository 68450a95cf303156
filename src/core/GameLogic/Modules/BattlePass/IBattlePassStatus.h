#pragma once

#include <optional>

#include "TypedEntities/ItemQuantity.h"
#include "TypedEntities/Level.h"
#include "TypedEntities/TimeStamp.h"
#include "rx/IObservable.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Unit.h"

namespace GameLogic::Modules::BattlePass {

// The season of the battle pass: whether it runs, whether premium is bought, the level reached,
// the season's end and the time left (world clock), the next free mission replace, and the price
// of one bought level.
class IBattlePassStatus {
public:
    using OptionalTime = std::optional<TypedEntities::TimeStamp>;

    virtual ~IBattlePassStatus() = default;

    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& Enabled() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsPremium() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Level>& BattlePassLevel() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& EndTime() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& TimeLeft() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& NextFreeReplace() const = 0;
    virtual const Balance::ItemQuantity& NextRewardLevelPrice() const = 0;
    // Told after every season start (the first one at the unlock included), once premium, level
    // and end time hold the new season's values.
    virtual const Platform::Rx::IObservable<Platform::Rx::Unit>& SeasonStarted() const = 0;

    // The level becomes the next one; the reward track calls it for every level reached.
    virtual void LevelUp() = 0;
    // Premium becomes true; called once the premium pass has been bought.
    virtual void ActivatePremium() = 0;
    // Called just before every mission replace: for a premium player whose free replace is due,
    // the next free one is at the next local midnight (on the world clock).
    virtual void UpdateFreeReplaceTime() = 0;
};

}  // namespace GameLogic::Modules::BattlePass
