/*
 * Turns the live player state into two JSON texts and passes them to a list of savers, driven by a
 * real-time timer, focus loss and disposal. These routes meet in SaveState, which goes through
 * RunSaver so that a saver that throws does not stop the next one. _isDisposed ends saving for
 * good, and _isSaving makes the timer skip its turn during a focus-loss save.
 */
#include "StateLogic/StateSaveScheduler.h"

#include <cstdint>
#include <exception>
#include <typeinfo>
#include <utility>

#include "di/TypeName.h"
#include "engine/Application.h"
#include "engine/Timer.h"
#include "errors/Error.h"
#include "errors/ErrorText.h"
#include "log/EngineLog.h"
#include "text/Format.h"

namespace StateLogic {

StateSaveScheduler::StateSaveScheduler(std::shared_ptr<const PlayerState::State> state,
                                       std::vector<std::shared_ptr<IStateSaver>> stateSaver,
                                       std::shared_ptr<PluginsIntegration::CrashReporting::ICrashReporter> crashReporter)
    : _state(std::move(state)), _saver(std::move(stateSaver)), _crashReporter(std::move(crashReporter)) {
    if (!_state) throw Platform::ArgumentNullError("state");
    for (const auto& saver : _saver)
        if (!saver) throw Platform::ArgumentNullError("stateSaver");

    auto& application = Platform::Engine::Application::Current();
    // Both callbacks hold a bare this, so the subscriptions must be released before the object
    // goes; Dispose does that.
    _disposableList += application.Events().FocusChanged().Subscribe([this](bool focus) { OnFocusChanged(focus); });
    _disposableList += Platform::Engine::Timer::Interval(
        SavePeriodSeconds,
        [this](std::int64_t) {
            if (!_isSaving) SaveState();
        },
        Platform::Engine::TimeKind::Real);
}

StateSaveScheduler::~StateSaveScheduler() {
    // Dispose rethrows an error of the last save, and an exception leaving a destructor would end
    // the program.
    try {
        Dispose();
    } catch (const std::exception& error) {
        Platform::EngineLog::Exception(error);
    }
}

void StateSaveScheduler::OnFocusChanged(bool focus) {
    if (focus) return;
    _isSaving = true;
    try {
        SaveState();
    } catch (...) {
        // Without this reset a failed save would leave the flag set and the timer would skip its
        // later saves.
        _isSaving = false;
        throw;
    }
    _isSaving = false;
}

void StateSaveScheduler::SaveState() {
    if (_isDisposed) return;
    const std::string state = _state->ToJson();
    const std::string smallState = _state->GetSmall().ToJson();
    for (const auto& saver : _saver) RunSaver(*saver, state, smallState);
}

void StateSaveScheduler::RunSaver(IStateSaver& saver, const std::string& state, const std::string& smallState) {
    try {
        saver.Save(state, smallState);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        const std::string name = Platform::Di::ShortTypeName(typeid(saver));
        Platform::EngineLog::Error(Platform::Text::Format("Saver {0} failed: {1}", name, Platform::ErrorText(error)));
        if (_crashReporter) _crashReporter->ReportNonFatal(Platform::Text::Format("Saver {0} failed", name), error);
    }
}

void StateSaveScheduler::Dispose() {
    if (_isDisposed) return;
    std::exception_ptr error;
    // The error is held back so that the subscriptions are still released.
    try {
        SaveState();
    } catch (...) {
        error = std::current_exception();
    }
    // Set only after the last save, since SaveState returns at once when it is true.
    _isDisposed = true;
    _disposableList.Dispose();
    if (error) std::rethrow_exception(error);
}

}  // namespace StateLogic
