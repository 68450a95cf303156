/*
 * Makes the battle pass during installation, where the base and caravan modules wait for a later
 * resolve. The parts bound afterwards come from the accessors of BattlePassModule, so the
 * container and the module share the same objects. Everything the module's constructor takes must
 * therefore be bound before this installer runs, including the ranks, the conditions and the save
 * records.
 */
#include "GameLogic/Modules/Installers/BattlePassInstaller.h"

#include <memory>
#include <vector>

#include "Balance/BattlePassData.h"
#include "Balance/MiscData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/BattlePass/BattlePassModule.h"
#include "GameLogic/Modules/Conditions/IConditionModule.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "PlayerState/SpecOps/SpecOpsState.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "Utils/Random/IRandomProvider.h"
#include "rx/IDisposable.h"

namespace GameLogic::Modules::Installers {

using Platform::Di::Container;

void BattlePassInstaller::InstallBindings(Container& container) {
    using namespace BattlePass;
    // The config record acts as the switch for the whole feature. DataInstaller binds a table
    // missing from the balance as an empty pointer, and that ends the installation here, before
    // any factory is registered.
    if (!container.TryResolve<Balance::BattlepassConfigData>()) return;
    container.Bind<BattlePassModule, IBattlePassModule, Platform::Rx::IDisposable>([](Container& c) {
        // Each argument is found by its type alone, which works because DataInstaller gives every
        // table and state record a type of its own.
        return std::make_shared<BattlePassModule>(
            c.Resolve<std::vector<Balance::Store::SpecOpsDailyGifts>>(), c.Resolve<Balance::Store::DailyGiftsConfig>(),
            c.Resolve<Balance::MiscData>(), c.Resolve<std::vector<Balance::SpecOpsTrackSegmentData>>(),
            c.Resolve<std::vector<Balance::SpecOpsRewardTierData>>(), c.Resolve<Balance::BattlepassConfigData>(),
            c.Resolve<std::vector<Balance::SpecOpsData>>(), c.Resolve<std::vector<Balance::SpecOpsRewardSizeData>>(),
            c.Resolve<Balance::SpecOpsSystemData>(), c.Resolve<Balance::SpecOpsRewardTrackConfigData>(),
            c.Resolve<PlayerState::SpecOps::SpecOpsState>(), c.Resolve<Common::ITimeProvider>(),
            c.Resolve<Rank::IRankModule>(), c.Resolve<Utils::Random::IRandomProvider>(),
            c.Resolve<NewLogic::GameLogic::Modules::Conditions::IConditionModule>(),
            c.Resolve<Resource::IResourceModule>(), c.Resolve<Rewards::IRewardApplier>(), c.Resolve<IFeaturesModule>(),
            c.Resolve<Utils::MessageBus::IMessageBus>());
    });
    // Resolving runs the factory above at once. The accessors below need the finished module, so
    // this has to come before the instance bindings.
    const std::shared_ptr<BattlePassModule> module = container.Resolve<BattlePassModule>();
    // The parts are the module's to release; bound as releasable they are only listed by the world.
    // Their binding order is their per-frame order: status, missions, daily gifts.
    using Platform::Rx::IDisposable;
    using Common::Updater::IUpdatable;
    container.BindInstance<BattlePassStatus, IBattlePassStatus, IDisposable, IUpdatable>(module->StatusModule());
    container.BindInstance<BattlePassMissionsModule, IBattlePassMissionsModule, IDisposable, IUpdatable>(
        module->MissionsModule());
    container.BindInstance<BattlePassDailyGifts, IBattlePassDailyGifts, IDisposable, IUpdatable>(
        module->DailyGiftsModule());
    // Releasable but without IUpdatable, so the reward track gets no call per frame.
    container.BindInstance<BattlePassRewardsModule, IBattlePassRewardsModule, IDisposable>(module->RewardsModule());
    // The provider and the calculator are bound as neither releasable nor updatable; the container
    // only hands them out on request.
    container.BindInstance<SpecOpsTierProvider, ISpecOpsTierProvider>(module->TierProvider());
    container.BindInstance<SpecOpsReplaceCalculator, ISpecOpsReplaceCalculator>(module->ReplaceCalculator());
}

}  // namespace GameLogic::Modules::Installers
