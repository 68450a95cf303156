/*
 * Registers the air drops as a chain of three factories: the converter goes into the reward
 * calculator, and the calculator into the caravan module. Only the config table is read during
 * installation, so the balance must be bound before, while the industries, generators and ranks
 * may still follow.
 */
#include "GameLogic/Modules/Installers/CaravanInstaller.h"

#include <memory>
#include <vector>

#include "Balance/AirDrop/CaravanData.h"
#include "Balance/MiscData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Modules/Caravan/CaravanItemConverter.h"
#include "GameLogic/Modules/Caravan/CaravanModule.h"
#include "GameLogic/Modules/Caravan/CaravanRewardCalculator.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "Utils/Random/IRandomProvider.h"
#include "Utils/TableOrEmpty.h"

namespace GameLogic::Modules::Installers {

using Platform::Di::Container;

void CaravanInstaller::InstallBindings(Container& container) {
    const auto config = container.Resolve<std::vector<Balance::AirDrop::CaravanConfigData>>();
    // A missing table and a table without rows both end here. The caravan module's factory relies
    // on this test, since it dereferences the config without checking it again.
    if (!config || config->empty()) return;
    using namespace Caravan;
    container.Bind<CaravanItemConverter, ICaravanConverter>([](Container& c) {
        return std::make_shared<CaravanItemConverter>(c.Resolve<Industries::IIndustryModule>(),
                                                      c.Resolve<Balance::MiscData>());
    });
    container.Bind<CaravanRewardCalculator, ICaravanRewardCalculator>([](Container& c) {
        // The converter is requested by its interface but the generators by their concrete type,
        // so GeneratorsModule has to be bound under its own type too. The modifiers are optional:
        // without that table the calculator works with an empty one.
        return std::make_shared<CaravanRewardCalculator>(
            c.Resolve<ICaravanConverter>(), c.Resolve<Balance::MiscData>(), c.Resolve<Generators::GeneratorsModule>(),
            c.Resolve<Rank::IRankModule>(),
            Utils::TableOrEmpty(c.Resolve<std::vector<Balance::AirDrop::CaravansModifier>>()));
    });
    container.Bind<CaravanModule, ICaravanModule, Platform::Rx::IDisposable, Common::Updater::IUpdatable>(
        [](Container& c) {
            return std::make_shared<CaravanModule>(
                c.Resolve<ICaravanRewardCalculator>(),
                Utils::TableOrEmpty(c.Resolve<std::vector<Balance::AirDrop::CaravanData>>()),
                *c.Resolve<std::vector<Balance::AirDrop::CaravanConfigData>>(), c.Resolve<Rewards::IRewardApplier>(),
                c.Resolve<Common::ITimeProvider>(), c.Resolve<Utils::MessageBus::IMessageBus>(),
                c.Resolve<IFeaturesModule>(), c.Resolve<Utils::Random::IRandomProvider>());
        });
}

}  // namespace GameLogic::Modules::Installers
