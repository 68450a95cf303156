/*
 * Provides the saved state from a shared holder when one is already filled, otherwise from disk,
 * and then publishes it in the holder so later users of the context need not read the file again.
 */
#include "Initialization/Old/LoadStateFileTask.h"

#include "Initialization/Data/StateHolder.h"
#include "StateLogic/CappedText.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "services/IDataFolder.h"
#include "text/Format.h"
#include "time/SystemMonotonicClock.h"

namespace Initialization::Old {

void LoadStateFileTask::OnExecute() {
    auto holder = _context->TryResolve<Data::StateHolder>();
    // On this path StateData stays empty, because no text is read.
    if (holder && holder->State) {
        _state = holder->State;
        return;
    }
    const auto folder = _context->Resolve<Platform::Services::IDataFolder>();
    if (!folder->FileSize(StatePath)) {
        Platform::EngineLog::Warning("State file not found!");
        return;
    }
    std::shared_ptr<const Platform::IMonotonicClock> clock = _context->TryResolve<Platform::IMonotonicClock>();
    if (!clock) clock = std::make_shared<Platform::SystemMonotonicClock>();
    const Platform::TimeSpan start = clock->Elapsed();
    try {
        _stateData = StateLogic::CappedText::Read(*folder, StatePath, PlayerState::State::MaxTextBytes);
        if (_stateData) _state = std::make_shared<PlayerState::State>(PlayerState::State::FromJson(*_stateData));
    } catch (const Platform::Error& error) {
        // A failure does not return: the holder is still bound and the time still logged, with
        // _state left null.
        Platform::EngineLog::Error(Platform::Text::Format("Failed to load state with exception: {0}", error.what()));
    }
    // An existing holder without a state is reused, so code that already has it sees the result. A
    // missing file returns earlier and binds no holder.
    if (!holder) {
        holder = std::make_shared<Data::StateHolder>();
        _context->BindInstance<Data::StateHolder>(holder);
    }
    holder->State = _state;
    const auto elapsed = static_cast<long long>((clock->Elapsed() - start).TotalMilliseconds());
    Platform::EngineLog::Info(Platform::Text::Format("[INIT] Load state int {0}ms", elapsed));
}

}  // namespace Initialization::Old
