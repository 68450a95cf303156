#pragma once

// IPurchaseBtnData: what a purchase button shows (an icon, a colour that is also the button's
// state index, a live label) and the purchase it starts. IsValid is false for a price the button
// cannot offer: the button is then shown disabled with an empty label.

#include <optional>
#include <string>

#include "Balance/ShopButtonColor.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace UI::Views::Elements {

class IPurchaseBtnData {
public:
    virtual ~IPurchaseBtnData() = default;

    virtual const std::optional<std::string>& Icon() const = 0;
    virtual Logic::Models::Game::Shop::ShopButtonColor Color() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Label() const = 0;
    virtual bool IsValid() const = 0;
    virtual void Purchase() = 0;
};

}  // namespace UI::Views::Elements
