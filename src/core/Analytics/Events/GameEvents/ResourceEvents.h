#pragma once

// Resource shortage and exchange events. Nothing in the game sends them.

#include <string>
#include <utility>

#include "Analytics/Events/GameEvents/GameEventTypes.h"
#include "Analytics/StatEvent.h"
#include "BigNumbers/BigDouble.h"

namespace NewLogic::Analytics::Events::GameEvents {

// "NotEnoughHard"; no parameters (the arguments are not sent).
class DisplayNoHard final : public StatEvent {
public:
    DisplayNoHard(const std::string& /*targetId*/, ::Scripts::Utils::MathUtils::BigDouble /*required*/,
                  ::Scripts::Utils::MathUtils::BigDouble /*haveNow*/) {}
    std::string Name() const override { return "NotEnoughHard"; }
};

// Named by its type: NoMana "NoMana", PurchaseNoMana "NoManaPurchase", NoHard "NoHard", NoHardToShop
// "NoHardToShop". Parameters "target_id", "cost" (the BigDouble record), "current_amount" (text), and
// "is_no_mana" for NoHard and NoHardToShop only. A type outside the table is refused when made.
class NoResource final : public StatEvent {
public:
    NoResource(NoResourceType type, std::string target, ::Scripts::Utils::MathUtils::BigDouble cost,
               ::Scripts::Utils::MathUtils::BigDouble currentAmount, bool isNoMana);
    std::string Name() const override { return _name; }

protected:
    void PatchParams(EventParams& evtParams) const override;

private:
    NoResourceType _type;
    std::string _name;
    std::string _target;
    ::Scripts::Utils::MathUtils::BigDouble _cost;
    ::Scripts::Utils::MathUtils::BigDouble _currentAmount;
    bool _isNoMana;
};

// "ResourceExchange"; "resource_id", "exchange_level".
class ResourceExchange final : public StatEvent {
public:
    ResourceExchange(std::string resourceId, int exchangeLevel)
        : _resourceId(std::move(resourceId)), _exchangeLevel(exchangeLevel) {}
    std::string Name() const override { return "ResourceExchange"; }

protected:
    void PatchParams(EventParams& evtParams) const override {
        evtParams.Set("resource_id", _resourceId);
        evtParams.Set("exchange_level", _exchangeLevel);
    }

private:
    std::string _resourceId;
    int _exchangeLevel;
};

}  // namespace NewLogic::Analytics::Events::GameEvents
