#pragma once

// Shop events.

#include <optional>
#include <string>

#include "Analytics/StatEvent.h"
#include "TypedEntities/ItemQuantity.h"
#include "TypedEntities/Price.h"

namespace NewLogic::Analytics::Events::GameEvents {

// "p_iap_shop_enter": the shop shown.
class ShowShop final : public StatEvent {
public:
    std::string Name() const override { return "p_iap_shop_enter"; }
};

// "p_iap_shop_exit": the shop hidden.
class HideShop final : public StatEvent {
public:
    std::string Name() const override { return "p_iap_shop_exit"; }
};

// "p_iap_shop_enterCurrency": the hard-currency info sends the player to the shop.
class NoHardToShop final : public StatEvent {
public:
    std::string Name() const override { return "p_iap_shop_enterCurrency"; }
};

// A store or offer item bought through the purchase flow: "p_iap_purchase_real" when the price is a
// store product, "p_iap_purchase_ingame" otherwise (ad and free prices too). Parameters "target_id",
// the price's parameters, and "additional_hard" (the ItemQuantity record) when given.
class PurchaseItem final : public StatEvent {
public:
    PurchaseItem(std::string targetId, ::TypedEntities::Price price,
                 std::optional<::Balance::ItemQuantity> additionalHard = std::nullopt);

    std::string Name() const override;

protected:
    void PatchParams(EventParams& evtParams) const override;

private:
    std::string _targetId;
    ::TypedEntities::Price _price;
    std::optional<::Balance::ItemQuantity> _additionalHard;
};

}  // namespace NewLogic::Analytics::Events::GameEvents
