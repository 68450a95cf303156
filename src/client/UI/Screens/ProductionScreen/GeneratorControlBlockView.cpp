/*
 * Connects the control block's data to the row's widgets and sends the two button taps back to it.
 * Init releases the old binding, then fills icons and subscribes; Dispose undoes this in one place
 * for rebinding and destruction. The hiding of the produce button is a routine of its own,
 * separate from the control state.
 */
#include "UI/Screens/ProductionScreen/GeneratorControlBlockView.h"

#include "Game/Assets/IconsManager.h"
#include "UI/Effects/EffectPool.h"
#include "UI/Text/Formatter.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"
#include "engine/Waits.h"

namespace UI::Screens::ProductionScreen {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;

GeneratorControlBlockView::GeneratorControlBlockView(const Parts& parts)
    : _generatorIcon(&parts.GeneratorIcon), _stateView(&parts.StateView), _btnProduce(&parts.Produce),
      _btnCollectScience(&parts.CollectScience), _scienceProgressbar(&parts.ScienceProgress),
      _lblResourceCount(&parts.ResourceCount), _scienceIcon(&parts.ScienceIcon), _scienceAmount(&parts.ScienceAmount),
      _scienceNotification(&parts.ScienceNotification), _shieldEffectContainer(&parts.ShieldEffectContainer) {}

void GeneratorControlBlockView::Init(IGeneratorControlBlockData& data) {
    Dispose();
    // Kept as a plain pointer, so data must outlive the binding; Dispose clears it.
    _data = &data;
    using Game::Assets::IconsManager;
    if (auto* icon = _scienceIcon.Get()) icon->SetSprite(IconsManager::GetIcon(data.SoftItem()).value_or(""));
    if (auto* icon = _generatorIcon.Get()) icon->SetSprite(IconsManager::GetIcon(data.ProducerId()).value_or(""));
    if (auto* button = _btnProduce.Get()) {
        _disposableList += button->Clicked().Subscribe([this] {
            if (!_data) return;
            _data->StartProduce();
            // Stops an earlier hide first, since its end would show the button before the new time
            // has passed.
            StopRoutine(_timer);
            // A production time of 3 s hides the button for 3 s, even when the cycle finishes
            // sooner or the generator is automated and StartProduce did nothing.
            _timer = StartRoutine(HideProduce(static_cast<float>(_data->ProductionTime().Value().TotalSeconds())));
            if (auto* shield = _shieldEffectContainer.Get()) Effects::EffectPool::PlayShield(Effects::ShieldEffectType::Add, *shield);
        });
    }
    _disposableList += data.State().Subscribe([this](ControlState state) {
        // The enum value is the view's state index, so the numbers in ControlState must match the
        // states set up in the view.
        if (auto* view = _stateView.Get()) view->SetState(static_cast<int>(state));
    });
    if (auto* button = _btnCollectScience.Get()) {
        _disposableList += button->Clicked().Subscribe([this] {
            if (!_data) return;
            _data->CollectScience();
            if (auto* shield = _shieldEffectContainer.Get())
                Effects::EffectPool::PlayShield(Effects::ShieldEffectType::Science, *shield);
        });
    }
    // The bar keeps its own binding outside _disposableList, which is why Dispose releases it
    // separately.
    if (auto* bar = _scienceProgressbar.Get()) bar->Init(data.ScienceProgress());
    if (auto* label = _lblResourceCount.Get()) _disposableList += Util::ObservableExtension::BindText(data.ResourceAmount(), *label);
    _disposableList += data.ScienceToCollect().Subscribe([this](const std::optional<BigDouble>& reward) {
        // Without a reward the label is cleared and the notification is switched off, so no old
        // amount stays visible on a reused row.
        if (auto* label = _scienceAmount.Get()) label->SetString(reward ? Text::Formatter::Format(*reward) : std::string());
        if (auto* notification = _scienceNotification.Get()) notification->SetActive(reward.has_value());
    });
}

// When the routine is stopped during the wait, its last line does not run; whoever stops it must
// show the button or start a new hide.
Platform::Engine::Routine GeneratorControlBlockView::HideProduce(float seconds) {
    ShowProduce(false);
    co_await Platform::Engine::WaitForSeconds(seconds);
    ShowProduce(true);
}

void GeneratorControlBlockView::ShowProduce(bool shown) {
    if (auto* button = _btnProduce.Get()) button->Owner().SetActive(shown);
}

// Init calls this first, so it also runs before anything is bound. The timer is stopped before the
// button is shown, and _data is cleared last, after the listeners that use it are released.
void GeneratorControlBlockView::Dispose() {
    if (_timer.IsRunning()) StopRoutine(_timer);
    _timer = {};
    ShowProduce(true);
    if (auto* bar = _scienceProgressbar.Get()) bar->Dispose();
    _disposableList.Dispose();
    _data = nullptr;
}

}  // namespace UI::Screens::ProductionScreen
