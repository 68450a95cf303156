/*
 * Binds two factories over the same researcher balance: light queries that need only the rank, and
 * the full module with its saved storage, resources and statistics processors. Keeping them apart
 * lets the chest module and the rarity reward ask for IResearchersQueries without asking for the
 * researchers module.
 */
#include "GameLogic/Modules/Installers/ResearchersInstaller.h"

#include <memory>
#include <vector>

#include "Balance/MiscData.h"
#include "Balance/ResearcherData.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Researchers/ResearcherQueries.h"
#include "GameLogic/Modules/Researchers/ResearchersModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "PlayerState/Researchers/ResearcherStorage.h"

namespace GameLogic::Modules::Installers {

using Platform::Di::Container;

void ResearchersInstaller::InstallBindings(Container& container) {
    using Researchers::ResearchersModule;
    container.BindInterfaces<Researchers::ResearcherQueries, Researchers::IResearchersQueries>([](Container& c) {
        return std::make_shared<Researchers::ResearcherQueries>(c.Resolve<Rank::IRankModule>(),
                                                                c.Resolve<std::vector<Balance::ResearcherData>>());
    });
    // The module also resolves three processors, for production, gacha and trade, so those must be
    // bound before it is first made. The queries above need none of them.
    container.Bind<ResearchersModule, Researchers::IResearchersModule>([](Container& c) {
        return std::make_shared<ResearchersModule>(
            c.Resolve<std::vector<Balance::ResearcherData>>(), c.Resolve<std::vector<Balance::ResearcherRankData>>(),
            c.Resolve<PlayerState::Researchers::ResearcherStorage>(), c.Resolve<Resource::IResourceModule>(),
            c.Resolve<Rank::IRankModule>(), c.Resolve<Balance::MiscData>(),
            c.Resolve<ResearchersModule::ProductionProcessor>(), c.Resolve<ResearchersModule::GachaProcessor>(),
            c.Resolve<ResearchersModule::TradeProcessor>());
    });
}

}  // namespace GameLogic::Modules::Installers
