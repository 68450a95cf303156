/*
 * Registers how the base modules are made rather than making them. Apart from the random source,
 * which is created on the spot, each binding is a factory that runs when its type is first needed,
 * and it may therefore ask for types that are bound later. The data records that the factories
 * resolve are the ones DataInstaller binds.
 */
#include "GameLogic/Modules/Installers/BaseModulesInstaller.h"

#include <memory>

#include "Balance/GameBalance.h"
#include "Balance/ProductionData.h"
#include "GameLogic/Common/TimeProvider.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/Boost/BoostModule.h"
#include "GameLogic/Modules/Conditions/ConditionModule.h"
#include "GameLogic/Modules/FeaturesModule.h"
#include "GameLogic/Modules/Industries/IIndustriesStateWrap.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "GameLogic/Modules/Installers/LazyResolve.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Resource/ResourceModule.h"
#include "GameLogic/Modules/Rewards/RewardsApplier.h"
#include "GameLogic/Modules/Trade/ITradeModule.h"
#include "PlayerState/Boost.h"
#include "PlayerState/CommonState.h"
#include "PlayerState/Resource/ResourceStorage.h"
#include "PlayerState/State.h"
#include "PlayerState/WorldTimeState.h"
#include "Utils/MessageBus/MessageBus.h"
#include "Utils/Random/EngineRandom.h"
#include "time/IClock.h"

namespace GameLogic::Modules::Installers {

using Platform::Di::Container;

void BaseModulesInstaller::InstallBindings(Container& container) {
    // Bound under the interface alone, so modules that ask for randomness receive IRandomProvider
    // and do not depend on the engine's source.
    container.BindInstance<Utils::Random::IRandomProvider>(std::make_shared<Utils::Random::EngineRandom>());

    // Listing IDisposable puts the bus among the releasable objects of the world, next to the
    // boost and the condition module.
    container.Bind<Utils::MessageBus::MessageBus, Utils::MessageBus::IMessageBus, Platform::Rx::IDisposable>(
        [](Container&) { return std::make_shared<Utils::MessageBus::MessageBus>(); });

    container.Bind<Common::TimeProvider, Common::ITimeProvider>([](Container& c) {
        return std::make_shared<Common::TimeProvider>(c.Resolve<PlayerState::WorldTimeState>(),
                                                      c.Resolve<Platform::IClock>());
    });

    // The statistics processor and the industries are bound later; the boost is made by the
    // releasable sweep at the end of the world's construction, when both are there.
    container.Bind<Boost::BoostModule, Boost::IBoostModule, Platform::Rx::IDisposable, Common::Updater::IUpdatable>(
        [](Container& c) {
            // Making the boost asks for IIndustryModule, and IndustryModule in turn takes the
            // condition and resource modules. This factory therefore leads to bindings made
            // further down in this method, and running it during installation would be too early.
            return std::make_shared<Boost::BoostModule>(c.Resolve<Boost::BoostModule::ProductionStatsProcessor>(),
                                                        c.Resolve<Industries::IIndustryModule>(),
                                                        c.Resolve<Balance::BoostData>(), c.Resolve<PlayerState::Boost>(),
                                                        c.Resolve<Common::ITimeProvider>());
        });

    container.BindInterfaces<Resource::ResourceModule, Resource::IResourceModule, Resource::IInternalResourceModule>(
        [](Container& c) {
            // Two storage records go in, the common one and ResourceStorage. Both are the objects
            // of the save itself and not copies, so what the module writes to them is saved with
            // the state.
            return std::make_shared<Resource::ResourceModule>(c.Resolve<PlayerState::Resource::CommonResourceStorage>(),
                                                              c.Resolve<PlayerState::Resource::ResourceStorage>(),
                                                              c.Resolve<std::vector<Balance::ResourceData>>());
        });

    container.Bind<Rewards::RewardsApplier, Rewards::IRewardApplier>(
        [](Container&) { return std::make_shared<Rewards::RewardsApplier>(); });

    namespace Conditions = NewLogic::GameLogic::Modules::Conditions;
    container.Bind<Conditions::ConditionModule, Conditions::IConditionModule, Platform::Rx::IDisposable>(
        [](Container& c) {
            // The last four arguments are deferred lookups, so making the condition module does
            // not make the industries' state, ranks, trades or researchers. Resolving them
            // directly would demand those modules while this one is still being built, which turns
            // into a cycle as soon as one of them needs conditions itself. The researchers use the
            // Try form because a world may have none.
            return std::make_shared<Conditions::ConditionModule>(
                c.Resolve<Resource::IResourceModule>(), c.Resolve<Utils::MessageBus::IMessageBus>(),
                c.Resolve<Balance::GameBalance>(), c.Resolve<PlayerState::State>(),
                LazyResolve<Industries::IIndustriesStateWrap>(c), LazyResolve<Rank::IRankModule>(c),
                LazyResolve<Trade::ITradeModule>(c), LazyTryResolve<Researchers::IResearchersModule>(c));
        });

    // Built over CommonState and not over the running world's record, which is what lets every
    // world share the unlocked features.
    container.Bind<FeaturesModule, IFeaturesModule>(
        [](Container& c) { return std::make_shared<FeaturesModule>(c.Resolve<PlayerState::CommonState>()); });
}

}  // namespace GameLogic::Modules::Installers
