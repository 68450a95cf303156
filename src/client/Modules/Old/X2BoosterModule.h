#pragma once

// X2BoosterModule: the previous generation's double-production booster over an old world state.
// Nothing in the live game creates it; it writes only into the old world's booster record.
//   - OnFrameUpdate: X2Fill = hours left x 0.125 (0 without an end time or once it has passed);
//     CanSpeedup = X2Fill <= 0.8. The old frame event that drove it is raised by nothing, so the
//     owner calls it.
//   - AddTime: an end in the past (or none) starts from now; below 8 hours left, 4 hours are added;
//     more than 8 hours left is cut to 8; the end is written back into the world's record.
//   - AddDuration: without a rewarded video, runs the no-ads alert scenario (when one is given).

#include <functional>
#include <memory>
#include <optional>

#include "Logic/Game/WorldState.h"
#include "Modules/Old/IX2Booster.h"
#include "PluginsIntegration/Ads/IAdsProvider.h"
#include "Scenarios/IScenarioExecutor.h"
#include "rx/ReactiveProperty.h"

namespace Modules::Old {

class X2BoosterModule final : public IX2Booster {
public:
    static constexpr int MaxHours = 8;
    using ScenarioMaker = std::function<std::shared_ptr<::Scenarios::IScenario>()>;

    // Reads the saved end time of the world (none without a world or record).
    X2BoosterModule(std::shared_ptr<Logic::Game::WorldState> gameState,
                    std::shared_ptr<PluginsIntegration::Ads::IAdsProvider> adsProvider,
                    std::shared_ptr<::Scenarios::IScenarioExecutor> scenarioExecutor, ScenarioMaker noAdsAlert);

    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<Platform::DateTime>>& EndTime() const override {
        return _endTime;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanSpeedup() const override { return _canSpeedup; }
    const Platform::Rx::IReadOnlyReactiveProperty<float>& X2Fill() const override { return _x2Fill; }

    void OnFrameUpdate();
    void AddDuration() override;
    void AddTime() override;

private:
    std::shared_ptr<Logic::Game::WorldState> _gameState;
    std::shared_ptr<PluginsIntegration::Ads::IAdsProvider> _adsProvider;
    std::shared_ptr<::Scenarios::IScenarioExecutor> _scenarioExecutor;
    ScenarioMaker _noAdsAlert;
    Platform::Rx::ReactiveProperty<std::optional<Platform::DateTime>> _endTime;
    Platform::Rx::ReactiveProperty<float> _x2Fill{0.0f};
    Platform::Rx::ReactiveProperty<bool> _canSpeedup{true};
};

}  // namespace Modules::Old
