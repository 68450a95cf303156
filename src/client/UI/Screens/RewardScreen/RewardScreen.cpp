/*
 * Turns the model's current item into a running visual state. Bind subscribes to the item, the end
 * of the background's show asks for the first one, and OnItem picks the state and hands it the
 * model. From then on the states drive the model, and control comes back here through the next
 * item notification or through Hide. The shown and hiding flags are set before a background
 * animation starts, because Bind reads them to choose between merging and replacing.
 */
#include "UI/Screens/RewardScreen/RewardScreen.h"

#include <exception>
#include <string>

#include "di/TypeName.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "errors/Error.h"
#include "log/EngineLog.h"

namespace UI::Screens::RewardScreen {

using Platform::Engine::Time;

RewardScreen::RewardScreen(Parts parts)
    : _bgState(&parts.Background), _speedupDelta(parts.SpeedupDelta), _speedupValue(parts.SpeedupValue) {
    for (auto* state : parts.States) {
        if (!state) continue;
        if (!_statesMap.emplace(state->ItemType(), state).second)
            throw Platform::InvalidOperationError("The reward screen has two states for " +
                                                  Platform::Di::TypeName(state->ItemType()));
    }
}

void RewardScreen::Bind(std::shared_ptr<RewardScreenModel> model) {
    if (!model || model == _model) return;
    // A model bound while the screen is hiding, or after the running one has finished, takes the
    // replacement path below and needs its own Show to start.
    if (_model && !_model->IsFinished() && _isShown && !_isHiding) {
        _model->Merge(*model);
        return;
    }
    _disposableList.Dispose();
    _model = std::move(model);
    _disposableList += _model->CurrentItem().Subscribe([this](const RewardScreenModel::Item& item) { OnItem(item); });
}

void RewardScreen::Show() {
    ComeToFront();
    if (_isShown && !_isHiding) return;  // presenting already: the background stays
    _isShown = true;
    _isHiding = false;
    Owner().SetActive(true);
    if (auto* background = _bgState.Get())
        background->Show(false, [this] {
            if (_model) _model->MoveNext();
            OnShowDone();
        });
}

void RewardScreen::Hide() {
    if (!_isShown || _isHiding) return;
    _isHiding = true;
    const auto done = [this] {
        _isShown = false;
        _isHiding = false;
        Owner().SetActive(false);
        OnHideDone();
    };
    if (auto* background = _bgState.Get()) background->Hide(false, done);
    else done();
}

void RewardScreen::OnItem(const RewardScreenModel::Item& item) {
    if (!item) return;
    const auto& shown = *item;
    // typeid on the dereferenced item gives its runtime class. The match is exact, so a class
    // derived from a registered one is not found.
    const auto found = _statesMap.find(typeid(shown));
    auto* state = found == _statesMap.end() ? nullptr : found->second.Get();
    if (!state) {
        Platform::EngineLog::Error("The reward screen has no state for " + Platform::Di::TypeName(typeid(shown)) +
                                   "; the item is skipped");
        // Finished moves the model on at once, so the next OnItem runs nested inside this call;
        // nothing that touches the item may follow it.
        _model->Finished(shown);
        return;
    }
    try {
        state->Init(_model);
        state->SetData(item);
        state->StartState();
    } catch (const std::exception& error) {
        Platform::EngineLog::Error("The reward screen could not show " + Platform::Di::TypeName(typeid(shown)) +
                                   "; the item is skipped: " + error.what());
        // The state may have failed after it became active and would otherwise stay on screen with
        // the next item's state.
        state->Owner().SetActive(false);
        _model->Finished(shown);
    }
}

void RewardScreen::OnEnable() {
    _pointer = Platform::Engine::Application::Current().Events().PointerInput().Subscribe(
        [this](const Platform::Engine::PointerEvent& event) { OnPointer(event); });
}

void RewardScreen::OnPointer(const Platform::Engine::PointerEvent& event) {
    if (event.Action != Platform::Engine::PointerAction::Down || event.Button != Platform::Engine::PointerButton::Primary)
        return;
    const double now = Time::RealTimeSinceStart();
    // With the default 0.5 s, presses at 10.0 and 10.4 speed up and presses at 10.0 and 10.5 do
    // not. Real time is used because the scale set here would stretch the window.
    if (_lastTap && now - *_lastTap < _speedupDelta) {
        Time::SetTimeScale(_speedupValue);
        _spedUp = true;
    }
    _lastTap = now;
}

void RewardScreen::Update() {
    if (_spedUp && _lastTap && Time::RealTimeSinceStart() - *_lastTap > _speedupDelta) ResetSpeed();
}

void RewardScreen::ResetSpeed() {
    _lastTap.reset();
    if (!_spedUp) return;
    _spedUp = false;
    Time::SetTimeScale(1.0);
}

void RewardScreen::OnDisable() {
    _pointer.Dispose();
    ResetSpeed();
}

void RewardScreen::OnDestroy() {
    ResetSpeed();
    _disposableList.Dispose();
}

}  // namespace UI::Screens::RewardScreen
