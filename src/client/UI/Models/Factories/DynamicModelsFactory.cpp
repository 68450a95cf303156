#include "UI/Models/Factories/DynamicModelsFactory.h"

#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "UI/Models/ChestInfo/ChestMissionInfoModel.h"
#include "UI/Models/Factories/RewardsDataFactory.h"
#include "errors/Error.h"

namespace UI::Models::Factories {

std::shared_ptr<Platform::Di::Container> DynamicModelsFactory::Container() const {
    auto container = _container.lock();
    if (!container) throw Platform::InvalidOperationError("The screen container of the dialog models is gone");
    return container;
}

void DynamicModelsFactory::Inject(ChestInfo::ChestMissionInfoModel& model) const {
    auto container = Container();
    model.Inject(container->Resolve<GameLogic::Modules::Gacha::IGachaModule>(),
                 container->Resolve<GameLogic::Modules::Rank::IRankModule>(), container->Resolve<RewardsDataFactory>());
}

std::shared_ptr<ChestInfo::ChestMissionInfoModel> DynamicModelsFactory::GetMissionInfo(
    std::shared_ptr<GameLogic::Modules::Missions::IMission> mission, MissionAction onClick) {
    auto model = std::make_shared<ChestInfo::ChestMissionInfoModel>();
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

}  // namespace UI::Models::Factories
