/*
 * Prices the missing soft currency in hard currency and hands that price to the callback when the
 * player accepts. Inject sets the amount, the cost and _valid together; until it has run the offer
 * is invalid, and OnClick would only use up the callback and close.
 */
#include "UI/Screens/Alerts/NoSoftAlertModel.h"

#include "Game/Assets/IconsManager.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Screens/Alerts/MissingCurrency.h"
#include "log/EngineLog.h"

namespace UI::Screens::Alerts {

NoSoftAlertModel::NoSoftAlertModel(Balance::ItemQuantity required, ClickAction onClick)
    : _required(std::move(required)),
      _onClick(std::move(onClick)),
      _itemName(Localization::LocalizationFacade::Resources().GetResourceName(_required.Resource())),
      _icon(Game::Assets::IconsManager::GetIcon(_required.Resource())) {}

NoSoftAlertModel::~NoSoftAlertModel() { _itemName->Dispose(); }

void NoSoftAlertModel::Inject(const GameLogic::Modules::Resource::IResourceModule& resources, const Balance::MiscData& miscData) {
    _hardCurrency = miscData.HardCurrencyId;
    _missingAmount = MissingCurrency::Missing(_required, resources);
    const BigDouble& ratio = miscData.HardToSoftCurrencyConversionRatio;
    // Reset first, so both error branches leave an invalid offer at cost 0, even after an earlier
    // Inject that succeeded.
    _valid = false;
    _hardCost = BigDouble(0.0);
    if (!MissingCurrency::IsFinite(ratio) || !(ratio > BigDouble(0.0))) {
        Platform::EngineLog::Error("The soft currency cannot be bought with hard currency: the conversion ratio is " +
                                   ratio.ToString());
    } else if (!MissingCurrency::IsFinite(_missingAmount)) {
        Platform::EngineLog::Error("The soft currency cannot be bought with hard currency: the missing amount is " +
                                   _missingAmount.ToString());
    } else {
        // Rounded up so that the cost covers the whole shortfall: 250 missing at a ratio of 100 is
        // 2.5 and costs 3.
        _hardCost = (_missingAmount / ratio).Ceiling();
        _valid = true;
    }
}

void NoSoftAlertModel::OnClick() {
    // Emptied before the call, so an OnClick made from inside the callback cannot pay twice.
    auto onClick = std::move(_onClick);
    _onClick = nullptr;
    if (onClick && _valid) onClick(Balance::ItemQuantity(_hardCurrency, _hardCost));
    Close();
}

void NoSoftAlertModel::Close() {
    if (auto* ui = _uiManager.Get()) ui->Hide<NoSoftAlertModel>();
    _itemName->Dispose();
}

}  // namespace UI::Screens::Alerts
