#pragma once

// ChestView: the visual state of a ChestReward: the chest's upper and lower halves and two buttons,
// shown once the state has appeared. "Open" queues the chest's items one by one and then their
// summary (UnpackChest); "Open fast" only the summary (FinalizeChest). Either hides both buttons
// and ends the state, so a chest is opened once.

#include "Modules/Rewards/ChestReward.h"
#include "UI/Screens/RewardScreen/AbstractVisualState.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace UI::Screens::RewardScreen {

class ChestView final : public AbstractVisualState<Modules::Rewards::ChestReward> {
public:
    struct Parts {
        AbstractRewardStateView& AnimationState;
        Platform::Ui::Image& Top;
        Platform::Ui::Image& Bottom;
        Platform::Ui::Button& BtnOpen;
        Platform::Ui::Button& BtnOpenFast;
    };

    explicit ChestView(Parts parts);

    void EndState() override;
    void OpenStandard();
    void OpenFast();

protected:
    void OnInit(RewardScreenModel& model) override { _chestProcessor = &model; }
    void OnSetData(const Modules::Rewards::ChestReward& chest) override;
    void OnEntered() override { ShowButtons(true); }
    void OnExited() override {}

private:
    void ShowButtons(bool shown);

    Platform::Engine::WeakRef<Platform::Ui::Image> _top;
    Platform::Engine::WeakRef<Platform::Ui::Image> _bottom;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnOpen;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnOpenFast;
    IChestProcessor* _chestProcessor = nullptr;
    bool _opened = false;  // once per chest shown
    Platform::Rx::DisposableList _buttons;
};

}  // namespace UI::Screens::RewardScreen
