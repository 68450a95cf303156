/*
 * Keeps a booster's end time and derives from it a bar fill and a flag for extending. The
 * constructor loads the end from the world's record, AddTime moves it and writes it back, and
 * OnFrameUpdate recomputes the other two from the clock. Fill and flag therefore follow an added
 * time only at the next frame update.
 */
#include "Modules/Old/X2BoosterModule.h"

#include <algorithm>

#include "Logic/Game/StateRecords.h"
#include "time/LocalTimeZone.h"
#include "time/TimeSpan.h"

namespace Modules::Old {

using Platform::DateTime;
using Platform::TimeSpan;

namespace {
DateTime Now() { return Platform::LocalTimeZone::Current().Now(); }
}  // namespace

X2BoosterModule::X2BoosterModule(std::shared_ptr<Logic::Game::WorldState> gameState,
                                 std::shared_ptr<PluginsIntegration::Ads::IAdsProvider> adsProvider,
                                 std::shared_ptr<::Scenarios::IScenarioExecutor> scenarioExecutor, ScenarioMaker noAdsAlert)
    : _gameState(std::move(gameState)),
      _adsProvider(std::move(adsProvider)),
      _scenarioExecutor(std::move(scenarioExecutor)),
      _noAdsAlert(std::move(noAdsAlert)) {
    if (_gameState && _gameState->X2Booster) _endTime.Set(_gameState->X2Booster->EndTime);
}

void X2BoosterModule::OnFrameUpdate() {
    const auto& end = _endTime.Value();
    // A passed end leaves an empty bar, not a negative one.
    const double hoursLeft = end ? std::max(0.0, (*end - Now()).TotalHours()) : 0.0;
    // The factor is one eighth, so 8 hours fill the bar: 6 hours give 0.75 and can be extended, 7
    // hours give 0.875 and cannot.
    _x2Fill.Set(static_cast<float>(hoursLeft * 0.125));
    _canSpeedup.Set(_x2Fill.Value() <= 0.8f);
}

void X2BoosterModule::AddDuration() {
    if (_adsProvider && _adsProvider->HaveRewardedVideo()) return;
    if (_scenarioExecutor && _noAdsAlert) {
        if (auto scenario = _noAdsAlert()) _scenarioExecutor->ExecuteScenario(std::move(scenario));
    }
}

void X2BoosterModule::AddTime() {
    const DateTime now = Now();
    DateTime end = _endTime.Value().value_or(now);
    if (end < now) end = now;
    const TimeSpan most = TimeSpan::FromHours(MaxHours);
    // With 2 hours left the end moves to 6; with 5 left it moves to 9 and the next line cuts it to
    // 8.
    if (end - now < most) end += TimeSpan::FromHours(4);
    if (end - now > most) end = now + most;
    _endTime.Set(end);
    if (!_gameState) return;
    // A world without a booster record gets one here, so the new end has somewhere to be kept.
    if (!_gameState->X2Booster) _gameState->X2Booster = std::make_shared<Logic::Game::X2BoosterState>();
    _gameState->X2Booster->EndTime = end;
}

}  // namespace Modules::Old
