/*
 * Works out how much hard currency is missing and runs the way to the shop at most once. Inject
 * must come before the dialog binds, since it sets the amount and the analytics service; the first
 * Click then calls back, fires the event and closes, in that order.
 */
#include "UI/Screens/Alerts/InfoCrystalsModel.h"

#include "Analytics/Events/GameEvents/ShopEvents.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Screens/Alerts/MissingCurrency.h"
#include "errors/NotNull.h"

namespace UI::Screens::Alerts {

// _nameLocale is made from _required, not from the moved-from parameter, so _required has to stay
// declared before it.
InfoCrystalsModel::InfoCrystalsModel(Balance::ItemQuantity required, std::function<void()> onClick)
    : _required(std::move(required)),
      _onClick(std::move(onClick)),
      _nameLocale(Localization::LocalizationFacade::Resources().GetResourceName(_required.Resource())) {}

InfoCrystalsModel::~InfoCrystalsModel() { _nameLocale->Dispose(); }

void InfoCrystalsModel::Inject(const GameLogic::Modules::Resource::IResourceModule& resources,
                               std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics) {
    _analytic = Platform::NotNull(std::move(analytics), "analytics");
    _requireAmount = MissingCurrency::Missing(_required, resources);
}

void InfoCrystalsModel::Click() {
    // Once per model: a second tap (during the hide animation, say) only closes.
    if (!_clicked) {
        _clicked = true;
        // Taken out of the member before the call, so what the callback captured is released at
        // the end of this block.
        auto onClick = std::move(_onClick);
        _onClick = nullptr;
        if (onClick) onClick();
        if (_analytic) _analytic->FireEvent(std::make_shared<NewLogic::Analytics::Events::GameEvents::NoHardToShop>());
    }
    Close();
}

void InfoCrystalsModel::Close() {
    _nameLocale->Dispose();
    if (auto* ui = _uiManager.Get()) ui->Hide<InfoCrystalsModel>();
}

}  // namespace UI::Screens::Alerts
