#pragma once

// NoSoftAlertModel: the missing-soft-currency dialog's model, made per failed purchase by
// DynamicModelsFactory::CreateNoSoft and then given its services (Inject). It offers to pay the
// missing soft currency with hard currency:
// - MissingAmount = max(0, required - held), read at Inject;
// - HardCost = the ceiling of MissingAmount / the world's HardToSoftCurrencyConversionRatio, only
//   for a ratio that is finite and above 0 and a finite MissingAmount. Otherwise the offer is not
//   valid (IsValid false, one engine-log error naming the value): HardCost is 0, the purchase
//   button is disabled and OnClick closes without calling back;
// - OnClick calls back once with (hard currency, HardCost), forgets the callback, then closes;
// - Close() hides the dialog and ends the name text; safe to repeat.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Balance/MiscData.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "TypedEntities/ItemQuantity.h"
#include "UI/Core/AbstractDialogModel.h"
#include "UI/Text/ILocale.h"
#include "Utils/Color.h"

namespace UI::Screens::Alerts {

class NoSoftAlertModel final : public Core::AbstractDialogModel {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using ClickAction = std::function<void(const Balance::ItemQuantity& hardCost)>;

    NoSoftAlertModel(Balance::ItemQuantity required, ClickAction onClick);
    ~NoSoftAlertModel() override;

    void Inject(const GameLogic::Modules::Resource::IResourceModule& resources, const Balance::MiscData& miscData);

    const Balance::ItemQuantity& Required() const { return _required; }
    const BigDouble& MissingAmount() const { return _missingAmount; }
    const BigDouble& HardCost() const { return _hardCost; }
    // The world's hard currency (known after Inject).
    const TypedEntities::ItemId& HardCurrency() const { return _hardCurrency; }
    bool IsValid() const { return _valid; }
    const Util::Color& ResourceColor() const { return _resourceColor; }
    const Text::ILocale& ItemName() const { return *_itemName; }
    const std::optional<std::string>& Icon() const { return _icon; }

    void OnClick();
    void Close() override;

private:
    Balance::ItemQuantity _required;
    ClickAction _onClick;
    TypedEntities::ItemId _hardCurrency;
    BigDouble _missingAmount;
    BigDouble _hardCost;
    bool _valid = false;
    Util::Color _resourceColor{1.0F, 1.0F, 1.0F, 1.0F};
    std::shared_ptr<Text::ILocale> _itemName;
    std::optional<std::string> _icon;
};

}  // namespace UI::Screens::Alerts
