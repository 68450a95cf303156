/*
 * Connects a world to the passing of time while it is not being played. OfflineSimulator is only
 * described here and gathers its parts later, but the time-skip module and its reward applier are
 * made during the call. TimeWrapSimulator, the time-skip balance, CommonState, IMessageBus and
 * RewardsApplier must therefore be bound before Install runs.
 */
#include "GameLogic/Modules/Installers/TimeSkipAndSimulationInstaller.h"

#include <vector>

#include "Balance/ProductionData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/Boost/BoostModule.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/OfflineSimulator.h"
#include "GameLogic/Modules/Rewards/ExperimentRewardApplier.h"
#include "GameLogic/Modules/Rewards/RewardsApplier.h"
#include "GameLogic/Modules/TimeSkipModule.h"
#include "GameLogic/Modules/TimeWrapSimulator.h"
#include "PlayerState/CommonState.h"
#include "PlayerState/WorldTimeState.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "rx/IDisposable.h"
#include "time/IClock.h"

namespace GameLogic::Modules::Installers {

using Platform::Di::Container;

void TimeSkipAndSimulationInstaller::Install(Container& container, const std::shared_ptr<PlayerState::WorldState>& worldState) {
    // ResolveAll collects the IUpdatable objects when this factory runs, so modules that should
    // take part in the catch-up must be bound before the simulator is first resolved.
    container.Bind<OfflineSimulator>([](Container& c) {
        return std::make_shared<OfflineSimulator>(
            c.Resolve<Common::ITimeProvider>(), c.Resolve<Boost::BoostModule>(), c.Resolve<PlayerState::WorldTimeState>(),
            c.ResolveAll<Common::Updater::IUpdatable>(), c.Resolve<TimeWrapSimulator>(),
            c.Resolve<Generators::GeneratorsModule>(), c.Resolve<Platform::IClock>());
    });

    // The world state comes from the caller, not from the container; the captured shared pointer
    // keeps that record alive as long as the factory is held.
    container.Bind<TimeSkipModule, ITimeSkipModule, Platform::Rx::IDisposable>([worldState](Container& c) {
        auto module = std::make_shared<TimeSkipModule>(worldState);
        // The module is set up in two steps, so Inject must run before the module is returned to a
        // user.
        module->Inject(c.Resolve<std::vector<Balance::TimeSkipData>>(), c.Resolve<PlayerState::CommonState>(),
                       c.Resolve<TimeWrapSimulator>(), c.Resolve<Utils::MessageBus::IMessageBus>());
        return module;
    });
    // Made now, as the reward applier below needs it.
    auto timeSkips = container.Resolve<ITimeSkipModule>();

    container.Resolve<Rewards::RewardsApplier>()->RegisterApplier(
        std::make_shared<Rewards::ExperimentRewardApplier>(timeSkips, container.Resolve<Utils::MessageBus::IMessageBus>()));
}

}  // namespace GameLogic::Modules::Installers
