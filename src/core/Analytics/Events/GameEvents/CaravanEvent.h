#pragma once

// CaravanEvent: an air-drop event named by its type: Show "p_ads_caravan_appear", Open
// "p_ads_caravan_activation", Get "p_ads_caravan_purchase". Show has no parameters; the others carry
// "reward_id", "reward_amount" (the amount's text, only when made with an amount) and "is_free"
// (false when made without an amount). A type outside the table is refused when the event is made.

#include <optional>
#include <string>

#include "Analytics/Events/GameEvents/GameEventTypes.h"
#include "Analytics/StatEvent.h"
#include "TypedEntities/ItemQuantity.h"

namespace NewLogic::Analytics::Events::GameEvents {

class CaravanEvent final : public StatEvent {
public:
    CaravanEvent(CaravanEventType type, std::string rewardId);
    CaravanEvent(CaravanEventType type, const ::Balance::ItemQuantity& rewardId, bool isFree);

    std::string Name() const override { return _name; }
    CaravanEventType Type() const { return _type; }

protected:
    void PatchParams(EventParams& evtParams) const override;

private:
    CaravanEventType _type;
    std::string _name;
    ParamValue _rewardId;
    std::optional<std::string> _rewardAmount;
    bool _isFree = false;
};

}  // namespace NewLogic::Analytics::Events::GameEvents
