#pragma once

// InitGameLogicTask: builds and starts the world's game logic in the world container (the
// context), over the balance of LoadWorldBalance and the state of FixStateTask. It needs a state
// with its main world ("No state found!" otherwise), subscribes its
// world reset to the context's IWorldReloader::OnWorldReset, picks the world's record with the
// state selector, makes the world's frame driver (a scene object "Updatable"), builds GameModules
// over the world container and starts it (offline catch-up, then the per-frame ticks), and opens
// the screen container under the modules' (logic) container.
//
// World reset, once: the screen container is disposed, then the game modules (the logic
// container with them, the store adapter among its services), then the "Updatable" object is
// destroyed and the ads adapter drops a callback still waiting for a video of the leaving world.
// The world container itself, with the save scheduler's last save, is disposed by the world's
// owner afterwards. A task released without a reset (the game ends) releases the same in the same
// order, without touching the ads adapter.

#include <functional>
#include <memory>

#include "Balance/Events/EventsConfig.h"
#include "Balance/GameBalance.h"
#include "GameLogic/Common/Updater/FrameUpdater.h"
#include "GameLogic/Modules/GameModules.h"
#include "Initialization/Core/IRequireTask.h"
#include "Initialization/Core/SyncInitTask.h"
#include "Initialization/Tasks/FixStateTask.h"
#include "Initialization/Tasks/LoadWorldBalance.h"
#include "PlayerState/State.h"
#include "TypedEntities/WorldId.h"
#include "di/Container.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"

namespace Initialization::Tasks {

class InitGameLogicTask final : public Core::SyncInitTask,
                                public Core::IRequireTask<LoadWorldBalance>,
                                public Core::IRequireTask<FixStateTask> {
public:
    // The record of the world being started within the whole state.
    using StateSelector = std::function<std::shared_ptr<PlayerState::WorldState>(const PlayerState::State&)>;

    // The main world's record for the main world, the event world's for any other world.
    static StateSelector SelectorFor(const TypedEntities::WorldId& worldId);

    // Throws ArgumentNullError for an empty selector or events configuration.
    InitGameLogicTask(StateSelector stateSelector, std::shared_ptr<Balance::Events::EventsConfig> eventsConfig);
    InitGameLogicTask(const InitGameLogicTask&) = delete;
    InitGameLogicTask& operator=(const InitGameLogicTask&) = delete;
    ~InitGameLogicTask() override;

    void SetRequirement(LoadWorldBalance& task) override {
        SetBalance(std::make_shared<Balance::GameBalance>(task.Data()));
    }
    void SetRequirement(FixStateTask& task) override { SetState(task.State()); }
    void SetBalance(std::shared_ptr<Balance::GameBalance> balance) { _balance = std::move(balance); }
    void SetState(std::shared_ptr<PlayerState::State> state) { _state = std::move(state); }

    const std::shared_ptr<::GameLogic::Modules::GameModules>& GameModules() const { return _gameModules; }
    // The screen container, under the logic container.
    const std::shared_ptr<Platform::Di::Container>& UiContainer() const { return _uiContainer; }

protected:
    void OnExecute() override;

private:
    void OnWorldReset();
    void Release();

    StateSelector _stateSelector;
    std::shared_ptr<Balance::Events::EventsConfig> _eventsConfig;
    std::shared_ptr<Balance::GameBalance> _balance;
    std::shared_ptr<PlayerState::State> _state;
    std::shared_ptr<::GameLogic::Modules::GameModules> _gameModules;
    std::shared_ptr<Platform::Di::Container> _uiContainer;
    Platform::Engine::WeakRef<::GameLogic::Common::Updater::FrameUpdater> _updater;
    Platform::Rx::Subscription _worldReset;
};

}  // namespace Initialization::Tasks
