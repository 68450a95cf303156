/*
 * Shows the offline earnings after a long enough absence, waits until that dialog is closed, then
 * presents the current offers. Inject has to run before Execute, which throws without the
 * services.
 */
#include "Modules/Scenarios/GameStartScenario.h"

#include <utility>
#include <vector>

#include "Analytics/Events/GameEvents/ProductionEvents.h"
#include "UI/Models/SimpleReward/SimpleRewardInfoModel.h"
#include "engine/Waits.h"
#include "errors/Error.h"
#include "errors/NotNull.h"

namespace Modules::Scenarios {

GameStartScenario::GameStartScenario(Platform::Engine::WeakRef<UI::Core::IUIManager> uiManager, Balance::ItemQuantity offlineAmount,
                                     TypedEntities::TimeStamp offlineTime)
    : _uiManager(std::move(uiManager)), _offlineAmount(std::move(offlineAmount)), _offlineTime(offlineTime) {}

// All checks come before the assignment, so a failed call leaves the earlier services in place.
// Rank is not checked because Execute can do without it.
void GameStartScenario::Inject(Services services) {
    Platform::NotNull(services.Offers, "offerModule");
    Platform::NotNull(services.Presenter, "presenter");
    Platform::NotNull(services.EventSchedule, "eventSchedule");
    Platform::NotNull(services.Analytics, "analytics");
    _services = std::move(services);
}

Platform::Engine::Routine GameStartScenario::Execute() {
    if (!_services.Offers) throw Platform::InvalidOperationError("The game-start scenario was started without its services");
    // Strictly greater: an absence of exactly OfflineDialogSeconds shows no dialog. Without a UI
    // manager the dialog and its analytics event are skipped, but the offers still follow.
    if (_offlineTime.TotalSeconds() > OfflineDialogSeconds) {
        if (auto* ui = _uiManager.Get()) {
            auto model = std::make_shared<UI::Models::SimpleReward::SimpleRewardInfoModel>(_offlineAmount, _offlineTime,
                                                                                          _services.EventSchedule->IsInEvent());
            if (_services.Rank) model->Inject(_services.Rank);
            ui->ShowAndBind(model, OfflineDialogName);
            _services.Analytics->FireEvent(std::make_shared<NewLogic::Analytics::Events::GameEvents::OfflineProgress>(_offlineAmount));
            auto shown = [this] {
                auto* manager = _uiManager.Get();
                // A UI manager that is gone counts as a closed dialog, so the loop below cannot
                // wait forever for it.
                return manager && manager->IsShown(OfflineDialogName);
            };
            while (shown()) co_await Platform::Engine::WaitForNextFrame();
        }
    }
    // A copy: presenting may change the collection.
    std::vector<std::shared_ptr<const GameLogic::Modules::Offers::OfferModel>> offers;
    // The copied pointers also keep the offers alive: if the first of three removes another from
    // the collection, all three are still presented.
    const auto& current = _services.Offers->Offer();
    for (std::size_t i = 0; i < current.Count(); ++i) offers.push_back(current.At(i));
    for (const auto& offer : offers)
        if (offer) _services.Presenter->Present(*offer);
}

}  // namespace Modules::Scenarios
