#pragma once

// FinalRewardsState: the visual state of a chest's summary (ChestFinalRewards): its items at once in
// a grid of cells that fly in one by one from FromPoint and, after continue, out to ToPoint.
//   - Setup places a cell per item (as many as there are cells, in content order): one item at
//     (0, 0); up to four in two columns; five or six in three columns of two rows; seven or more in
//     three columns, rows from +sy down (SetPosition; sx, sy = Spacing).
//   - Appear: every AppearDelay the next cell starts a tween of AppearDuration from FromPoint to its
//     place; the continue button shows once the last tween has ended. Continue flies them out
//     (DisappearDelay, DisappearDuration) and then ends the state. Timings run on scaled time.
// Positions are anchored positions in the cells' parent, where FromPoint and ToPoint sit too. The
// state does not use a state view: StartState replaces the common one.

#include <memory>
#include <vector>

#include "Modules/Rewards/ChestReward.h"
#include "UI/Screens/RewardScreen/AbstractVisualState.h"
#include "UI/Screens/RewardScreen/ItemView.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Geometry.h"
#include "ui/RectTransform.h"

namespace UI::Screens::RewardScreen {

struct DurationSettings {
    float AppearDuration = 0.4f;
    float AppearDelay = 0.2f;
    float DisappearDuration = 0.4f;
    float DisappearDelay = 0.2f;
};

class FinalRewardsState final : public AbstractVisualState<Modules::Rewards::ChestFinalRewards> {
public:
    using Done = std::function<void()>;

    struct Parts {
        std::vector<ItemView*> ItemViews;
        Platform::Ui::Vector2 Spacing;
        Platform::Ui::RectTransform& FromPoint;
        Platform::Ui::RectTransform& ToPoint;
        Platform::Ui::Button& BtnContinue;
        DurationSettings Normal{};
        DurationSettings Speedup{};
    };

    explicit FinalRewardsState(Parts parts);

    void StartState() override;
    void Setup(const Modules::Rewards::ItemRewards& items);
    void SetPosition(ItemView& view, int count, int index) const;
    void Show(bool isSpeedup, Done onDone);
    // Starts the disappear sequence.
    void Hide(bool isSpeedup, Done onDone);
    void Continue();

    int ActiveCount() const { return _activeCount; }

protected:
    void OnInit(RewardScreenModel&) override {}
    void OnSetData(const Modules::Rewards::ChestFinalRewards& summary) override { Setup(summary.Content()); }
    void OnEntered() override { ShowContinue(true); }
    void OnExited() override {}

private:
    const DurationSettings& Timings() const { return _isSpeedup ? _speedup : _normal; }
    // The cells fly in from FromPoint to their places, or out to ToPoint (then the state goes).
    Platform::Engine::Routine Fly(bool appear, Done onDone);
    void ShowContinue(bool shown);

    std::vector<Platform::Engine::WeakRef<ItemView>> _itemViews;
    Platform::Ui::Vector2 _spacing;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _fromPoint;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _toPoint;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnContinue;
    DurationSettings _normal;
    DurationSettings _speedup;
    int _activeCount = 0;
    bool _isSpeedup = false;
    Platform::Rx::Subscription _continue;
};

}  // namespace UI::Screens::RewardScreen
