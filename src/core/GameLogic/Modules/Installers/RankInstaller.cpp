/*
 * Gives a world its rank module and exactly one missions module, chosen by isEvent. Both missions
 * modules are bound under the same interfaces, so the rest of the world resolves IMissionsModule
 * or IResettable without knowing which kind it has. The missions factories resolve IRankModule,
 * and the rank factory resolves IRewardApplier, so asking for the missions brings in the rank and
 * the rewards too.
 */
#include "GameLogic/Modules/Installers/RankInstaller.h"

#include <memory>
#include <vector>

#include "Balance/ProgressionData.h"
#include "GameLogic/Modules/Conditions/IConditionModule.h"
#include "GameLogic/Modules/IResettable.h"
#include "GameLogic/Modules/Missions/EventMissionsModule.h"
#include "GameLogic/Modules/Missions/RankMissionsModule.h"
#include "GameLogic/Modules/Rank/RankModule.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "PlayerState/Missions/MissionsStorage.h"
#include "PlayerState/WorldState.h"
#include "rx/IDisposable.h"

namespace GameLogic::Modules::Installers {

using Platform::Di::Container;

void RankInstaller::Install(Container& container, bool isEvent) {
    container.Bind<Rank::RankModule, Rank::IRankModule>([](Container& c) {
        return std::make_shared<Rank::RankModule>(c.Resolve<PlayerState::WorldState>(),
                                                  c.Resolve<Rewards::IRewardApplier>(),
                                                  c.Resolve<std::vector<Balance::RankData>>(),
                                                  c.Resolve<Rank::RankModule::GachaTypeProcessor>());
    });
    namespace Conditions = NewLogic::GameLogic::Modules::Conditions;
    // The choice is made while binding, not inside a factory, so the other missions type is never
    // bound in this world and cannot be resolved from it by its own type.
    if (!isEvent) {
        container.Bind<Missions::RankMissionsModule, Missions::IMissionsModule, IResettable, Platform::Rx::IDisposable>(
            [](Container& c) {
                return std::make_shared<Missions::RankMissionsModule>(
                    c.Resolve<Conditions::IConditionModule>(), c.Resolve<std::vector<Balance::MissionData>>(),
                    c.Resolve<PlayerState::Missions::MissionsStorage>(), c.Resolve<Rank::IRankModule>(),
                    c.Resolve<Rewards::IRewardApplier>());
            });
    } else {
        // Unlike the rank missions, the event missions also take the RankData table: they add up
        // its mission counts to know how many collected missions belong to ranks already reached.
        container.Bind<Missions::EventMissionsModule, Missions::IMissionsModule, IResettable, Platform::Rx::IDisposable>(
            [](Container& c) {
                return std::make_shared<Missions::EventMissionsModule>(
                    c.Resolve<Conditions::IConditionModule>(), c.Resolve<std::vector<Balance::MissionData>>(),
                    c.Resolve<PlayerState::Missions::MissionsStorage>(), c.Resolve<Rank::IRankModule>(),
                    c.Resolve<Rewards::IRewardApplier>(), c.Resolve<std::vector<Balance::RankData>>());
            });
    }
}

}  // namespace GameLogic::Modules::Installers
