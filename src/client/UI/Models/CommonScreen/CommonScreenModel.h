#pragma once

// CommonScreenModel: the model of the top bar and the tab bar, made once per world by the screen
// container and bound to the screen manager. It is the one place where the tab screens are shown
// and hidden against each other:
//   BottomElementClicked(type): a locked tab, a tab the world lacks (the battle pass in the event
//   world) or a value outside the enumeration (logged) changes nothing; tapping the selected tab
//   goes back to production (None). Otherwise the elements' selection follows the type, the current
//   tab's screen is hidden (production's not when the event world's event tab is tapped), the new
//   one shown and its analytics event fired after the show. The event world's event tab opens the
//   leave-event dialog and the selection returns to None (the element stays selected); in the main
//   world the event tab also opens the event info when the reward can be collected.
// ShowPlayerInfo opens the event info in the event world, else the player info; Settings the
// settings; MoreTrade, MoreScience and MoreCrystals open the shop at TimeWrap, ManaOrEfir and
// Crystals (ShowShopWithCategory, through the scenario executor).

#include <memory>
#include <vector>

#include "Analytics/AnalyticsService.h"
#include "GameLogic/Modules/Events/IEventScheduleModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Trade/ITradeModule.h"
#include "Scenarios/IScenarioExecutor.h"
#include "UI/Core/AbstractScreenModel.h"
#include "UI/Models/CommonScreen/BaseFooterElementData.h"
#include "UI/Models/CommonScreen/CommonScreenData.h"
#include "rx/ReactiveProperty.h"

namespace Logic::Models::Game::Shop {
enum class ShopCategory : int;
}

namespace UI::Models::CommonScreen {

// The model's face for the views (a plain interface: the model is an IUIModel through its base).
class ICommonScreenModel {
public:
    virtual ~ICommonScreenModel() = default;
    virtual const ICommonScreenData& Data() const = 0;
};

class CommonScreenModel final : public Core::AbstractScreenModel, public ICommonScreenModel {
public:
    struct Services {
        std::shared_ptr<Scenarios::IScenarioExecutor> ScenarioExecutor;
        std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> Resources;
        std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> Researchers;
        std::shared_ptr<GameLogic::Modules::Rank::IRankModule> Rank;
        std::shared_ptr<GameLogic::Modules::IFeaturesModule> Features;
        std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> EventSchedule;
        std::shared_ptr<GameLogic::Modules::Trade::ITradeModule> Trade;
        std::shared_ptr<NewLogic::Analytics::AnalyticsService> Analytics;
        std::shared_ptr<const Balance::MiscData> Misc;
    };

    // Throws ArgumentNullError for an empty service.
    explicit CommonScreenModel(Services services);
    ~CommonScreenModel() override;
    CommonScreenModel(const CommonScreenModel&) = delete;
    CommonScreenModel& operator=(const CommonScreenModel&) = delete;

    const ICommonScreenData& Data() const override { return *_data; }

    void BottomElementClicked(BottomPanelElementType type);
    void ShowPlayerInfo();
    void MoreTrade();
    void MoreScience();
    void MoreCrystals();
    void Settings();

private:
    BaseFooterElementData* Element(BottomPanelElementType type) const;
    void HideScreenOf(BottomPanelElementType current, BottomPanelElementType type, Core::IUIManager& ui);
    void ShowScreenOf(BottomPanelElementType type, Core::IUIManager& ui);
    void OpenShop(Logic::Models::Game::Shop::ShopCategory category);
    template <typename Event>
    void Fire();

    std::shared_ptr<Scenarios::IScenarioExecutor> _scenarioExecutor;
    std::shared_ptr<GameLogic::Modules::IFeaturesModule> _features;
    std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> _eventScheduleModule;
    std::shared_ptr<GameLogic::Modules::Trade::ITradeModule> _tradedModule;
    std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> _researchers;
    std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> _resources;
    std::shared_ptr<GameLogic::Modules::Rank::IRankModule> _rank;
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> _analytics;
    std::shared_ptr<const Balance::MiscData> _misc;
    Platform::Rx::ReactiveProperty<BottomPanelElementType> _selectedBottom{BottomPanelElementType::None};
    std::vector<std::pair<BottomPanelElementType, std::shared_ptr<BaseFooterElementData>>> _bottomElements;
    std::unique_ptr<CommonScreenData> _data;
};

}  // namespace UI::Models::CommonScreen
