/*
 * Assembles a world in its own sub-container, runs it and takes it apart. The constructor mostly
 * binds factories; objects that must exist early are resolved on the spot, and a final sweep
 * resolves the rest of the releasable ones. Start then measures the absence, simulates it and only
 * afterwards hooks the world to the frame updates, where Tick keeps the clock and the play time.
 * Dispose undoes this from the outside in, hooks first and container last, and its flag also bars
 * a later Start.
 */
#include "GameLogic/Modules/GameModules.h"

#include <exception>

#include "Analytics/Events/GameEvents/ProgressEvents.h"
#include "Balance/MiscData.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/Installers/BaseModulesInstaller.h"
#include "GameLogic/Modules/Installers/BattlePassInstaller.h"
#include "GameLogic/Modules/Installers/CaravanInstaller.h"
#include "GameLogic/Modules/Installers/DataInstaller.h"
#include "GameLogic/Modules/Installers/EventsInstaller.h"
#include "GameLogic/Modules/Installers/GachaInstaller.h"
#include "GameLogic/Modules/Installers/ProductionInstaller.h"
#include "GameLogic/Modules/Installers/RankInstaller.h"
#include "GameLogic/Modules/Installers/ResearchersInstaller.h"
#include "GameLogic/Modules/Installers/RewardTypesInstaller.h"
#include "GameLogic/Modules/Installers/StatsInstaller.h"
#include "GameLogic/Modules/Installers/StoreInstaller.h"
#include "GameLogic/Modules/Installers/TimeSkipAndSimulationInstaller.h"
#include "GameLogic/Modules/Installers/TradeInstaller.h"
#include "GameLogic/Modules/OfflineSimulator.h"
#include "GameLogic/Modules/Rank/RankResetter.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Trade/TradeUnlocker.h"
#include "GameLogic/Modules/Tutorial/TutorialModule.h"
#include "Utils/Logger/Log.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "text/Format.h"

