/*
 * Builds the models of dialogs by joining two inputs: the caller's data, moved into the model, and
 * services resolved from the container at the time of the call. Models that need services get them
 * through their constructor or an Inject call before they are returned, so a caller does not
 * receive one half set up. If the container is gone or a service fails to resolve, the exception
 * leaves the method and the new model is dropped.
 */
#include "UI/Models/Factories/DynamicModelsFactory.h"

#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "UI/Models/ChestInfo/ChestMissionInfoModel.h"
#include "UI/Models/Factories/RewardsDataFactory.h"
#include "UI/Models/Managers/ManagerInfoModel.h"
#include "UI/Screens/Alerts/InfoCrystalsModel.h"
#include "UI/Screens/Caravan/CaravanModel.h"
#include "UI/Screens/Alerts/NoSoftAlertModel.h"
#include "UI/Screens/ProductionInfo/ProductionInfoScreenModel.h"
#include "UI/Screens/Shop/TimeWrapConfirmModel.h"
#include "UI/Screens/Shop/OfferInfoModels.h"
#include "Analytics/AnalyticsService.h"
#include "GameLogic/Modules/Caravan/ICaravanModule.h"
#include "Modules/Scenarios/IScenarioFactory.h"
#include "Balance/MiscData.h"
#include "errors/Error.h"

