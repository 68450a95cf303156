#pragma once

// ProductionScreenModel: the production screen's model, made once per world by the screen
// container and bound to the screen manager at start-up. It makes the ProductionScreenData and
// carries out what the screen asks of the other screens:
//   - OnRankComplete shows the new kingdom dialog; OnShowAds the boost offer;
//   - OnMissionClick opens the mission's info dialog, whose collect records the rewards, collects
//     the mission and shows what it paid;
//   - OnGeneratorClick opens the generator's production info;
//   - OnIneffective asks "productionalert.message" with OK (buys) and Cancel (nothing);
//   - ShowCaravan opens the air-drop dialog of the drop on offer (nothing without one).
// A dialog that cannot be made (a service the world lacks) is logged instead of leaving the tap.
// MissionsStatus is Locked without the Missions feature, else Active while a mission is active and
// Completed when none is.

#include <functional>
#include <memory>

#include "Modules/Rewards/IRewardViewService.h"
#include "UI/Core/AbstractScreenModel.h"
#include "UI/Models/Factories/DynamicModelsFactory.h"
#include "UI/Screens/ProductionScreen/ProductionScreenData.h"
#include "di/Container.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Screens::ProductionScreen {

enum class MissionsPanelStatus { Locked = 0, Active = 1, Completed = 2 };

class ProductionScreenModel final : public Core::AbstractScreenModel {
public:
    inline static const char* const IneffectiveMessage = "productionalert.message";
    inline static const char* const OkLabel = "alert.OK";
    inline static const char* const CancelLabel = "alert.CANCEL";

    // Empty arguments are ArgumentNullErrors.
    ProductionScreenModel(ProductionScreenData::Modules modules, std::shared_ptr<Models::Factories::DynamicModelsFactory> factory,
                          std::shared_ptr<::Modules::Rewards::IRewardViewService> rewardView);
    ~ProductionScreenModel() override;
    ProductionScreenModel(const ProductionScreenModel&) = delete;
    ProductionScreenModel& operator=(const ProductionScreenModel&) = delete;

    // The model over the services of a world's screen container, as each world start makes it.
    static std::shared_ptr<ProductionScreenModel> Create(Platform::Di::Container& container);

    ProductionScreenData& Data() { return *_data; }
    const Platform::Rx::IReadOnlyReactiveProperty<MissionsPanelStatus>& MissionsStatus() const { return _missionsStatus; }

    void OnRankComplete();
    void OnShowAds();
    void OnIndustrySelect(int index) { _data->SelectIndustry(index); }
    void OnMissionClick(const std::shared_ptr<GameLogic::Modules::Missions::IMission>& mission);
    void OnGeneratorClick(const std::shared_ptr<GameLogic::Modules::Generators::Generator>& generator);
    void OnIneffective(std::function<void()> confirm);
    void ShowCaravan();

private:
    void RefreshMissionsStatus();
    // Runs `show` with the live manager; a failure is logged with `what`.
    void WithManager(const char* what, const std::function<void(Core::IUIManager&)>& show);

    std::shared_ptr<Models::Factories::DynamicModelsFactory> _factory;
    std::shared_ptr<::Modules::Rewards::IRewardViewService> _rewardView;
    std::shared_ptr<GameLogic::Modules::IFeaturesModule> _features;
    std::shared_ptr<GameLogic::Modules::Missions::IMissionsModule> _missions;
    Platform::Rx::ReactiveProperty<MissionsPanelStatus> _missionsStatus{MissionsPanelStatus::Locked};
    std::unique_ptr<ProductionScreenData> _data;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
