/*
 * Checks up front that an animator has the two states a reward view plays, and reads how long a
 * state lasts.
 */
#include "UI/Screens/RewardScreen/AbstractRewardStateView.h"

#include <string>

#include "engine/GameObject.h"
#include "errors/Error.h"

namespace UI::Screens::RewardScreen {

void AbstractRewardStateView::RequireShowAndHide(const Platform::Ui::Animator& animator) const {
    for (const char* clip : {"Show", "Hide"})
        if (!animator.Controller().FindState(clip))
            throw Platform::InvalidOperationError("The animator of '" + Owner().Name() + "' has no state '" + clip + "'");
}

// The lookup is dereferenced unchecked; calling RequireShowAndHide first covers "Show" and "Hide",
// but no other clip.
double AbstractRewardStateView::ClipLength(const Platform::Ui::Animator& animator, std::string_view clip) {
    return animator.Controller().States()[*animator.Controller().FindState(clip)].Length;
}

}  // namespace UI::Screens::RewardScreen
