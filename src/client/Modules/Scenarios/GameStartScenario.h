#pragma once

// GameStartScenario: runs once per world start, after the main screens are shown. When the world
// was away for more than 60 s it shows the offline income dialog ("OfflineRewardDialog": the
// offline amount, the time away, whether this is an event world, the rank), fires OfflineProgress
// and waits while that dialog is shown. Then it presents every current offer in the collection's
// order (OfferPresenter: a takeover each, bought through OfferPurchase); the takeovers run on by
// themselves. An offer that already has a takeover (the offer service gave it one while the
// offline dialog was up) gets no second one.

#include <memory>

#include "Analytics/AnalyticsService.h"
#include "TypedEntities/ItemQuantity.h"
#include "GameLogic/Modules/Events/IEventScheduleModule.h"
#include "GameLogic/Modules/Offers/IOfferModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "Modules/Offers/OfferPresenter.h"
#include "Scenarios/AbstractScenario.h"
#include "TypedEntities/TimeStamp.h"
#include "UI/Core/IUIManager.h"
#include "engine/WeakRef.h"

namespace Modules::Scenarios {

class GameStartScenario final : public ::Scenarios::AbstractScenario {
public:
    static constexpr const char* OfflineDialogName = "OfflineRewardDialog";
    static constexpr double OfflineDialogSeconds = 60.0;

    struct Services {
        std::shared_ptr<GameLogic::Modules::Offers::IOfferModule> Offers;
        std::shared_ptr<Offers::OfferPresenter> Presenter;
        std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> EventSchedule;
        std::shared_ptr<GameLogic::Modules::Rank::IRankModule> Rank;
        std::shared_ptr<NewLogic::Analytics::AnalyticsService> Analytics;
    };

    // The offline catch-up's amount and time (GameModules::OfflinePrimaryCurrency, OfflineTime).
    GameStartScenario(Platform::Engine::WeakRef<UI::Core::IUIManager> uiManager, Balance::ItemQuantity offlineAmount,
                      TypedEntities::TimeStamp offlineTime);

    // Every service but the rank module is required (ArgumentNullError).
    void Inject(Services services);
    Platform::Engine::Routine Execute() override;

private:
    Platform::Engine::WeakRef<UI::Core::IUIManager> _uiManager;
    Balance::ItemQuantity _offlineAmount;
    TypedEntities::TimeStamp _offlineTime;
    Services _services;
};

}  // namespace Modules::Scenarios
