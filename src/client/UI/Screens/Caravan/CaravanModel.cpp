/*
 * Runs one air drop from offer to payment or dismissal. A click on the data leads to OnTakeResult,
 * which starts the purchase; its answer goes to OnPurchased, which pays the reward and closes. The
 * _taking and _closed flags guard these steps, and callbacks hold _alive weakly so that a late one
 * does nothing.
 */
#include "UI/Screens/Caravan/CaravanModel.h"

#include "Analytics/Events/GameEvents/CaravanEvent.h"
#include "Analytics/Events/MarketingEvents/MarketingEvents.h"
#include "errors/Error.h"
#include "errors/NotNull.h"

namespace UI::Screens::Caravan {

namespace Events = NewLogic::Analytics::Events;

CaravanModel::CaravanModel(std::shared_ptr<::GameLogic::Modules::Caravan::ICaravanModule> caravanModule,
                           std::shared_ptr<::Modules::Scenarios::IScenarioFactory> scenarioFactory,
                           std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytic)
    : _caravanModule(Platform::NotNull(std::move(caravanModule), "caravanModule")),
      _scenarioFactory(Platform::NotNull(std::move(scenarioFactory), "scenarioFactory")),
      _analytic(Platform::NotNull(std::move(analytic), "analytic")) {
    // Captured as a weak copy, because the data is shared with the dialog and may outlive this
    // model.
    std::weak_ptr<bool> alive = _alive;
    _data = std::make_shared<UI::Models::Caravan::Data::CaravanData>(_caravanModule, [this, alive] {
        if (alive.lock()) OnTakeResult();
    });
    // Stored by value, so the amount paid in OnPurchased is the one read here.
    _reward = _caravanModule->Caravan().Value()->RewardAmount();
}

CaravanModel::~CaravanModel() {
    // Dropped before the data is disposed, so a callback fired during disposal already finds the
    // model gone.
    _alive.reset();
    if (_data) _data->Dispose();
}

void CaravanModel::OnTakeResult() {
    if (_closed || _taking) return;
    const TypedEntities::Price price = _caravanModule->CaravanPrice();
    const bool isAd = price.AdId().has_value();
    if (isAd) _analytic->FireEvent(std::make_shared<Events::MarketingEvents::CaravanWatchAdTap>());
    _taking = true;
    std::weak_ptr<bool> alive = _alive;
    _scenarioFactory->CreatePurchaseScenario(PurchaseTarget, price, [this, alive, isAd](bool success) {
        if (alive.lock()) OnPurchased(success, isAd);
    });
}

void CaravanModel::OnPurchased(bool success, bool isAd) {
    // Reset on every answer, so a failed purchase leaves the drop open for another try.
    _taking = false;
    // Closed meanwhile: the drop is gone, nothing is paid.
    if (!success || _closed) return;
    // Paid before Close, because Close cancels the drop in the module.
    _caravanModule->TakeReward(_reward);
    Close();
    _analytic->FireEvent(std::make_shared<Events::GameEvents::CaravanEvent>(
        NewLogic::Analytics::Events::GameEvents::CaravanEventType::Get, _reward, !isAd));
    if (isAd) _analytic->FireEvent(std::make_shared<Events::MarketingEvents::CaravanWatchAdSuccess>());
}

void CaravanModel::CloseButton() {
    // Keeps a second tap from firing the close event again.
    if (_closed) return;
    _analytic->FireEvent(std::make_shared<Events::MarketingEvents::CaravanCloseTap>());
    AbstractDialogModel::CloseButton();
}

void CaravanModel::Close() {
    if (_closed) return;
    // Set before the calls below, so a Close that re-enters from one of them returns at once.
    _closed = true;
    _caravanModule->CancelAirDrop();
    if (_data) {
        _data->Dispose();
        _data.reset();
    }
    if (auto* ui = _uiManager.Get()) ui->Hide<CaravanModel>();
}

}  // namespace UI::Screens::Caravan
