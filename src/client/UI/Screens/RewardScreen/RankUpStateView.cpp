/*
 * Plays the rank-up screen's own show and hide clips around the animations of its cards and
 * reports the end through callbacks. Showing starts the cards together with the clip; hiding takes
 * the cards one at a time and plays the clip afterwards. _running holds the current routine, and
 * Show and Hide each stop it before starting another, so the two sequences do not overlap.
 */
#include "UI/Screens/RewardScreen/RankUpStateView.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Waits.h"
#include "errors/Error.h"

namespace UI::Screens::RewardScreen {

using Platform::Engine::Routine;

RankUpStateView::RankUpStateView(Platform::Ui::Animator& animation, std::vector<AbstractRewardStateView*> cards)
    : _animation(&animation) {
    RequireShowAndHide(animation);
    for (auto* card : cards) _cards.emplace_back(card);
}

double RankUpStateView::Length(const char* clip) const {
    auto* animation = _animation.Get();
    // Without an animator the length is zero, so showing completes without a clip to wait for.
    return animation ? ClipLength(*animation, clip) : 0.0;
}

void RankUpStateView::Show(bool isSpeedup, Done onDone) {
    Owner().SetActive(true);
    if (auto* animation = _animation.Get()) animation->Play(ShowClip);
    StopRoutine(_running);
    _running = StartRoutine(Showing(isSpeedup, std::move(onDone)));
}

Routine RankUpStateView::Showing(bool isSpeedup, Done onDone) {
    // The cards get no callback: completion depends on the length of this view's clip alone, even
    // if a card takes longer.
    for (const auto& card : _cards)
        if (auto* view = card.Get(); view && view->Owner().ActiveSelf()) view->Show(isSpeedup, nullptr);
    co_await Platform::Engine::WaitForSeconds(Length(ShowClip));
    CallShown();
    if (onDone) onDone();
}

void RankUpStateView::Hide(bool isSpeedup, Done onDone) {
    StopRoutine(_running);
    _running = StartRoutine(Hiding(isSpeedup, std::move(onDone)));
}

Routine RankUpStateView::Hiding(bool isSpeedup, Done onDone) {
    auto hidden = std::make_shared<int>(0);
    for (const auto& card : _cards) {
        auto* view = card.Get();
        // An inactive card is skipped, so the sequence does not wait on one that is not on screen.
        if (!view || !view->Owner().ActiveSelf()) continue;
        auto done = std::make_shared<bool>(false);
        view->Hide(isSpeedup, [hidden, done] {
            ++*hidden;
            *done = true;
        });
        const auto viewDone = [done] { return *done; };
        co_await Platform::Engine::WaitUntil(viewDone);
    }
    // Counts the active cards afresh at each check, so it holds whether or not hiding deactivates
    // them: after three hides, 3 >= 0 if they went inactive and 3 >= 3 if they stayed active.
    const auto allHidden = [this, hidden] {
        int active = 0;
        for (const auto& card : _cards)
            if (auto* view = card.Get(); view && view->Owner().ActiveSelf()) ++active;
        return *hidden >= active;
    };
    co_await Platform::Engine::WaitUntil(allHidden);
    if (auto* animation = _animation.Get()) animation->Play(HideClip);
    // Stops waiting HideLead seconds before the clip ends, so the hidden signal and the
    // deactivation below come slightly early.
    co_await Platform::Engine::WaitForSeconds(Length(HideClip) - HideLead);
    CallHidden();
    // Deactivated before the completion, which may show this view again for the next rank-up.
    Owner().SetActive(false);
    if (onDone) onDone();
}

}  // namespace UI::Screens::RewardScreen
