#pragma once

// OfferDataFactory: the one maker of offer display data (bound in the world's screen container).
// Each reward of the offer, in order, becomes a content item:
//   Resources, Experiment  ResourceOfferItem: IsHard for the world's hard currency, IsTime for a
//                          time skip (Experiment), IsEvent outside the main world;
//   Researcher             ManagerOfferItem with the researcher's card data;
//   Gacha                  GachaOfferItem of one chest (a chest reward opens one chest, whatever
//                          its value); the chest's content is built at once and its info button
//                          shows it as a tooltip (tail at the bottom) through the manager.
// A reward of another type (None, ResearcherByRarity), a researcher the world does not know, or a
// chest without content makes no item (or, for the chest, no tooltip): one engine-log error per
// offer names them. Such an offer then fits no panel layout; its name, timer and button still show.

#include <memory>

#include "Balance/MiscData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "UI/Core/IUIManager.h"
#include "UI/Models/Factories/RewardsDataFactory.h"
#include "UI/Models/Managers/ICardDataFactory.h"
#include "UI/Screens/Offers/IOfferDataFactory.h"
#include "engine/WeakRef.h"

namespace UI::Screens::Offers {

class OfferDataFactory final : public IOfferDataFactory {
public:
    // Every argument is required (ArgumentNullError). The tooltips hold the screen manager weakly
    // when it is a scene component (as the game's is): a tap after it is gone does nothing.
    OfferDataFactory(std::shared_ptr<const Balance::MiscData> miscData, std::shared_ptr<Core::IUIManager> uiManager,
                     std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> gachaModule,
                     std::shared_ptr<Models::Factories::RewardsDataFactory> rewardsDataFactory,
                     std::shared_ptr<Models::Managers::ICardDataFactory> cardDataFactory,
                     std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> researchersModule,
                     std::shared_ptr<GameLogic::Common::ITimeProvider> timeProvider);

    std::shared_ptr<Models::Offers::IOfferData> CreateOfferData(const GameLogic::Modules::Offers::IOfferModel& offer,
                                                                PurchaseAction onPurchase) override;

private:
    // Empty for a reward no slot can show; `why` then says why.
    std::shared_ptr<const Models::Offers::IOfferItem> CreateOfferItem(const Balance::Rewards::RewardData& reward,
                                                                      std::string& why);

    std::shared_ptr<const Balance::MiscData> _miscData;
    std::shared_ptr<Core::IUIManager> _uiManager;
    Platform::Engine::WeakRef<Core::IUIManager> _uiManagerRef;
    std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> _gachaModule;
    std::shared_ptr<Models::Factories::RewardsDataFactory> _rewardsDataFactory;
    std::shared_ptr<Models::Managers::ICardDataFactory> _cardDataFactory;
    std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> _researchersModule;
    std::shared_ptr<GameLogic::Common::ITimeProvider> _timeProvider;
};

}  // namespace UI::Screens::Offers
