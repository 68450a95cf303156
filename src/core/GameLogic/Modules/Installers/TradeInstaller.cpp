/*
 * Binds one factory that builds the trade module from balance, resources, saved trades and two
 * statistics processors, all resolved when ITradeModule is first asked for.
 */
#include "GameLogic/Modules/Installers/TradeInstaller.h"

#include <memory>
#include <vector>

#include "Balance/MiscData.h"
#include "Balance/ProductionData.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Trade/TradeModule.h"
#include "PlayerState/Trades/TradesStorage.h"

namespace GameLogic::Modules::Installers {

using Platform::Di::Container;

void TradeInstaller::InstallBindings(Container& container) {
    container.BindInterfaces<Trade::TradeModule, Trade::ITradeModule>([](Container& c) {
        const auto misc = c.Resolve<Balance::MiscData>();
        // This has to come before *misc below, since dereferencing a null pointer is undefined. It
        // runs when the module is made, not when it is bound.
        Balance::RequireMiscBalance(misc.get());
        return std::make_shared<Trade::TradeModule>(
            *misc, c.Resolve<std::vector<Balance::TradesData>>(), c.Resolve<Resource::IResourceModule>(),
            c.Resolve<PlayerState::Trades::TradesStorage>(), c.Resolve<Trade::TradeModule::ProductionProcessor>(),
            c.Resolve<Trade::TradeModule::TradeProcessor>());
    });
}

}  // namespace GameLogic::Modules::Installers
