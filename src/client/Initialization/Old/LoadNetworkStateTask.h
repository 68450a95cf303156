#pragma once

// LoadNetworkStateTask: the previous generation's copy of the server state, the data folder's
// "OldState.json", read as a State. No graph registers it.
//
// The file is read through the context's IDataFolder, at most State::MaxTextBytes (a larger one
// is logged and counts as none). A text that does not parse logs the warning "Old state format!";
// the state is kept only when it parsed and has Common. The task completes one frame after it
// starts, whatever the file held.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Initialization/Core/AsyncInitTask.h"
#include "PlayerState/State.h"
#include "engine/Routine.h"

namespace Initialization::Old {

class LoadNetworkStateTask final : public Core::AsyncInitTask {
public:
    static constexpr std::string_view FileName = "OldState.json";

    // The file's text; none when there was no file.
    const std::optional<std::string>& StateData() const { return _stateData; }
    const std::shared_ptr<PlayerState::State>& State() const { return _state; }

protected:
    Platform::Engine::Routine OnExecute() override;

private:
    void Read();

    std::optional<std::string> _stateData;
    std::shared_ptr<PlayerState::State> _state;
};

}  // namespace Initialization::Old
