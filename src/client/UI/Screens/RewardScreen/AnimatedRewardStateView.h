#pragma once

// AnimatedRewardStateView: plays the animator states "Show" and "Hide" and completes each after
// the state's length in scaled seconds, counted by its own per-frame timer (a zero-length state
// completes in the first update after it starts). Show activates the view's object; a completed
// Hide raises Hidden and, with hideOnDone, makes "Show" current again and deactivates the object.
//
// The clip speed of a speed-up (SpeedupSpeed) is not applied: the animator plays each state at
// the controller's speed, and the completion time does not depend on it anyway.

#include <string>

#include "UI/Screens/RewardScreen/AbstractRewardStateView.h"
#include "engine/WeakRef.h"
#include "ui/Animator.h"

namespace UI::Screens::RewardScreen {

class AnimatedRewardStateView final : public AbstractRewardStateView {
public:
    static constexpr const char* ShowClip = "Show";
    static constexpr const char* HideClip = "Hide";
    static constexpr float NormalSpeed = 1.0f;
    static constexpr float SpeedupSpeed = 2.5f;
    enum class AnimatorState { Show = 0, Hide = 1 };

    // Throws InvalidOperationError when the animator lacks "Show" or "Hide".
    explicit AnimatedRewardStateView(Platform::Ui::Animator& animator, bool hideOnDone = true);

    void Show(bool isSpeedup, Done onDone) override;
    void Hide(bool isSpeedup, Done onDone) override;

    // Adds to `node` a canvas group, an animator whose "Show" fades it in over `show` seconds and
    // whose "Hide" fades it out over `hide` seconds (still while idle), and the view.
    static AnimatedRewardStateView& Build(Platform::Ui::RectTransform& node, float show, float hide, bool hideOnDone = true);

    bool IsProcessing() const { return _processing; }
    AnimatorState State() const { return _state; }

protected:
    void Update() override;

private:
    void StartClip(const char* clip);

    Platform::Engine::WeakRef<Platform::Ui::Animator> _animator;
    bool _hideOnDone;
    AnimatorState _state = AnimatorState::Show;
    bool _processing = false;
    double _time = 0.0;
    double _timer = 0.0;
    Done _onDone;
};

}  // namespace UI::Screens::RewardScreen
