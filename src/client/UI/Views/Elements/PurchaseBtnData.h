#pragma once

// PurchaseBtnData: the button view of a price, the first matching form winning:
//   an ad placement:       the placement's icon, Green, the live text of "adreward.video";
//   a game-currency amount: the item's icon, Blue for "softcurrency" else Green, the amount's
//                          Formatter text (computed once);
//   a store product:       no icon, Yellow, the product's live price text ("" until the store
//                          reports it);
//   nothing (free):        no icon, Green, the live text of "price.free".
// A price the button cannot offer (a part with an empty id, a negative or non-finite amount) is
// logged once and gives an invalid button: no icon, Green, an empty label, a purchase that does
// nothing. Localized texts come from LocalizationFacade and end with the data.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "TypedEntities/Price.h"
#include "UI/Text/ILocale.h"
#include "UI/Views/Elements/IPurchaseBtnData.h"
#include "rx/ReactiveProperty.h"

namespace UI::Views::Elements {

class PurchaseBtnData final : public IPurchaseBtnData {
public:
    using PurchaseAction = std::function<void(const TypedEntities::Price&)>;

    PurchaseBtnData(TypedEntities::Price price, PurchaseAction purchase);
    ~PurchaseBtnData() override;
    PurchaseBtnData(const PurchaseBtnData&) = delete;
    PurchaseBtnData& operator=(const PurchaseBtnData&) = delete;

    const std::optional<std::string>& Icon() const override { return _icon; }
    Logic::Models::Game::Shop::ShopButtonColor Color() const override { return _color; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Label() const override;
    bool IsValid() const override { return _valid; }
    // Runs the purchase action with the price (an invalid price runs nothing).
    void Purchase() override;

    const TypedEntities::Price& Price() const { return _price; }

private:
    void SetButtonView();

    PurchaseAction _purchase;
    std::optional<std::string> _icon;
    Logic::Models::Game::Shop::ShopButtonColor _color = Logic::Models::Game::Shop::ShopButtonColor::Green;
    std::shared_ptr<UI::Text::ILocale> _locale;           // the live label, when it is one
    Platform::Rx::ReactiveProperty<std::string> _fixed;  // the label otherwise
    TypedEntities::Price _price;
    bool _valid = true;
};

}  // namespace UI::Views::Elements
