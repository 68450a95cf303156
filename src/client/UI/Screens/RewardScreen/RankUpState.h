#pragma once

// RankUpState: the visual state of a RankReward: the present rank's avatar and name and the
// researchers the next rank unlocks (the highest rarities first, equal rarities in the reward's
// order, as many as there are preview slots). Continue (once per reward: the button hides first)
// shows the next rank, runs the rank-up (RankReward::Up), plays each shown preview's unlock in
// turn, and ends the state. The rewards the rank-up pays are recorded by the presentation service
// and follow on the same screen.

#include <vector>

#include "Modules/Rewards/RankReward.h"
#include "UI/Screens/RewardScreen/AbstractVisualState.h"
#include "UI/Screens/RewardScreen/UnlockResearcherPreview.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace UI::Screens::RewardScreen {

class RankUpState final : public AbstractVisualState<Modules::Rewards::RankReward> {
public:
    struct Parts {
        AbstractRewardStateView& AnimationState;
        Platform::Ui::Image& Icon;
        Platform::Ui::Text& LblCurrentName;
        Platform::Ui::Button& BtnContinue;
        std::vector<UnlockResearcherPreview*> Researchers;
    };

    explicit RankUpState(Parts parts);

    void StartState() override;
    void SetRank(TypedEntities::Level rank);
    void NextRank();

protected:
    void OnInit(RewardScreenModel&) override {}
    void OnSetData(const Modules::Rewards::RankReward& reward) override;
    void OnEntered() override { ShowContinue(true); }
    void OnExited() override {}

private:
    void ShowContinue(bool shown);
    Platform::Engine::Routine Unlocking();

    Platform::Engine::WeakRef<Platform::Ui::Image> _icon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblCurrentName;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnContinue;
    std::vector<Platform::Engine::WeakRef<UnlockResearcherPreview>> _researchers;
    Platform::Rx::Subscription _continue;
    bool _rankedUp = false;  // once per reward shown
};

}  // namespace UI::Screens::RewardScreen
