/*
 * Holds an offer's dialog back until the main screens are alone, shows it, and waits for it to go
 * away. Each way out of the routine calls End, and the destructor covers a routine that was
 * stopped midway.
 */
#include "Modules/Scenarios/ShowOfferScenario.h"

#include <utility>

#include "Modules/Scenarios/MainScreens.h"
#include "UI/Screens/Offers/OfferDialogModel.h"
#include "engine/Waits.h"
#include "errors/NotNull.h"

namespace Modules::Scenarios {

using UI::Screens::Offers::OfferDialogModel;

ShowOfferScenario::ShowOfferScenario(Platform::Engine::WeakRef<UI::Core::IUIManager> uiManager,
                                     std::shared_ptr<UI::Models::Offers::IOfferData> offerData, std::function<void()> onEnd)
    : _uiManager(std::move(uiManager)), _offerData(Platform::NotNull(std::move(offerData), "offerData")), _onEnd(std::move(onEnd)) {}

// A takeover stopped with its executor (the world left) ends as well.
ShowOfferScenario::~ShowOfferScenario() { End(); }

void ShowOfferScenario::End() {
    // The callback is emptied before it is called, so the destructor's later End does nothing.
    if (auto onEnd = std::exchange(_onEnd, {})) onEnd();
}

Platform::Engine::Routine ShowOfferScenario::Execute() {
    if (!_offerData->ShowTakeover()) {
        End();
        co_return;
    }
    auto mainOnly = [this] {
        auto* ui = _uiManager.Get();
        // A vanished manager also ends the wait; otherwise the routine would poll forever.
        return !ui || ui->IsShownOnly(MainScreens());
    };
    co_await Platform::Engine::WaitUntil(mainOnly);
    auto* ui = _uiManager.Get();
    if (!ui) {
        End();
        co_return;
    }
    auto model = std::make_shared<OfferDialogModel>(_offerData);
    ui->ShowAndBind(model);
    auto closed = [this, model] {
        auto* manager = _uiManager.Get();
        // A different bound model means another dialog took this one's place, so this takeover is
        // over.
        return !manager || !manager->IsShown<OfferDialogModel>() || manager->GetModel<OfferDialogModel>() != model;
    };
    co_await Platform::Engine::WaitUntil(closed);
    End();
}

}  // namespace Modules::Scenarios
