/*
 * Runs one clip at a time and reports its end. Show and Hide record the direction and the
 * callback, StartClip starts the animator and resets the timer, and Update counts frames until the
 * clip's length has passed, then raises the event and runs the callback. Both directions share the
 * same fields, so the latest call wins.
 */
#include "UI/Screens/RewardScreen/AnimatedRewardStateView.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "errors/Error.h"
#include "ui/AnimatorController.h"
#include "ui/CanvasGroup.h"
#include "ui/RectTransform.h"

namespace UI::Screens::RewardScreen {

AnimatedRewardStateView::AnimatedRewardStateView(Platform::Ui::Animator& animator, bool hideOnDone)
    : _animator(&animator), _hideOnDone(hideOnDone) {
    // Failing here lets StartClip read clip lengths without checking that the state exists.
    RequireShowAndHide(animator);
}

AnimatedRewardStateView& AnimatedRewardStateView::Build(Platform::Ui::RectTransform& node, float show, float hide,
                                                        bool hideOnDone) {
    using namespace Platform::Ui;
    node.Add<CanvasGroup>();
    const auto fade = [](float from, float to, float length) {
        std::vector<AnimationTrack> tracks;
        // A zero length gets no track, as there is no time span to fade over.
        if (length > 0.0f) tracks.emplace_back("", AnimatedProperty::Alpha, Curve::Between(from, to, length));
        return tracks;
    };
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({"Idle", 0.0f, true, 1.0f, {}})
        .AddState({ShowClip, show, false, 1.0f, fade(0.0f, 1.0f, show)})
        .AddState({HideClip, hide, false, 1.0f, fade(1.0f, 0.0f, hide)});
    return node.Owner().AddComponent<AnimatedRewardStateView>(node.Add<Animator>(controller), hideOnDone);
}

// Resetting the timer gives a clip that interrupts another its full length.
void AnimatedRewardStateView::StartClip(const char* clip) {
    auto* animator = _animator.Get();
    if (!animator) throw Platform::InvalidOperationError("The animator of '" + Owner().Name() + "' is gone");
    animator->Play(clip);
    _time = ClipLength(*animator, clip);
    _timer = 0.0;
    _processing = true;
}

void AnimatedRewardStateView::Show(bool, Done onDone) {
    _state = AnimatorState::Show;
    _onDone = std::move(onDone);
    StartClip(ShowClip);
    Owner().SetActive(true);
}

void AnimatedRewardStateView::Hide(bool, Done onDone) {
    _state = AnimatorState::Hide;
    _onDone = std::move(onDone);
    StartClip(HideClip);
}

void AnimatedRewardStateView::Update() {
    if (!_processing) return;
    // Half an engine tick of slack: frame times are whole ticks, their sums in seconds are not exact.
    if (_time <= _timer + 0.5e-7) {
        // Cleared before the handlers run, so a clip they start stays marked as running.
        _processing = false;
        if (_state == AnimatorState::Hide) {
            CallHidden();
            if (_hideOnDone) {
                if (auto* animator = _animator.Get()) animator->Play(ShowClip);
                Owner().SetActive(false);
            }
        } else {
            CallShown();
        }
        // The slot is emptied before the call, so a callback that starts the next clip can store
        // its own without losing it.
        if (auto done = std::exchange(_onDone, nullptr)) done();
        return;
    }
    // Time is added after the check: a 0.5 s clip at 0.25 s per frame reaches 0.5 in the second
    // update and completes in the third.
    _timer += Platform::Engine::Time::DeltaTime();
}

}  // namespace UI::Screens::RewardScreen
