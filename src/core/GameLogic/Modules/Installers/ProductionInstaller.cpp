/*
 * Binds the factories for what a world produces: generators, industries and the science objectives
 * tied to generators. Nothing is made here, since each factory resolves its needs when it runs, so
 * the resource, condition, rank and reward modules may be bound before or after this call. The
 * generators and the science module resolve the same GeneratorStorage and generator balance types,
 * while the industries reach their saved status through the wrapper bound first.
 */
#include "GameLogic/Modules/Installers/ProductionInstaller.h"

#include <memory>
#include <vector>

#include "Balance/MiscData.h"
#include "Balance/ProductionData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/Conditions/IConditionModule.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Industries/IndustriesStateWrap.h"
#include "GameLogic/Modules/Industries/IndustryModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "GameLogic/Modules/Science/ScienceCollectionModule.h"
#include "PlayerState/Generators/GeneratorStorage.h"
#include "PlayerState/Industries/IndustriesStatus.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "Utils/Random/IRandomProvider.h"
#include "rx/IDisposable.h"

namespace GameLogic::Modules::Installers {

using Platform::Di::Container;

void ProductionInstaller::InstallBindings(Container& container) {
    // The wrapper stands between the saved IndustriesStatus and its users: IndustryModule below
    // takes IIndustriesStateWrap and is not given the saved state directly.
    container.BindInterfaces<Industries::IndustriesStateWrap, Industries::IIndustriesStateWrap>([](Container& c) {
        return std::make_shared<Industries::IndustriesStateWrap>(c.Resolve<PlayerState::Industries::IndustriesStatus>());
    });

    // Bound under its own type because GachaInstaller and TimeSkipAndSimulationInstaller resolve
    // GeneratorsModule itself. The IUpdatable binding also puts it among the objects that
    // OfflineSimulator collects with ResolveAll.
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

    // Takes the generators' saved storage and balance rather than GeneratorsModule, so this
    // factory does not itself ask for the generators to be made.
    container.BindInterfaces<Science::ScienceCollectionModule, Science::IScienceCollectModule>([](Container& c) {
        return std::make_shared<Science::ScienceCollectionModule>(
            c.Resolve<PlayerState::Generators::GeneratorStorage>(), c.Resolve<std::vector<Balance::GeneratorData>>(),
            c.Resolve<Resource::IResourceModule>(), c.Resolve<Rewards::IRewardApplier>(),
            c.Resolve<std::vector<Balance::GeneratorObjectiveLimitData>>(), c.Resolve<Rank::IRankModule>(),
            c.Resolve<IFeaturesModule>());
    });

    // Needs the IIndustriesStateWrap binding made at the top of this function.
    container.BindInterfaces<Industries::IndustryModule, Industries::IIndustryModule>([](Container& c) {
        return std::make_shared<Industries::IndustryModule>(
            c.Resolve<std::vector<Balance::IndustryData>>(),
            c.Resolve<NewLogic::GameLogic::Modules::Conditions::IConditionModule>(),
            c.Resolve<Industries::IIndustriesStateWrap>(), c.Resolve<Resource::IResourceModule>());
    });

    // The time-warp simulator binds here.
}

}  // namespace GameLogic::Modules::Installers
