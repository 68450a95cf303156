#pragma once

// The composition root of one running world (the main world or the event world; one at a time).
//
// Construction opens a sub-container of the application's container and binds, in this order: the
// events configuration; the balance and each of its tables; the save state, the running world's
// record, the common record and each of their fields; the modules. Then every releasable binding
// visible from the world container is resolved once, which creates every module that holds
// subscriptions. The application then calls Start, which runs the offline catch-up and hooks the
// world to its frame driver: every frame the modules' Update runs first (in binding order), then the
// world's Tick with the frame's unscaled length.
//
// The world is the main world exactly when its record is the same object as State::MainWorld.
//
// The parent container must give AnalyticsService and the Platform::IClock that both clocks of the
// world read.
//
// Teardown (Dispose, also run by the destructor): the tick and every module's per-frame hook are
// released first, so no module of a disposed world runs again even though its frame driver stays in
// the scene; then the world container releases the modules it made, newest first, and drops every
// binding. Nothing that came from the parent container is released. A constructor that fails (a bad
// balance or save) releases what it made in the same way before its error leaves.

#include <memory>
#include <vector>

#include "Analytics/AnalyticsService.h"
#include "Balance/Events/EventsConfig.h"
#include "Balance/GameBalance.h"
#include "GameLogic/Common/TimeProvider.h"
#include "GameLogic/Common/Updater/IUpdater.h"
#include "GameLogic/Common/Updater/UpdateSubscription.h"
#include "PlayerState/State.h"
#include "TypedEntities/ItemQuantity.h"
#include "TypedEntities/TimeStamp.h"
#include "di/Container.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules {

class GameModules final : public Platform::Rx::IDisposable {
public:
    // Empty arguments, or a state without its common record or statistics, are an
    // ArgumentNullError. The updater must outlive Start; after Dispose it is no longer used.
    GameModules(std::shared_ptr<Platform::Di::Container> parent, std::shared_ptr<Balance::GameBalance> gameBalance,
                std::shared_ptr<PlayerState::State> state, std::shared_ptr<Balance::Events::EventsConfig> eventsConfig,
                std::shared_ptr<PlayerState::WorldState> currentWorldState, Common::Updater::IUpdater& updater);
    GameModules(const GameModules&) = delete;
    GameModules& operator=(const GameModules&) = delete;
    ~GameModules() override;

    // The primary resource and what the offline catch-up of Start produced of it.
    const Balance::ItemQuantity& OfflinePrimaryCurrency() const { return _offlinePrimaryCurrency; }
    // How long that catch-up ran, in seconds.
    TypedEntities::TimeStamp OfflineTime() const { return _offlineTime; }

    // The world container; it stays open for bindings that later start-up steps add.
    const std::shared_ptr<Platform::Di::Container>& Container() const { return _container; }
    std::shared_ptr<Platform::Di::Container> CreateSubContainer() { return _container->CreateSubContainer(); }

    bool IsMainWorld() const { return _isMainWorld; }

    void Init() {}
    // Once, right after construction: offline catch-up, then the per-frame hooks. A second call, or
    // a call after Dispose, is an InvalidOperationError.
    void Start();
    void Dispose() override;

private:
    void Tick(float deltaTime);

    Balance::ItemQuantity _offlinePrimaryCurrency;
    TypedEntities::TimeStamp _offlineTime;
    std::shared_ptr<Platform::Di::Container> _container;
    // Releasable objects found by the sweep at the end of construction.
    std::vector<std::shared_ptr<Platform::Rx::IDisposable>> _disposableList;
    std::vector<std::unique_ptr<Common::Updater::UpdateSubscription>> _updateSubscriptions;
    Platform::Rx::Subscription _tickSubscription;
    Common::Updater::IUpdater* _updater;
    std::shared_ptr<Common::TimeProvider> _timeProvider;
    std::shared_ptr<PlayerState::WorldState> _worldState;
    std::shared_ptr<PlayerState::Statistic::StatState> _statState;
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> _anal;
    TypedEntities::TimeStamp _lastPlayTime;
    bool _isMainWorld = false;
    bool _started = false;
    bool _disposed = false;
};

}  // namespace GameLogic::Modules
