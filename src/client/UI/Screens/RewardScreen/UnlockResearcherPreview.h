#pragma once

// UnlockResearcherPreview: one researcher the next rank unlocks, shown on the rank-up state: Bind
// shows its card and plays its view in; Unlock plays the view out and then runs onDone.

#include <functional>
#include <memory>

#include "UI/Models/Managers/ManagerCardData.h"
#include "UI/Screens/RewardScreen/AbstractRewardStateView.h"
#include "UI/Views/ManagerCardView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace UI::Screens::RewardScreen {

class UnlockResearcherPreview final : public Platform::Engine::Component {
public:
    UnlockResearcherPreview(Views::ManagerCardView& card, AbstractRewardStateView& state) : _card(&card), _state(&state) {}

    void Bind(std::shared_ptr<Models::Managers::ManagerCardData> researcher);
    void Unlock(std::function<void()> onDone);

protected:
    void OnDisable() override;

private:
    Platform::Engine::WeakRef<Views::ManagerCardView> _card;
    Platform::Engine::WeakRef<AbstractRewardStateView> _state;
};

}  // namespace UI::Screens::RewardScreen
