#pragma once

// LoadStateFileTask: the state of the previous readers' plain "state.json" (StatePath). No graph
// registers it.
//
// - A StateHolder in the context that has a State: that state is taken, nothing is read.
// - Otherwise, when the data folder has "state.json": its text (at most State::MaxTextBytes,
//   through IDataFolder) is parsed as a State on the main thread, since no part of the game owns a
//   worker thread; then "[INIT] Load state int {0}ms" logs the time the read and parse took (on
//   the context's IMonotonicClock when bound). The state goes into the task and into the context's
//   StateHolder (one is bound when there is none). A text that does not parse, or a file over the
//   cap, logs "Failed to load state with exception: {0}" and leaves no state.
// - No file: the warning "State file not found!".
// The task completes in the frame it starts.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Initialization/Core/SyncInitTask.h"
#include "PlayerState/State.h"
#include "StateLogic/FileStateSaver.h"

namespace Initialization::Old {

class LoadStateFileTask final : public Core::SyncInitTask {
public:
    static constexpr std::string_view StatePath = StateLogic::FileStateSaver::StatePath;

    const std::optional<std::string>& StateData() const { return _stateData; }
    const std::shared_ptr<PlayerState::State>& State() const { return _state; }

protected:
    void OnExecute() override;

private:
    std::optional<std::string> _stateData;
    std::shared_ptr<PlayerState::State> _state;
};

}  // namespace Initialization::Old
