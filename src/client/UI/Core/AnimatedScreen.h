#pragma once

// AnimatedScreen<TModel>: shown and hidden by the animation states "Show" and "Hide" of its
// animator. It counts as shown from Show() until the "Hide" animation has ended; then its object
// is deactivated. Hide() does nothing while hidden or already hiding, so a second close during
// the hide animation does not replay it. The animator's default state should be a still one (not
// "Show"), since activating the object starts it. Showing brings it to the front of its layer.
// An animator without a "Show" or a "Hide" state is an InvalidOperationError when the screen is
// made (its template fails to build), not at the first Show.

#include <string>

#include "UI/Core/BaseScreen.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "errors/Error.h"
#include "rx/Subscription.h"
#include "ui/Animator.h"

namespace UI::Core {

template <typename TModel>
class AnimatedScreen : public BaseScreen<TModel> {
public:
    static constexpr const char* ShowState = "Show";
    static constexpr const char* HideState = "Hide";

    explicit AnimatedScreen(Platform::Ui::Animator& animator) { UseAnimator(animator); }

    bool IsShown() const override { return _isShown; }
    bool IsHiding() const override { return _isHiding; }

    void Show() override {
        _isShown = true;
        _isHiding = false;
        this->ComeToFront();
        this->Owner().SetActive(true);
        _animator->Play(ShowState);
    }

    void Hide() override {
        if (!_isShown || _isHiding) return;
        _isHiding = true;
        _animator->Play(HideState);
    }

protected:
    // For a screen that makes its animator itself: UseAnimator before the screen is used.
    AnimatedScreen() = default;

    // Checks the animator's states and follows their ends. Throws InvalidOperationError.
    void UseAnimator(Platform::Ui::Animator& animator) {
        for (const char* state : {ShowState, HideState})
            if (!animator.Controller().FindState(state))
                throw Platform::InvalidOperationError("The animator of the screen '" + this->Owner().Name() +
                                                      "' has no state '" + state + "'");
        _animator = &animator;
        _stateEnded = animator.StateEnded().Subscribe([this](const std::string& state) {
            if (state == ShowState)
                Shown();
            else if (state == HideState)
                Hidden();
        });
    }

private:
    void Shown() {
        if (_isShown && !_isHiding) this->OnShowDone();
    }
    void Hidden() {
        if (!_isHiding) return;
        _isHiding = false;
        _isShown = false;
        this->OnHideDone();
        this->Owner().SetActive(false);
    }

    Platform::Engine::WeakRef<Platform::Ui::Animator> _animator;
    Platform::Rx::Subscription _stateEnded;
    bool _isShown = false;
    bool _isHiding = false;
};

}  // namespace UI::Core
