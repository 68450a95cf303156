/*
 * Turns an offer model into display data. CreateOfferData sends each reward through
 * CreateOfferItem, which returns an item, a reason for the log, or both, and then wraps the items
 * with the name, price button and clock. The clock and the chest tooltips outlive this call as
 * callbacks, so what they capture decides which services stay alive with the panel.
 */
#include "UI/Screens/Offers/OfferDataFactory.h"

#include <string>

#include "Localization/LocalizationFacade.h"
#include "UI/Models/ChestInfo/ChestContent.h"
#include "UI/Screens/Offers/Items/OfferItems.h"
#include "UI/Screens/Offers/OfferData.h"
#include "engine/Component.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace UI::Screens::Offers {

using Balance::Rewards::RewardType;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

// The screen manager is kept in two forms: the shared pointer, and a weak reference that is set
// only when the manager is a Component. The tooltip callback later chooses between them.
OfferDataFactory::OfferDataFactory(std::shared_ptr<const Balance::MiscData> miscData, std::shared_ptr<Core::IUIManager> uiManager,
                                   std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> gachaModule,
                                   std::shared_ptr<Models::Factories::RewardsDataFactory> rewardsDataFactory,
                                   std::shared_ptr<Models::Managers::ICardDataFactory> cardDataFactory,
                                   std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> researchersModule,
                                   std::shared_ptr<GameLogic::Common::ITimeProvider> timeProvider)
    : _miscData(Platform::NotNull(std::move(miscData), "miscData")),
      _uiManager(Platform::NotNull(std::move(uiManager), "uiManager")),
      _gachaModule(Platform::NotNull(std::move(gachaModule), "gachaModule")),
      _rewardsDataFactory(Platform::NotNull(std::move(rewardsDataFactory), "rewardsDataFactory")),
      _cardDataFactory(Platform::NotNull(std::move(cardDataFactory), "cardDataFactory")),
      _researchersModule(Platform::NotNull(std::move(researchersModule), "researchersModule")),
      _timeProvider(Platform::NotNull(std::move(timeProvider), "timeProvider")) {
    // The game's manager is a scene component bound without ownership: follow its lifetime.
    if (auto* component = dynamic_cast<Platform::Engine::Component*>(_uiManager.get()))
        _uiManagerRef = Platform::Engine::WeakRef<Core::IUIManager>(_uiManager.get(), *component);
}

std::shared_ptr<Models::Offers::IOfferData> OfferDataFactory::CreateOfferData(const GameLogic::Modules::Offers::IOfferModel& offer,
                                                                              PurchaseAction onPurchase) {
    Models::Offers::IOfferData::ContentList content;
    std::string left;
    for (const auto& reward : offer.Rewards()) {
        std::string why;
        // Item and reason are tested separately because both can be set: a chest without content
        // still fills its slot, yet is reported.
        if (auto item = CreateOfferItem(reward, why))
            content.push_back(std::move(item));
        // Reasons are joined in reward order, so two of them, A and B, give "A; B" in a single log
        // entry.
        if (!why.empty()) left += (left.empty() ? "" : "; ") + why;
    }
    if (!left.empty())
        Platform::EngineLog::Error("The offer '" + offer.Id().ToString() + "' cannot show all its rewards: " + left);
    // Captured weakly so that display data held by a panel does not keep the world's time provider
    // alive.
    std::weak_ptr<GameLogic::Common::ITimeProvider> time = _timeProvider;
    return std::make_shared<OfferData>(
        offer.Id(), std::move(content), offer.EndTime(), Localization::LocalizationFacade::Store().GetStoreItemName(offer.Id()),
        std::make_unique<Views::Elements::PurchaseBtnData>(offer.Price(), std::move(onPurchase)), offer.ProfitValue(),
        offer.ShowTakeover(), [time] {
            // A panel that outlives its world counts as ended.
            const auto provider = time.lock();
            // With the latest possible date as now, end minus now is negative, so SecondsLeft
            // reports a passed end. An offer without an end still returns empty, as it never asks
            // the clock.
            return provider ? provider->Now() : Platform::DateTime::MaxValue();
        });
}

std::shared_ptr<const Models::Offers::IOfferItem> OfferDataFactory::CreateOfferItem(const Balance::Rewards::RewardData& reward,
                                                                                    std::string& why) {
    const ItemId id(reward.RewardId);
    switch (reward.Reward) {
        case RewardType::Resources:
        // Both types share one item class and differ only in IsTime. IsEvent depends on the world
        // alone, so it can be set together with IsHard or IsTime; ResourceItem::BackState settles
        // which one shows.
        case RewardType::Experiment: {
            auto item = std::make_shared<Items::ResourceOfferItem>();
            item->Id = id;
            item->Amount = reward.Value;
            item->IsEvent = _miscData->WorldId != TypedEntities::WorldId::Main();
            item->IsHard = id == _miscData->HardCurrencyId;
            item->IsTime = reward.Reward == RewardType::Experiment;
            return item;
        }
        case RewardType::Researcher: {
            std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> researcher;
            // A lookup that succeeds but yields a null researcher counts as unknown too, so the
            // card factory below gets a real one.
            if (!_researchersModule->TryGetResearcher(id, researcher) || !researcher) {
                why = "no researcher '" + reward.RewardId + "'";
                return nullptr;
            }
            auto item = std::make_shared<Items::ManagerOfferItem>();
            item->Id = id;
            item->Amount = reward.Value;
            item->CardData = _cardDataFactory->Create(researcher);
            return item;
        }
        case RewardType::Gacha: {
            auto item = std::make_shared<Items::GachaOfferItem>();
            item->Id = id;
            // A chest reward opens one chest whatever its value says (balances leave it empty).
            item->Amount = BigDouble(1.0);
            std::shared_ptr<Models::ChestInfo::IChestContent> chest;
            try {
                // Built now, not on the tap, so that a failure joins the offer's log entry. Only
                // Platform::Error is caught; another exception type would leave CreateOfferData.
                // After a caught error chest stays null, OnInfo stays empty and ShowInfo does
                // nothing, while the item is still returned.
                chest = std::make_shared<Models::ChestInfo::ChestContent>(id, _gachaModule, *_rewardsDataFactory);
            } catch (const Platform::Error& error) {
                why = "the chest '" + reward.RewardId + "' has no content to show (" + error.what() + ")";
            }
            if (chest) {
                // Exactly one route to the manager is used. If the weak reference is set, owned is
                // null and each tap asks the reference again; otherwise owned shares the manager
                // and keeps it alive as long as the item. The chest is shared with the callback,
                // so it lives as long too.
                item->OnInfo = [ui = _uiManagerRef, owned = _uiManagerRef ? nullptr : _uiManager,
                                chest](Platform::Ui::RectTransform& info) {
                    if (auto* manager = owned ? owned.get() : ui.Get())
                        manager->ShowTooltip(info, Tooltips::TailLocation::Bottom, chest);
                };
            }
            return item;
        }
        // Listed by name with no default label, so a compiler's switch warning can point out a
        // newly added type.
        case RewardType::None:
        case RewardType::ResearcherByRarity:
            break;
    }
    // Reached by the two types above and by a value outside the enum, hence the type is logged as
    // a number.
    why = "the reward '" + reward.RewardId + "' of type " + std::to_string(static_cast<int>(reward.Reward)) +
          " has no offer slot";
    return nullptr;
}

}  // namespace UI::Screens::Offers
