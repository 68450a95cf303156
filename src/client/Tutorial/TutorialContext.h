#pragma once

// TutorialContext: the services the parts of a scenario use, one instance shared by every
// scenario, step, action and condition of the main world's tutorial. The executor fills it from
// the world's screen container; a part reads only what it needs (tests fill just those).

#include <memory>

#include "Analytics/AnalyticsService.h"
#include "GameLogic/Modules/Caravan/ICaravanModule.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/ITimeSkipModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Store/IFreeGachaGenerator.h"
#include "GameLogic/Modules/Tutorial/ITutorialModule.h"
#include "PlayerState/State.h"
#include "Scenarios/IScenarioExecutor.h"
#include "Tutorial/IShopScenarioFactory.h"
#include "UI/Core/IUIManager.h"

namespace Tutorial {

struct TutorialContext final {
    std::shared_ptr<GameLogic::Modules::Tutorial::ITutorialModule> TutorialModule;
    std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> ResourceModule;
    std::shared_ptr<UI::Core::IUIManager> UiManager;
    std::shared_ptr<PlayerState::State> State;
    std::shared_ptr<GameLogic::Modules::Caravan::ICaravanModule> CaravanModule;
    std::shared_ptr<Scenarios::IScenarioExecutor> ScenarioExecutor;
    std::shared_ptr<GameLogic::Modules::IFeaturesModule> FeaturesModule;
    std::shared_ptr<GameLogic::Modules::Generators::GeneratorsModule> Generators;
    std::shared_ptr<GameLogic::Modules::ITimeSkipModule> TimeSkip;
    std::shared_ptr<GameLogic::Modules::Store::IFreeGachaGenerator> GachaGenerator;
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> Analytic;
    // Optional: absent until the screens bind one (ShopToCategory then fails its step).
    std::shared_ptr<IShopScenarioFactory> ShopScenarios;
};

}  // namespace Tutorial
