#include "GameLogic/Modules/Installers/ProductionInstaller.h"

#include <memory>
#include <vector>

#include "Balance/MiscData.h"
#include "Balance/ProductionData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/Conditions/IConditionModule.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "PlayerState/Generators/GeneratorStorage.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "Utils/Random/IRandomProvider.h"
#include "rx/IDisposable.h"

namespace GameLogic::Modules::Installers {

using Platform::Di::Container;

void ProductionInstaller::InstallBindings(Container& container) {
    // The unlocked-industries wrapper binds here.

    container.Bind<Generators::GeneratorsModule, Platform::Rx::IDisposable, Common::Updater::IUpdatable>(
        [](Container& c) {
            return std::make_shared<Generators::GeneratorsModule>(
                c.Resolve<Resource::IResourceModule>(),
                c.Resolve<NewLogic::GameLogic::Modules::Conditions::IConditionModule>(),
                c.Resolve<PlayerState::Generators::GeneratorStorage>(),
                c.Resolve<std::vector<Balance::GeneratorData>>(),
                c.Resolve<Balance::MiscData>(), c.Resolve<Generators::GeneratorsModule::StatsProcessor>(),
                c.Resolve<Common::ITimeProvider>(), c.Resolve<Utils::Random::IRandomProvider>(),
                c.Resolve<Utils::MessageBus::IMessageBus>());
        });

    // The science objectives, the industries and the time-warp simulator bind here, in this order.
}

}  // namespace GameLogic::Modules::Installers