namespace UI::Models::Factories {

std::shared_ptr<Platform::Di::Container> DynamicModelsFactory::Container() const {
    // Locking gives a shared pointer that keeps the container alive while the calling method
    // resolves its services, even if the last other owner lets go meanwhile.
    auto container = _container.lock();
    if (!container) throw Platform::InvalidOperationError("The screen container of the dialog models is gone");
    return container;
}

// Shared by the mission and the chest form, which differ in the data set beforehand but need the
// same three services.
void DynamicModelsFactory::Inject(ChestInfo::ChestMissionInfoModel& model) const {
    auto container = Container();
    model.Inject(container->Resolve<GameLogic::Modules::Gacha::IGachaModule>(),
                 container->Resolve<GameLogic::Modules::Rank::IRankModule>(), container->Resolve<RewardsDataFactory>());
}

std::shared_ptr<ChestInfo::ChestMissionInfoModel> DynamicModelsFactory::GetMissionInfo(
    std::shared_ptr<GameLogic::Modules::Missions::IMission> mission, MissionAction onClick) {
    auto model = std::make_shared<ChestInfo::ChestMissionInfoModel>();
    // The model is told which form it has before it gets its services; CreateChestInfo keeps the
    // same order with SetChest. Keep it when changing either method, as Inject then works on a
    // model that already has its data.
    model->SetMission(std::move(mission), std::move(onClick));
    Inject(*model);
    return model;
}

std::shared_ptr<ChestInfo::ChestMissionInfoModel> DynamicModelsFactory::CreateChestInfo(TypedEntities::ItemId itemId,
                                                                                       TypedEntities::Price price,
                                                                                       std::function<void()> onPurchase) {
    auto model = std::make_shared<ChestInfo::ChestMissionInfoModel>();
    model->SetChest(std::move(itemId), std::move(price), std::move(onPurchase));
    Inject(*model);
    return model;
}

std::shared_ptr<Screens::ProductionInfo::ProductionInfoScreenModel> DynamicModelsFactory::GetProductionInfo(
    std::shared_ptr<GameLogic::Modules::Generators::Generator> generator) {
    auto model = std::make_shared<Screens::ProductionInfo::ProductionInfoScreenModel>(std::move(generator));
    auto container = Container();
    // The generator went in through the constructor; the services follow here, before the model is
    // handed out.
    model->Inject(container->Resolve<GameLogic::Modules::Researchers::IResearchersModule>(),
                  container->Resolve<Managers::ICardDataFactory>(),
                  container->Resolve<GameLogic::Modules::Resource::IResourceModule>(),
                  container->Resolve<Modules::Scenarios::IScenarioFactory>());
    return model;
}

std::shared_ptr<Managers::ManagerInfoModel> DynamicModelsFactory::CreateManagerInfo(
    std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> researcher) {
    auto model = std::make_shared<Managers::ManagerInfoModel>(std::move(researcher));
    auto container = Container();
    // The argument order is that of this model's own Inject and differs from the one in
    // GetProductionInfo, although the same services appear in both.
    model->Inject(container->Resolve<Managers::ICardDataFactory>(), container->Resolve<Modules::Scenarios::IScenarioFactory>(),
                  container->Resolve<GameLogic::Modules::Resource::IResourceModule>());
    return model;
}

std::shared_ptr<Screens::Alerts::NoSoftAlertModel> DynamicModelsFactory::CreateNoSoft(
    Balance::ItemQuantity required, std::function<void(const Balance::ItemQuantity&)> onClick) {
    // Fetched before the model is made, so a missing container ends the call before anything is
    // built.
    auto container = Container();
    auto model = std::make_shared<Screens::Alerts::NoSoftAlertModel>(std::move(required), std::move(onClick));
    // Both services are passed as references. The shared pointers returned by Resolve are
    // temporaries that end with this statement, so they do not keep the services alive for the
    // model afterwards.
    model->Inject(*container->Resolve<GameLogic::Modules::Resource::IResourceModule>(), *container->Resolve<Balance::MiscData>());
    return model;
}

std::shared_ptr<Screens::Alerts::InfoCrystalsModel> DynamicModelsFactory::CreateNoHard(Balance::ItemQuantity required,
                                                                                      std::function<void()> onClick) {
    auto container = Container();
    auto model = std::make_shared<Screens::Alerts::InfoCrystalsModel>(std::move(required), std::move(onClick));
    // The resource module goes in as a reference, but analytics as a shared pointer that the model
    // can keep.
    model->Inject(*container->Resolve<GameLogic::Modules::Resource::IResourceModule>(),
                  container->Resolve<NewLogic::Analytics::AnalyticsService>());
    return model;
}

std::shared_ptr<Screens::Caravan::CaravanModel> DynamicModelsFactory::CreateCaravanModel() {
    auto container = Container();
    auto caravans = container->Resolve<::GameLogic::Modules::Caravan::ICaravanModule>();
    // Checked before the other services are resolved: with no drop on offer the result is null,
    // and neither the scenario factory nor analytics is asked for. Callers must test the result
    // before using it.
    if (!caravans->Caravan().Value()) return nullptr;
    return std::make_shared<Screens::Caravan::CaravanModel>(caravans, container->Resolve<::Modules::Scenarios::IScenarioFactory>(),
                                                            container->Resolve<NewLogic::Analytics::AnalyticsService>());
}

std::shared_ptr<Screens::Shop::TimeWrapConfirmModel> DynamicModelsFactory::CreateTimeWrapInfo(
    std::shared_ptr<Screens::Shop::ITimeWrapStoreItemData> item, std::shared_ptr<Views::Elements::PurchaseBtnData> purchaseBtnData) {
    // Everything this model needs comes from the caller, so the container is not locked and the
    // call does not depend on it still being there. The same holds for CreateOfferCardInfo and
    // CreateOfferScreen.
    return std::make_shared<Screens::Shop::TimeWrapConfirmModel>(std::move(item), std::move(purchaseBtnData));
}

std::shared_ptr<Screens::Shop::OfferCardInfoModel> DynamicModelsFactory::CreateOfferCardInfo(
    std::shared_ptr<Managers::IManagerCardData> cardData) {
    return std::make_shared<Screens::Shop::OfferCardInfoModel>(std::move(cardData));
}

std::shared_ptr<Screens::Shop::OfferChestInfoModel> DynamicModelsFactory::CreateOfferChestInfo(TypedEntities::ItemId gachaId) {
    auto model = std::make_shared<Screens::Shop::OfferChestInfoModel>(std::move(gachaId));
    auto container = Container();
    // Unlike the ChestMissionInfoModel injection, the rewards factory is passed here as a
    // reference, while the gacha and rank modules are shared.
    model->Inject(container->Resolve<GameLogic::Modules::Gacha::IGachaModule>(),
                  container->Resolve<GameLogic::Modules::Rank::IRankModule>(), *container->Resolve<RewardsDataFactory>());
    return model;
}

std::shared_ptr<Screens::Shop::OfferScreenModel> DynamicModelsFactory::CreateOfferScreen(
    std::shared_ptr<Screens::Shop::IOfferStoreItemData> item) {
    return std::make_shared<Screens::Shop::OfferScreenModel>(std::move(item));
}

}  // namespace UI::Models::Factories
