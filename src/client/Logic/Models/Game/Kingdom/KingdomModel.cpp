/*
 * Creates the tab's data and reports taps on its shop shortcut to analytics. A tap goes from
 * KingdomData::OnShop through the callback given at construction to this model's own OnShop.
 */
#include "Logic/Models/Game/Kingdom/KingdomModel.h"

#include "Analytics/Events/MarketingEvents/MarketingEvents.h"
#include "errors/NotNull.h"

namespace Logic::Models::Game::Kingdom {

// The callback can hold a bare `this` because the model owns the data and cannot be copied.
// `_data` is declared last, so it is destroyed before the services. KingdomData's constructor
// checks the other three services.
KingdomModel::KingdomModel(const std::shared_ptr<const Balance::MiscData>& miscData,
                           const std::shared_ptr<GameLogic::Modules::Generators::GeneratorsModule>& generatorsModule,
                           const std::shared_ptr<GameLogic::Modules::Trade::ITradeModule>& tradeModule,
                           std::shared_ptr<Scenarios::IScenarioExecutor> scenarioExecutor,
                           std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytic)
    : _scenarioExecutor(Platform::NotNull(std::move(scenarioExecutor), "scenarioExecutor")),
      _analytic(Platform::NotNull(std::move(analytic), "analytic")),
      _data(std::make_unique<KingdomData>(miscData, generatorsModule, tradeModule, [this] { OnShop(); })) {}

KingdomModel::~KingdomModel() = default;

void KingdomModel::OnShop() {
    _analytic->FireEvent(std::make_shared<NewLogic::Analytics::Events::MarketingEvents::KingdomMoreTab>());
}

}  // namespace Logic::Models::Game::Kingdom
