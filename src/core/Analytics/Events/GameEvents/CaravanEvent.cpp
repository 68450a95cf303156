/*
 * Builds the air-drop event from either a bare reward id or an item quantity with a free flag, and
 * writes its parameters. Both constructors look the name up once from the type and store it.
 */
#include "Analytics/Events/GameEvents/CaravanEvent.h"

#include <array>
#include <string_view>
#include <utility>

#include "Analytics/Events/EventValues.h"

namespace NewLogic::Analytics::Events::GameEvents {

namespace {

// Order follows the numeric values of CaravanEventType: Open = 1 picks "p_ads_caravan_activation".
constexpr std::array<std::string_view, 3> Names = {"p_ads_caravan_appear", "p_ads_caravan_activation",
                                                   "p_ads_caravan_purchase"};

}  // namespace

CaravanEvent::CaravanEvent(CaravanEventType type, std::string rewardId)
    : _type(type), _name(TableName(Names, type, "type")), _rewardId(std::move(rewardId)) {}

CaravanEvent::CaravanEvent(CaravanEventType type, const ::Balance::ItemQuantity& rewardId, bool isFree)
    : _type(type),
      _name(TableName(Names, type, "type")),
      _rewardId(IdParam(rewardId.Resource())),
      _rewardAmount(rewardId.Qty().ToString()),
      _isFree(isFree) {}

void CaravanEvent::PatchParams(EventParams& evtParams) const {
    // Leaves before the first Set, so a reward id given to a Show event is stored but not sent.
    if (_type == CaravanEventType::Show) return;
    evtParams.Set("reward_id", _rewardId);
    if (_rewardAmount) evtParams.Set("reward_amount", *_rewardAmount);
    evtParams.Set("is_free", _isFree);
}

}  // namespace NewLogic::Analytics::Events::GameEvents
