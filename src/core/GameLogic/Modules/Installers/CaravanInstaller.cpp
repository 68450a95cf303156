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

namespace GameLogic::Modules::Installers {

using Platform::Di::Container;

namespace {
template <typename T>
std::vector<T> TableOrEmpty(Container& c) {
    const auto table = c.Resolve<std::vector<T>>();
    return table ? *table : std::vector<T>{};
}
}  // namespace

void CaravanInstaller::InstallBindings(Container& container) {
    const auto config = container.Resolve<std::vector<Balance::AirDrop::CaravanConfigData>>();
    if (!config || config->empty()) return;
    using namespace Caravan;
    container.Bind<CaravanItemConverter, ICaravanConverter>([](Container& c) {
        return std::make_shared<CaravanItemConverter>(c.Resolve<Industries::IIndustryModule>(),
                                                      c.Resolve<Balance::MiscData>());
    });
    container.Bind<CaravanRewardCalculator, ICaravanRewardCalculator>([](Container& c) {
        return std::make_shared<CaravanRewardCalculator>(
            c.Resolve<ICaravanConverter>(), c.Resolve<Balance::MiscData>(), c.Resolve<Generators::GeneratorsModule>(),
            c.Resolve<Rank::IRankModule>(), TableOrEmpty<Balance::AirDrop::CaravansModifier>(c));
    });
    container.Bind<CaravanModule, ICaravanModule, Platform::Rx::IDisposable, Common::Updater::IUpdatable>(
        [](Container& c) {
            return std::make_shared<CaravanModule>(
                c.Resolve<ICaravanRewardCalculator>(), TableOrEmpty<Balance::AirDrop::CaravanData>(c),
                *c.Resolve<std::vector<Balance::AirDrop::CaravanConfigData>>(), c.Resolve<Rewards::IRewardApplier>(),
                c.Resolve<Common::ITimeProvider>(), c.Resolve<Utils::MessageBus::IMessageBus>(),
                c.Resolve<IFeaturesModule>(), c.Resolve<Utils::Random::IRandomProvider>());
        });
}

}  // namespace GameLogic::Modules::Installers
