#pragma once

// RankUpStateView: the rank-up state's view. Show activates it, plays "Show" and the Show of every
// active card view under it, and completes after the "Show" state's length. Hide first waits for
// the Hide of each active card view in turn, then plays "Hide" and completes 0.1 s before its end,
// deactivating the view (before the completion, which
// may show it again). Waits are on scaled time.

#include <vector>

#include "UI/Screens/RewardScreen/AbstractRewardStateView.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "ui/Animator.h"

namespace UI::Screens::RewardScreen {

class RankUpStateView final : public AbstractRewardStateView {
public:
    static constexpr const char* ShowClip = "Show";
    static constexpr const char* HideClip = "Hide";
    static constexpr double HideLead = 0.1;

    // Throws InvalidOperationError when the animator lacks "Show" or "Hide".
    RankUpStateView(Platform::Ui::Animator& animation, std::vector<AbstractRewardStateView*> cards);

    void Show(bool isSpeedup, Done onDone) override;
    void Hide(bool isSpeedup, Done onDone) override;

private:
    double Length(const char* clip) const;
    Platform::Engine::Routine Showing(bool isSpeedup, Done onDone);
    Platform::Engine::Routine Hiding(bool isSpeedup, Done onDone);

    Platform::Engine::WeakRef<Platform::Ui::Animator> _animation;
    std::vector<Platform::Engine::WeakRef<AbstractRewardStateView>> _cards;
    Platform::Engine::RoutineHandle _running;
};

}  // namespace UI::Screens::RewardScreen
