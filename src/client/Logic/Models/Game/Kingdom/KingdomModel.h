#pragma once

// KingdomModel: the kingdom tab's model, made once per world by the screen container and bound to
// the screen manager with the other screen models. The shop shortcut fires "m_kingdom_store_tap"
// and then opens the shop at its time-skip category (ShowShopWithCategory) through the scenario
// executor.

#include <memory>

#include "Analytics/AnalyticsService.h"
#include "Logic/Models/Game/Kingdom/KingdomData.h"
#include "Scenarios/IScenarioExecutor.h"
#include "UI/Core/AbstractScreenModel.h"

namespace Logic::Models::Game::Kingdom {

class KingdomModel final : public UI::Core::AbstractScreenModel {
public:
    // ArgumentNullError for an empty service.
    KingdomModel(const std::shared_ptr<const Balance::MiscData>& miscData,
                 const std::shared_ptr<GameLogic::Modules::Generators::GeneratorsModule>& generatorsModule,
                 const std::shared_ptr<GameLogic::Modules::Trade::ITradeModule>& tradeModule,
                 std::shared_ptr<Scenarios::IScenarioExecutor> scenarioExecutor,
                 std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytic);
    ~KingdomModel() override;
    KingdomModel(const KingdomModel&) = delete;
    KingdomModel& operator=(const KingdomModel&) = delete;

    IKingdomData& Data() const { return *_data; }

private:
    void OnShop();

    std::shared_ptr<Scenarios::IScenarioExecutor> _scenarioExecutor;
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> _analytic;
    std::unique_ptr<KingdomData> _data;
};

}  // namespace Logic::Models::Game::Kingdom
