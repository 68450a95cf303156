#pragma once

// ShowOfferScenario: the takeover of one offer. An offer whose data allow no takeover ends at
// once; otherwise it waits, a frame at a time, until only the main screens are shown, then shows
// the offer dialog (UI::Screens::Offers::OfferDialogModel over the data, no purchase callback: the
// panel's price buys it) and ends once that dialog is no longer shown. `onEnd` runs when it ends
// (the factory then allows a new takeover of the offer). Several takeovers started together show
// their dialogs one after another: while one is up the main screens are not the only ones shown.

#include <functional>
#include <memory>

#include "Scenarios/AbstractScenario.h"
#include "UI/Core/IUIManager.h"
#include "UI/Models/Offers/IOfferData.h"
#include "engine/WeakRef.h"

namespace Modules::Scenarios {

class ShowOfferScenario final : public ::Scenarios::AbstractScenario {
public:
    // Empty data is an ArgumentNullError.
    ShowOfferScenario(Platform::Engine::WeakRef<UI::Core::IUIManager> uiManager,
                      std::shared_ptr<UI::Models::Offers::IOfferData> offerData, std::function<void()> onEnd = {});
    ~ShowOfferScenario() override;

    const std::shared_ptr<UI::Models::Offers::IOfferData>& OfferData() const { return _offerData; }
    Platform::Engine::Routine Execute() override;

private:
    void End();

    Platform::Engine::WeakRef<UI::Core::IUIManager> _uiManager;
    std::shared_ptr<UI::Models::Offers::IOfferData> _offerData;
    std::function<void()> _onEnd;
};

}  // namespace Modules::Scenarios
