#pragma once

// ICaravanData: what the air-drop dialog shows of the drop it was opened for: the reward (id, icon,
// amount and its text), the message (free or paid with a rewarded ad) and the take action.

#include <optional>
#include <string>

#include "TypedEntities/ItemId.h"
#include "TypedEntities/ItemQuantity.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace UI::Models::Caravan::Data {

class ICaravanData {
public:
    virtual ~ICaravanData() = default;

    virtual const TypedEntities::ItemId& RewardId() const = 0;
    virtual const std::optional<std::string>& RewardIcon() const = 0;
    // "caravan.message" for a drop paid with an ad, else "caravan.freemessage", live.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& MessageText() const = 0;
    // The amount, written once (Formatter, length 4).
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& RewardText() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsAd() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& RewardRaw() const = 0;
    // Runs the take action; nothing once the data is disposed.
    virtual void OnClick() = 0;
};

}  // namespace UI::Models::Caravan::Data