namespace GameLogic::Modules {

using DiContainer = Platform::Di::Container;
using TypedEntities::TimeStamp;

namespace {
using Platform::NotNull;

// Releases what the world container made when the constructor leaves by an exception (a bad balance
// or save), newest first as in Dispose: the modules made until then hold each other and would
// otherwise outlive the world that failed.
class DisposeOnFailure final {
public:
    // Remembers how many exceptions are already in flight, so a world built while another error
    // unwinds is not mistaken for a failed one. With one in flight at the start, one at the end
    // means success and two mean that the constructor threw.
    explicit DisposeOnFailure(DiContainer& container) : _container(container), _exceptions(std::uncaught_exceptions()) {}
    DisposeOnFailure(const DisposeOnFailure&) = delete;
    DisposeOnFailure& operator=(const DisposeOnFailure&) = delete;
    ~DisposeOnFailure() {
        if (std::uncaught_exceptions() <= _exceptions) return;
        // This runs during unwinding, where an exception leaving the destructor would end the
        // program, so a failing release is logged instead.
        try {
            _container.Dispose();
        } catch (const std::exception& error) {
            Logic::Platform::Logger::Log::Error(error);  // the construction's own error goes on
        }
    }

private:
    DiContainer& _container;
    int _exceptions;
};
}  // namespace

GameModules::GameModules(std::shared_ptr<DiContainer> parent, std::shared_ptr<Balance::GameBalance> gameBalance,
                         std::shared_ptr<PlayerState::State> state,
                         std::shared_ptr<Balance::Events::EventsConfig> eventsConfig,
                         std::shared_ptr<PlayerState::WorldState> currentWorldState, Common::Updater::IUpdater& updater)
    : _updater(&updater), _worldState(NotNull(std::move(currentWorldState), "currentWorldState")) {
    // The arguments are checked before the container is opened, so a bad call leaves nothing to
    // release. The state is tested before its Common, and Common before its Stats, since each
    // check dereferences the one before.
    NotNull(parent, "parent");
    NotNull(gameBalance, "gameBalance");
    NotNull(state, "state");
    NotNull(eventsConfig, "eventsConfig");
    NotNull(state->Common, "state.Common");
    _statState = NotNull(state->Common->Stats, "state.Common.Stats");
    _anal = parent->Resolve<NewLogic::Analytics::AnalyticsService>();
    _isMainWorld = _worldState == state->MainWorld;
    _container = parent->CreateSubContainer();
    // C++ does not run ~GameModules when the constructor throws, so this guard takes the place of
    // Dispose. It has to follow the creation of the container, to which it holds a reference, and
    // come before the first binding. As a local it is destroyed before the members, while
    // _container is still alive.
    const DisposeOnFailure disposeOnFailure(*_container);
    auto& c = *_container;

    c.BindInstance<Balance::Events::EventsConfig>(eventsConfig);
    Installers::DataInstaller::InstallBalance(c, gameBalance);
    Installers::DataInstaller::InstallState(c, state, _worldState);
    Installers::BaseModulesInstaller::InstallBindings(c);
    Installers::StatsInstaller::InstallBindings(c);
    // Each later module binds at its place in this list, one line each:
    Installers::RankInstaller::Install(c, !_isMainWorld);
    Installers::ProductionInstaller::InstallBindings(c);
    Installers::ResearchersInstaller::InstallBindings(c);
    Installers::GachaInstaller::InstallBindings(c);
    Installers::TradeInstaller::InstallBindings(c);
    if (_isMainWorld) Installers::BattlePassInstaller::InstallBindings(c);
    Installers::CaravanInstaller::InstallBindings(c);
    Installers::StoreInstaller::InstallBindings(c);
    Installers::RewardTypesInstaller::InstallBindings(c);
    Installers::TimeSkipAndSimulationInstaller::Install(c, _worldState);
    if (_isMainWorld) {
        // Made now, so that it reacts to every rank change from here on; bound under its own type
        // only, and released by the container at teardown before the modules it uses.
        c.Bind<Rank::RankResetter>([](DiContainer& c) {
            // The missions module is made (and follows the rank) before the reset subscribes, so a
            // rank's new missions are active when the reset runs.
            return std::make_shared<Rank::RankResetter>(
                c.Resolve<Rank::IRankModule>(), c.Resolve<Science::IScienceCollectModule>(),
                c.Resolve<Resource::IResourceModule>(), c.Resolve<Generators::GeneratorsModule>(),
                c.Resolve<Trade::ITradeModule>(), c.Resolve<Missions::IMissionsModule>(),
                c.Resolve<std::vector<Balance::ResourceData>>());
        });
        (void)c.Resolve<Rank::RankResetter>();
    } else {
        Installers::EventsInstaller::InstallRankUpper(c);
    }
    // Bound and made in both worlds, unlike RankResetter. Its factory resolves the trade, industry
    // and generator modules, so it must stay below the installers that bind them.
    c.Bind<Trade::TradeUnlocker>([](DiContainer& c) {
        return std::make_shared<Trade::TradeUnlocker>(c.Resolve<Trade::TradeUnlocker::TradeProcessor>(),
                                                      c.Resolve<Industries::IIndustryModule>(),
                                                      c.Resolve<Generators::GeneratorsModule>());
    });
    (void)c.Resolve<Trade::TradeUnlocker>();
    Installers::EventsInstaller::InstallBindings(c, !_isMainWorld);  // the event schedule, then its leaderboard
    // Has to stay above the sweep that ends the constructor: a releasable module bound after it
    // would not be created by it.
    c.Bind<Tutorial::TutorialModule, Tutorial::ITutorialModule>(
        [](DiContainer& c) { return std::make_shared<Tutorial::TutorialModule>(c.Resolve<PlayerState::CommonState>()); });

    // Creates every module that holds subscriptions, in binding order.
    _disposableList = c.ResolveAll<Platform::Rx::IDisposable>();
}

// After an explicit Dispose the call here returns at once. Errors are logged because a destructor
// may not let them out.
GameModules::~GameModules() {
    try {
        Dispose();
    } catch (const std::exception& error) {
        Logic::Platform::Logger::Log::Error(error);
    }
}

void GameModules::Start() {
    if (_disposed) throw Platform::InvalidOperationError("The world has been disposed");
    if (_started) throw Platform::InvalidOperationError("The world has already started");
    // Set before the work begins, so a Start that fails halfway cannot be repeated and simulate
    // the same absence twice.
    _started = true;

    _timeProvider = _container->Resolve<Common::TimeProvider>();
    // Read once, so the simulation, the log and OfflineTime all use the same length.
    const TimeStamp elapsed = _timeProvider->ElapsedTime();
    Logic::Platform::Logger::Log::Debug<GameModules>(Platform::Text::Format("Elapsed time: {0}", elapsed.ToString()));
    _offlineTime = elapsed;

    auto resources = _container->Resolve<Resource::IResourceModule>();
    auto misc = _container->Resolve<Balance::MiscData>();
    Balance::RequireMiscBalance(misc.get());
    const auto& primary = misc->PrimaryResourceId;
    // The catch-up's yield is the difference of two readings around the simulation: 100 before and
    // 250 after give 150. Anything else that changed the primary resource between them would be
    // counted as offline income.
    const auto before = resources->GetFlatAmount(primary);
    _container->Resolve<OfflineSimulator>()->Simulate(elapsed);
    const auto after = resources->GetFlatAmount(primary);
    _offlinePrimaryCurrency = Balance::ItemQuantity{primary, after - before};

    // The callback captures this, so Dispose must release the subscription before the object goes
    // away.
    _tickSubscription = _updater->SubscribeOnUpdateWithDelta([this](float deltaTime) { Tick(deltaTime); });
    // Starts from the saved play time. From a default time stamp, the first tick could report a
    // minute already reached in an earlier session.
    _lastPlayTime = _statState->Played;
    _timeProvider->Start();

    // Hooked only after the catch-up, so a module's first frame update finds the offline progress
    // already applied.
    for (const auto& updatable : _container->ResolveAll<Common::Updater::IUpdatable>())
        _updateSubscriptions.push_back(std::make_unique<Common::Updater::UpdateSubscription>(*_updater, updatable));
}

void GameModules::Tick(float deltaTime) {
    const TimeStamp delta(static_cast<double>(deltaTime));
    _timeProvider->Update(delta);
    _statState->Played = _statState->Played + delta;
    const int minutes = _statState->Played.Minutes();
    // Fires when the minute count rises: going from 59.99 to 60.01 seconds reports minute 1. A
    // long frame from 59 to 185 seconds sends one event, for minute 3, and none for the minutes it
    // skipped.
    if (_lastPlayTime.Minutes() < minutes)
        _anal->FireEvent(std::make_shared<const NewLogic::Analytics::Events::GameEvents::PlayTime>(minutes));
    _lastPlayTime = _statState->Played;
}

void GameModules::Dispose() {
    if (_disposed) return;
    // Set before anything is released, so a nested call returns at once and a teardown that throws
    // is not run again by the destructor.
    _disposed = true;
    _tickSubscription.Dispose();
    for (auto& subscription : _updateSubscriptions) subscription->Dispose();
    _updateSubscriptions.clear();
    _updater = nullptr;
    // Drops only this object's references; the releasing itself is left to the container below,
    // which keeps its own order.
    _disposableList.clear();
    _timeProvider.reset();
    // The pointer is kept after disposal, so Container() still returns the emptied container
    // rather than null.
    _container->Dispose();
}

}  // namespace GameLogic::Modules
