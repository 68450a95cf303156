#pragma once

// AbstractRewardStateView: a view that animates one part of the reward screen in (Show) and out
// (Hide). Each runs its onDone once at its end; a Show or Hide that follows before the end
// replaces the pending onDone. Shown and Hidden are raised at those ends as well.

#include <functional>
#include <string_view>

#include "engine/Component.h"
#include "rx/Event.h"
#include "ui/Animator.h"

namespace UI::Screens::RewardScreen {

class AbstractRewardStateView : public Platform::Engine::Component {
public:
    using Done = std::function<void()>;

    virtual void Show(bool isSpeedup, Done onDone) = 0;
    virtual void Hide(bool isSpeedup, Done onDone) = 0;

    Platform::Rx::Event<>& Shown() { return _shown; }
    Platform::Rx::Event<>& Hidden() { return _hidden; }

protected:
    void CallShown() { _shown.Raise(); }
    void CallHidden() { _hidden.Raise(); }

    // Throws InvalidOperationError naming this view when `animator` lacks "Show" or "Hide".
    void RequireShowAndHide(const Platform::Ui::Animator& animator) const;
    // The length in seconds of the animator's state `clip` (which must exist).
    static double ClipLength(const Platform::Ui::Animator& animator, std::string_view clip);

private:
    Platform::Rx::Event<> _shown{"Shown"};
    Platform::Rx::Event<> _hidden{"Hidden"};
};

}  // namespace UI::Screens::RewardScreen
