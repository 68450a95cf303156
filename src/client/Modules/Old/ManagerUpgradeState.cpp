/*
 * Plays a researcher's upgrade as a coroutine that advances by frames. Init stores the record and
 * sets the icons and starting value, Show resets the panel and starts Run, and Run drives the
 * fades, the count and the wait for the button. The button handler and Run meet only in the
 * `_continue` flag. Widgets are held weakly and checked at each use, so a missing one is skipped.
 */
#include "Modules/Old/ManagerUpgradeState.h"

#include <algorithm>

#include "UI/Text/Formatter.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Waits.h"

namespace Modules::Old {

using Platform::Engine::Routine;
using Scripts::Utils::MathUtils::BigDouble;

namespace {
// A missing number counts as zero, so a record without values still runs the whole sequence.
BigDouble ValueOf(const Logic::Game::BigNumberPtr& number) { return number ? number->Value() : BigDouble::Zero; }

// The sprite path of a researcher icon; a card without the item it reads shows none.
template <typename Get>
std::string IconOf(Get get) {
    try {
        return get().Path.value_or("");
    } catch (const Platform::Error&) {
        return {};
    }
}
}  // namespace

ManagerUpgradeState::ManagerUpgradeState(Parts parts)
    : _canvasGroup(&parts.CanvasGroup),
      _fadeCurve(std::move(parts.FadeCurve)),
      _fadeTime(parts.FadeTime),
      _countUpTime(parts.CountUpTime),
      _defaultColor(parts.DefaultColor),
      _updatedColor(parts.UpdatedColor),
      _targetIcon(&parts.TargetIcon),
      _lblValue(&parts.LblValue),
      _statIcon(&parts.StatIcon),
      _lblStatName(&parts.LblStatName),
      _lblName(&parts.LblName),
      _btnContinue(&parts.BtnContinue) {
    _disposableList += parts.BtnContinue.Clicked().Subscribe([this] { _continue = true; });
}

void ManagerUpgradeState::Init(std::shared_ptr<const UI::Screens::Old::ManagerUpData> data) {
    // Only Init clears this flag, so call it before each Show; otherwise IsDone still reports the
    // previous run.
    _isDone = false;
    _data = std::move(data);
    const auto* manager = _data ? _data->Manager.get() : nullptr;
    if (auto* icon = _targetIcon.Get())
        icon->SetSprite(manager ? IconOf([manager]() -> decltype(auto) { return manager->GetTargetIcon(); }) : "");
    if (auto* icon = _statIcon.Get())
        icon->SetSprite(manager ? IconOf([manager]() -> decltype(auto) { return manager->GetBoosterIcon(); }) : "");
    ShowValue(ValueOf(_data ? _data->OldValue : nullptr));
}

void ManagerUpgradeState::Show() {
    // Made transparent before the object is activated, so the panel does not flash at its old
    // alpha.
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
    ShowContinue(false);
    Owner().SetActive(true);
    if (auto* label = _lblValue.Get()) label->SetColor(_defaultColor);
    // A press left over from an earlier run would end the wait in Run at once.
    _continue = false;
    // Two sequences running together would both write the alpha and the label.
    StopAllRoutines();
    StartRoutine(Run());
}

Routine ManagerUpgradeState::Run() {
    co_await Fade(true);
    const BigDouble from = ValueOf(_data ? _data->OldValue : nullptr);
    const BigDouble to = ValueOf(_data ? _data->NewValue : nullptr);
    // With a count time of 1 second and frames of 0.25 seconds, the fractions are 0, 0.25, 0.5 and
    // 0.75. A time of zero skips the loop, and with it the division.
    for (double elapsed = 0.0; elapsed < _countUpTime; elapsed += Platform::Engine::Time::DeltaTime()) {
        ShowValue(Logic::Game::BigNumber::Lerp(from, to, elapsed / _countUpTime));
        co_await Platform::Engine::WaitForNextFrame();
    }
    // The loop ends before the fraction reaches 1, so the exact final value is set here.
    ShowValue(to);
    if (auto* label = _lblValue.Get()) label->SetColor(_updatedColor);
    ShowContinue(true);
    co_await Platform::Engine::WaitUntil([this] { return _continue; });
    ShowContinue(false);
    co_await Fade(false);
    _isDone = true;
    Owner().SetActive(false);
}

Routine ManagerUpgradeState::Fade(bool in) {
    auto alpha = [this, in](double t) {
        const float value = _fadeCurve.Evaluate(static_cast<float>(std::clamp(t, 0.0, 1.0)));
        // Fading out mirrors the curve's value: where the curve gives 0.25, fading in shows 0.25
        // and fading out 0.75.
        if (auto* group = _canvasGroup.Get()) group->SetAlpha(in ? value : 1.0f - value);
    };
    for (double elapsed = 0.0; elapsed < _fadeTime; elapsed += Platform::Engine::Time::DeltaTime()) {
        alpha(elapsed / _fadeTime);
        co_await Platform::Engine::WaitForNextFrame();
    }
    // Lands on the curve's end whatever the frame length, and is the only step when the fade time
    // is zero.
    alpha(1.0);
}

void ManagerUpgradeState::ShowValue(const BigDouble& value) {
    if (auto* label = _lblValue.Get()) label->SetString(UI::Text::Formatter::Format(value, 4));
}

void ManagerUpgradeState::ShowContinue(bool shown) {
    if (auto* button = _btnContinue.Get()) {
        button->Owner().SetActive(shown);
        button->SetInteractable(shown);
    }
}

}  // namespace Modules::Old
