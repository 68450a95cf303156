#pragma once

// DynamicModelsFactory: a new model for each opening of a dialog about one thing (a mission, a
// chest), with its services from the world's screen container and the caller's data. It keeps
// nothing: each call returns a new model, owned by the caller and the screen it is bound to. The
// container is held weakly (the factory lives in it); a call after the container is gone is an
// InvalidOperationError, and a service missing from it fails the call with the container's error.

#include <functional>
#include <memory>

#include "GameLogic/Modules/Missions/IMission.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/ItemQuantity.h"
#include "TypedEntities/Price.h"
#include "di/Container.h"

namespace UI::Models::ChestInfo {
class ChestMissionInfoModel;
}
namespace UI::Models::Managers {
class ManagerInfoModel;
}
namespace UI::Screens::ProductionInfo {
class ProductionInfoScreenModel;
}
namespace UI::Screens::Alerts {
class NoSoftAlertModel;
class InfoCrystalsModel;
}
namespace UI::Screens::Caravan {
class CaravanModel;
}
namespace UI::Screens::Shop {
class ITimeWrapStoreItemData;
class TimeWrapConfirmModel;
class IOfferStoreItemData;
class OfferCardInfoModel;
class OfferChestInfoModel;
class OfferScreenModel;
}
namespace UI::Models::Managers {
class IManagerCardData;
}
namespace UI::Views::Elements {
class PurchaseBtnData;
}
namespace GameLogic::Modules::Generators {
class Generator;
}
namespace GameLogic::Modules::Researchers {
class IResearcher;
}

namespace UI::Models::Factories {

class DynamicModelsFactory final {
public:
    using MissionAction = std::function<void(const std::shared_ptr<GameLogic::Modules::Missions::IMission>&)>;

    explicit DynamicModelsFactory(const std::shared_ptr<Platform::Di::Container>& container) : _container(container) {}

    // The mission form: claiming runs `onClick` with the mission.
    std::shared_ptr<ChestInfo::ChestMissionInfoModel> GetMissionInfo(
        std::shared_ptr<GameLogic::Modules::Missions::IMission> mission, MissionAction onClick);
    // The chest form: buying runs `onPurchase`.
    std::shared_ptr<ChestInfo::ChestMissionInfoModel> CreateChestInfo(TypedEntities::ItemId itemId,
                                                                      TypedEntities::Price price,
                                                                      std::function<void()> onPurchase);
    // The production info of one generator (its manager block hidden when no researcher manages it).
    std::shared_ptr<Screens::ProductionInfo::ProductionInfoScreenModel> GetProductionInfo(
        std::shared_ptr<GameLogic::Modules::Generators::Generator> generator);
    // The manager info of one researcher.
    std::shared_ptr<Managers::ManagerInfoModel> CreateManagerInfo(
        std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> researcher);
    // The missing-soft-currency dialog of a failed purchase of `required`; confirming runs
    // `onClick` with the hard-currency cost of what is missing.
    std::shared_ptr<Screens::Alerts::NoSoftAlertModel> CreateNoSoft(
        Balance::ItemQuantity required, std::function<void(const Balance::ItemQuantity&)> onClick);
    // The missing-hard-currency dialog of a failed purchase of `required`; its shop button runs
    // `onClick`.
    std::shared_ptr<Screens::Alerts::InfoCrystalsModel> CreateNoHard(Balance::ItemQuantity required,
                                                                    std::function<void()> onClick);
    // The air-drop dialog of the drop on offer; empty when none is on offer (the caller opens
    // nothing then).
    std::shared_ptr<Screens::Caravan::CaravanModel> CreateCaravanModel();

    // The confirmation of a time-skip purchase in the shop; its button buys through `purchaseBtnData`.
    std::shared_ptr<Screens::Shop::TimeWrapConfirmModel> CreateTimeWrapInfo(
        std::shared_ptr<Screens::Shop::ITimeWrapStoreItemData> item, std::shared_ptr<Views::Elements::PurchaseBtnData> purchaseBtnData);

    // The offer dialogs of the shop's earlier offer section (nothing opens them): a researcher
    // card, a chest (its information made over the gacha and rank modules) and one offer.
    std::shared_ptr<Screens::Shop::OfferCardInfoModel> CreateOfferCardInfo(std::shared_ptr<Managers::IManagerCardData> cardData);
    std::shared_ptr<Screens::Shop::OfferChestInfoModel> CreateOfferChestInfo(TypedEntities::ItemId gachaId);
    std::shared_ptr<Screens::Shop::OfferScreenModel> CreateOfferScreen(std::shared_ptr<Screens::Shop::IOfferStoreItemData> item);

private:
    std::shared_ptr<Platform::Di::Container> Container() const;
    void Inject(ChestInfo::ChestMissionInfoModel& model) const;

    std::weak_ptr<Platform::Di::Container> _container;
};

}  // namespace UI::Models::Factories
