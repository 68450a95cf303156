/*
 * Decides from the events configuration whether a world gets event modules, and tells the
 * container how to make them. The factories run when an object is asked for, so InstallBindings
 * itself needs only EventsConfig to be bound. The leaderboard factory resolves
 * IEventScheduleModule, which ties it to the schedule bound just before it. InstallRankUpper does
 * not look at the configuration, but it makes its object during the call, so the rank and missions
 * modules must be bound beforehand.
 */
#include "GameLogic/Modules/Installers/EventsInstaller.h"

#include <memory>

#include "Balance/Events/EventsConfig.h"
#include "Balance/MiscData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/Events/EventRankUpper.h"
#include "GameLogic/Modules/Events/EventScheduleModule.h"
#include "GameLogic/Modules/Events/EventsLeaderboardModule.h"
#include "GameLogic/Modules/Missions/IMissionsModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "PlayerState/EventsState.h"
#include "PlayerState/State.h"
#include "rx/IDisposable.h"

namespace GameLogic::Modules::Installers {

using Platform::Di::Container;

void EventsInstaller::InstallBindings(Container& container, bool isEvent) {
    const auto config = container.Resolve<Balance::Events::EventsConfig>();
    // A null configuration, a null schedule and an empty schedule all end here with nothing bound,
    // so code for such a world must not count on IEventScheduleModule or IEventLeaderboardsModule
    // being there.
    if (!config || !config->EventsSchedule || config->EventsSchedule->empty()) return;
    using Events::EventScheduleModule;
    using Events::EventsLeaderboardModule;
    // isEvent is captured by value because the factory can run after this function has returned.
    container.Bind<EventScheduleModule, Events::IEventScheduleModule, Platform::Rx::IDisposable,
                   Common::Updater::IUpdatable>([isEvent](Container& c) {
        return std::make_shared<EventScheduleModule>(c.Resolve<Balance::Events::EventsConfig>(),
                                                     c.Resolve<PlayerState::State>(),
                                                     c.Resolve<PlayerState::EventsState>(),
                                                     c.Resolve<Common::ITimeProvider>(), isEvent);
    });
    container.Bind<EventsLeaderboardModule, Events::IEventLeaderboardsModule, Platform::Rx::IDisposable,
                   Common::Updater::IUpdatable>([](Container& c) {
        return std::make_shared<EventsLeaderboardModule>(
            c.Resolve<PlayerState::State>(), c.Resolve<Balance::Events::EventsConfig>(), c.Resolve<Balance::MiscData>(),
            c.Resolve<Events::IEventScheduleModule>(), c.Resolve<Resource::IResourceModule>(),
            c.Resolve<Rewards::IRewardApplier>());
    });
}

// The Resolve at the end runs the factory at once. Its result is dropped because the container
// owns the object.
void EventsInstaller::InstallRankUpper(Container& container) {
    container.Bind<Events::EventRankUpper>([](Container& c) {
        return std::make_shared<Events::EventRankUpper>(c.Resolve<Rank::IRankModule>(),
                                                        c.Resolve<Missions::IMissionsModule>());
    });
    (void)container.Resolve<Events::EventRankUpper>();
}

}  // namespace GameLogic::Modules::Installers
