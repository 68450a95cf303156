/*
 * Loads an optional saved copy of the server state in two stages, first the text and then its
 * parsed form, so each kind of failure gets its own warning and neither stops the start-up.
 */
#include "Initialization/Old/LoadNetworkStateTask.h"

#include "StateLogic/CappedText.h"
#include "engine/Waits.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "services/IDataFolder.h"

namespace Initialization::Old {

void LoadNetworkStateTask::Read() {
    const auto folder = _context->Resolve<Platform::Services::IDataFolder>();
    try {
        _stateData = StateLogic::CappedText::Read(*folder, FileName, PlayerState::State::MaxTextBytes);
    } catch (const Platform::Error& error) {
        Platform::EngineLog::Warning(std::string("[INIT] ") + error.what());
        return;
    }
    if (!_stateData) return;
    try {
        auto state = std::make_shared<PlayerState::State>(PlayerState::State::FromJson(*_stateData));
        // A state that parses without Common is dropped silently; StateData still returns its
        // text.
        if (state->Common) _state = std::move(state);
    } catch (const Platform::Error&) {
        Platform::EngineLog::Warning("Old state format!");
    }
}

Platform::Engine::Routine LoadNetworkStateTask::OnExecute() {
    Read();
    co_await Platform::Engine::WaitForNextFrame();
}

}  // namespace Initialization::Old
