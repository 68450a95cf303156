#include "GameLogic/Modules/Installers/RankInstaller.h"

#include <memory>
#include <vector>

#include "Balance/ProgressionData.h"
#include "GameLogic/Modules/Rank/RankModule.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "PlayerState/WorldState.h"

namespace GameLogic::Modules::Installers {

using Platform::Di::Container;

void RankInstaller::Install(Container& container, bool /*isEvent*/) {
    container.Bind<Rank::RankModule, Rank::IRankModule>([](Container& c) {
        return std::make_shared<Rank::RankModule>(c.Resolve<PlayerState::WorldState>(),
                                                  c.Resolve<Rewards::IRewardApplier>(),
                                                  c.Resolve<std::vector<Balance::RankData>>(),
                                                  c.Resolve<Rank::RankModule::GachaTypeProcessor>());
    });
    // The rank missions (main world) or the event missions (event world) bind here.
}

}  // namespace GameLogic::Modules::Installers
