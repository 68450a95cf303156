#pragma once

// RewardScreenView: the old reward screen, template "RewardScreenView" of the "Screens" set.
// Nothing in the game shows it. It walks a list of records on frame-driven routines:
//   - ShowRewards appends the records (a running presentation takes them at the end of its list)
//     and keeps OnDone (never run); a screen not shown yet activates and shows its background.
//   - Background shown: the list runs, then the background hides; hidden: the screen goes.
//   - ChestData: the chest state, then Open (continue) or Open fast; unless fast, the chest's items
//     one by one; then the summary (shown without new content) and its continue.
//   - ItemData: the item state until continue (with speed-up on, it goes at once).
//   - RankUpData: the rank-up state until the new-rank view's continue.
//   - ManagerUpData: the researcher-upgrade panel until it is done.
//   - any other record (or null) is skipped.
// Two primary presses within 0.5 s of real time turn speed-up on until the screen is deactivated.

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "Modules/Old/ManagerUpgradeState.h"
#include "UI/Screens/Old/NewRankView.h"
#include "UI/Screens/Old/RewardViewData.h"
#include "UI/Screens/RewardScreen/AbstractRewardStateView.h"
#include "UI/Screens/RewardScreen/FinalRewardsState.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/InputEvents.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::Old {

class RewardScreenView final : public Platform::Engine::Component {
public:
    static constexpr const char* TemplateName = "RewardScreenView";
    static constexpr double SpeedupDelta = 0.5;
    using Records = std::deque<std::shared_ptr<RewardViewData>>;

    struct Parts {
        RewardScreen::AbstractRewardStateView& BackgroundState;
        RewardScreen::AbstractRewardStateView& ChestState;
        RewardScreen::AbstractRewardStateView& ItemState;
        RewardScreen::AbstractRewardStateView& RankUp;
        Modules::Old::ManagerUpgradeState& ManagerUpgrade;
        RewardScreen::FinalRewardsState& FinalRewards;
        Platform::Ui::Button& BtnContinueFull;
        Platform::Ui::Button& BtnContinueSmall;
        Platform::Ui::Button& BtnFastOpen;
        Platform::Engine::GameObject& ChestView;
        Platform::Engine::GameObject& ItemView;
        NewRankView& NewRank;
    };
    explicit RewardScreenView(Parts parts);

    static void Register(Platform::Ui::TemplateRegistry& registry);

    void ShowRewards(const RewardScreenData& data);
    bool IsShown() const { return _isShown; }
    bool IsSpeedup() const { return _speedup; }
    bool SkipsChestContent() const { return _skipChestContent; }
    const Records& Rewards() const { return _rewards; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Flag = std::shared_ptr<bool>;

    void Continue();
    void OnPointer(const Platform::Engine::PointerEvent& event);
    void BackgroundShown();
    void BackgroundHidden();
    // A completion that raises the flag (shared, since a state may finish after its routine).
    static std::function<void()> Raise(const Flag& flag) {
        return [flag] { *flag = true; };
    }
    // The next continue press raises the flag.
    Flag NextPress();
    Platform::Engine::Routine RunAll();
    Platform::Engine::Routine RunList(Records* list);
    Platform::Engine::Routine ChestRoutine(std::shared_ptr<ChestData> chest);
    Platform::Engine::Routine ItemRoutine();
    Platform::Engine::Routine RankRoutine();
    Platform::Engine::Routine ManagerRoutine(std::shared_ptr<ManagerUpData> record);
    static void SetShown(Platform::Ui::Button* button, bool shown);

    Platform::Engine::WeakRef<RewardScreen::AbstractRewardStateView> _backgroundState;
    Platform::Engine::WeakRef<RewardScreen::AbstractRewardStateView> _chestState;
    Platform::Engine::WeakRef<RewardScreen::AbstractRewardStateView> _itemState;
    Platform::Engine::WeakRef<RewardScreen::AbstractRewardStateView> _rankUp;
    Platform::Engine::WeakRef<Modules::Old::ManagerUpgradeState> _managerUpgrade;
    Platform::Engine::WeakRef<RewardScreen::FinalRewardsState> _finalRewards;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnContinueFull;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnContinueSmall;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnFastOpen;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _chestView;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _itemView;
    Platform::Engine::WeakRef<NewRankView> _newRankView;

    bool _speedup = false;
    Records _rewards;
    std::function<void()> _onDone;
    std::function<void()> _onContinue;
    bool _isShown = false;
    bool _fastOpen = false;
    double _lastClick = 0.0;
    bool _skipChestContent = false;
    Platform::Rx::DisposableList _buttons;
    Platform::Rx::DisposableList _background;
    Platform::Rx::Subscription _pointer;
};

}  // namespace UI::Screens::Old
