/*
 * Builds the shortage event and writes its parameters. The type is used twice: once at
 * construction to pick the name, and again in PatchParams to decide whether the mana flag is sent.
 */
#include "Analytics/Events/GameEvents/ResourceEvents.h"

#include <array>
#include <string_view>

#include "Analytics/Events/EventValues.h"

namespace NewLogic::Analytics::Events::GameEvents {

namespace {

// Order follows NoResourceType: PurchaseNoMana = 1 picks "NoManaPurchase".
constexpr std::array<std::string_view, 4> NoResourceNames = {"NoMana", "NoManaPurchase", "NoHard", "NoHardToShop"};

}  // namespace

NoResource::NoResource(NoResourceType type, std::string target, ::Scripts::Utils::MathUtils::BigDouble cost,
                       ::Scripts::Utils::MathUtils::BigDouble currentAmount, bool isNoMana)
    : _type(type),
      _name(TableName(NoResourceNames, type, "type")),
      _target(std::move(target)),
      _cost(cost),
      _currentAmount(currentAmount),
      _isNoMana(isNoMana) {}

void NoResource::PatchParams(EventParams& evtParams) const {
    evtParams.Set("target_id", _target);
    evtParams.Set("cost", _cost);
    evtParams.Set("current_amount", _currentAmount.ToString());
    // For the two mana types the flag is kept but not sent, so a NoMana event has three parameters
    // and a NoHard event four.
    if (_type == NoResourceType::NoHard || _type == NoResourceType::NoHardToShop)
        evtParams.Set("is_no_mana", _isNoMana);
}

}  // namespace NewLogic::Analytics::Events::GameEvents
