#pragma once

// RewardTest: shows one reward state view by hand (no caller; a control may be bound to
// TestShow) and logs "Shown" when it has appeared.

#include "UI/Screens/RewardScreen/AbstractRewardStateView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace UI::Screens::Old {

class RewardTest final : public Platform::Engine::Component {
public:
    explicit RewardTest(RewardScreen::AbstractRewardStateView& background) : _background(&background) {}

    void TestShow();

private:
    Platform::Engine::WeakRef<RewardScreen::AbstractRewardStateView> _background;
};

}  // namespace UI::Screens::Old
