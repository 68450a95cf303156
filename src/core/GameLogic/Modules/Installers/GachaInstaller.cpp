/*
 * Tells the container how to build the chest module from balance tables, saved state and other
 * modules. The factory pulls in the rank module, the researchers' queries and the generators, so
 * those must be bound by the time IGachaModule is first resolved, though not yet when
 * InstallBindings runs.
 */
#include "GameLogic/Modules/Installers/GachaInstaller.h"

#include <memory>
#include <vector>

#include "Balance/MiscData.h"
#include "Balance/Store/GachaData.h"
#include "GameLogic/Modules/Gacha/GachaModule.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Researchers/IResearchersQueries.h"
#include "PlayerState/SpecOps/SpecOpsState.h"
#include "Utils/Random/IRandomProvider.h"

namespace GameLogic::Modules::Installers {

using Platform::Di::Container;

void GachaInstaller::InstallBindings(Container& container) {
    using Gacha::GachaModule;
    // GachaModule is not bound under its own type, so users ask for IGachaModule, as
    // RewardTypesInstaller does through LazyResolve.
    container.BindInterfaces<GachaModule, Gacha::IGachaModule>([](Container& c) {
        return std::make_shared<GachaModule>(
            c.Resolve<std::vector<Balance::Store::GachaScriptData>>(),
            c.Resolve<std::vector<Balance::Store::GachaLootTableData>>(), c.Resolve<Balance::MiscData>(),
            c.Resolve<std::vector<Balance::Store::GachaStackSplitData>>(), c.Resolve<GachaModule::TypeProcessor>(),
            c.Resolve<GachaModule::ChestProcessor>(), c.Resolve<Rank::IRankModule>(),
            c.Resolve<Utils::Random::IRandomProvider>(), c.Resolve<Researchers::IResearchersQueries>(),
            c.Resolve<PlayerState::SpecOps::SpecOpsState>(), c.Resolve<Generators::GeneratorsModule>());
    });
}

}  // namespace GameLogic::Modules::Installers
