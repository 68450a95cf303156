/*
 * Moves a marker by mapping a progress value to a position between two points. Showing computes
 * both points and subscribes to the progress; hiding drops that subscription and schedules a
 * delayed deactivation. Each subscription member holds one subscription at a time, and OnDestroy
 * releases both because their callbacks use this component.
 */
#include "UI/Screens/ProductionScreen/CaravanAnimation.h"

#include "engine/Application.h"
#include "engine/GameObject.h"

namespace UI::Screens::ProductionScreen {

CaravanAnimation::CaravanAnimation(Platform::Ui::RectTransform& caravan, Platform::Ui::Animator& animator,
                                   Platform::Ui::RectTransform* self)
    : _caravan(&caravan), _animator(&animator), _self(self) {}

Platform::Ui::RectTransform* CaravanAnimation::Self() {
    // Looked up on first use when the constructor got no rectangle, then kept for later calls.
    if (!_self.Get()) _self = Platform::Engine::WeakRef<Platform::Ui::RectTransform>(Platform::Ui::RectTransform::Of(Owner()));
    return _self.Get();
}

void CaravanAnimation::ShowCaravanAnimation(const Platform::Rx::IReadOnlyReactiveProperty<float>& progress) {
    _progress.Dispose();
    _secondHide.Dispose();  // a hide still pending would hide the new marker
    Owner().SetActive(true);
    auto* caravan = _caravan.Get();
    auto* self = Self();
    if (!caravan || !self) return;
    _startPosition = {0.0f, 0.0f};
    caravan->SetAnchoredPosition(_startPosition);
    // With an area 800 wide and a marker 100 wide the end is x = -900; progress 0.25 gives t =
    // 0.75 and x = -675.
    _endPosition = {-(self->Size().X + caravan->Size().X), 0.0f};
    _progress = progress.Subscribe([this](float value) {
        auto* marker = _caravan.Get();
        if (!marker) return;
        const float t = 1.0f - value;
        marker->SetAnchoredPosition(_startPosition + (_endPosition - _startPosition) * t);
    });
    if (auto* animator = _animator.Get()) animator->SetBool(ShownParameter, true);
    _isCaravanShown = true;
}

void CaravanAnimation::HideCaravanAnimation() {
    _progress.Dispose();
    if (auto* animator = _animator.Get()) animator->SetBool(ShownParameter, false);
    Owner().SetActive(false);
    _isCaravanShown = false;
    // Runs on scaled time, so the delay follows the game's time scale.
    _secondHide = App().Scheduler().Delay(SecondHideSeconds, Platform::Engine::TimeKind::Scaled, [this] {
        _secondHide.Dispose();
        Owner().SetActive(false);
    });
}

void CaravanAnimation::OnEnable() {
    // On a first show the object is activated before this flag is set, so ShowCaravanAnimation
    // sets the animator's bool itself.
    if (!_isCaravanShown) return;
    if (auto* animator = _animator.Get()) {
        animator->Play(ActiveState);
        animator->SetBool(ShownParameter, true);
    }
}

void CaravanAnimation::OnDestroy() {
    _progress.Dispose();
    _secondHide.Dispose();
}

}  // namespace UI::Screens::ProductionScreen
