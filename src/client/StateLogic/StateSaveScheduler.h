#pragma once

// StateSaveScheduler: saves the live state of one world. A save pass writes the whole State as
// compact JSON without nulls, and its small state with every member, and hands both texts to each
// saver in order (the local file first, then the backend). Passes run:
// - every 30 s of real time from construction (the first one 30 s after it; a focus-loss save
//   does not restart the wait), skipped while a focus-loss save runs;
// - at once when the application loses focus (gaining it saves nothing);
// - once more in Dispose, after which nothing saves again.
//
// Each saver runs in its own try: a failing saver is logged ("Saver {0} failed: {1}") to the
// engine log and reported to the crash reporter (when given), and the next saver and the loop go
// on. The focus and timer subscriptions are released in Dispose and in the destructor. The state
// is read, never changed or copied.

#include <memory>
#include <string>
#include <vector>

#include "PlayerState/State.h"
#include "PluginsIntegration/CrashReporting/ICrashReporter.h"
#include "StateLogic/IStateSaver.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"

namespace StateLogic {

class StateSaveScheduler final : public Platform::Rx::IDisposable {
public:
    static constexpr double SavePeriodSeconds = 30.0;

    // Subscribes to the current application's focus changes and starts the loop. Throws
    // ArgumentNullError for an empty state or saver, InvalidOperationError when no application runs.
    StateSaveScheduler(std::shared_ptr<const PlayerState::State> state, std::vector<std::shared_ptr<IStateSaver>> stateSaver,
                       std::shared_ptr<PluginsIntegration::CrashReporting::ICrashReporter> crashReporter = nullptr);
    StateSaveScheduler(const StateSaveScheduler&) = delete;
    StateSaveScheduler& operator=(const StateSaveScheduler&) = delete;
    // Disposes; an error of that last pass is written to the engine log.
    ~StateSaveScheduler() override;

    void OnFocusChanged(bool focus);
    // One save pass; nothing after Dispose. Only writing the texts can throw: savers are guarded.
    void SaveState();
    // The final save, once.
    void Dispose() override;

private:
    void RunSaver(IStateSaver& saver, const std::string& state, const std::string& smallState);

    std::shared_ptr<const PlayerState::State> _state;
    std::vector<std::shared_ptr<IStateSaver>> _saver;
    std::shared_ptr<PluginsIntegration::CrashReporting::ICrashReporter> _crashReporter;
    Platform::Rx::DisposableList _disposableList;
    bool _isDisposed = false;
    bool _isSaving = false;
};

}  // namespace StateLogic
