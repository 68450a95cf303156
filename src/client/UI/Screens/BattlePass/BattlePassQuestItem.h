#pragma once

// BattlePassQuestItem: one quest slot of the battle pass. A slot without a quest shows the locked
// premium slot (its button asks for the premium pass). A quest waiting to unlock shows its timer
// and the price of unlocking it now; an unlocked one its description, progress, reward and token
// points, a replace button and, once completed, the collect button instead of the progress bar.

#include <functional>
#include <memory>

#include "UI/Screens/BattlePass/BattlePassQuest.h"
#include "UI/Views/Elements/ProgressBarView.h"
#include "UI/Views/Elements/TimerView.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"
#include "ui/Text.h"

namespace UI::Screens::BattlePass {

class BattlePassQuestItem final : public Platform::Engine::Component {
public:
    static constexpr const char* TemplateName = "BattlePassQuestItem";

    struct Parts {
        Platform::Engine::GameObject& LockedState;
        Platform::Engine::GameObject& UnlockedState;
        Platform::Engine::GameObject& CompleteLabel;
        Platform::Engine::GameObject& BpSlotLocked;
        Views::Elements::TimerView& LockTimer;
        Platform::Ui::Text& LblDesc;
        Platform::Ui::Text& LblProgress;
        Platform::Ui::Image& UnlockItemIcon;
        Platform::Ui::Text& LblUnlockCost;
        Views::Elements::ProgressBarView& ProgressBar;
        Platform::Ui::Image& RewardIcon;
        Platform::Ui::Text& RewardLabel;
        Platform::Ui::Image& PointsIcon;
        Platform::Ui::Text& PointsLabel;
        Platform::Ui::Button& BtnPickUp;
        Platform::Ui::Button& BtnReplace;
        Platform::Ui::Button& BtnUnlockNow;
        Platform::Ui::Button& BtnPremium;
    };

    explicit BattlePassQuestItem(const Parts& parts);

    // Shows the quest, or the locked premium slot for none (dropping what was shown before). The
    // quest must outlive the binding.
    void Init(std::shared_ptr<IBattlePassQuestData> data, std::function<void()> onPremium);
    // Removes the buttons' listeners, releases the timer and the progress bar, ends the bindings.
    void Dispose();
    const std::shared_ptr<IBattlePassQuestData>& Data() const { return _data; }

    // A slot under `root`.
    static BattlePassQuestItem& Build(Platform::Ui::RectTransform& root);
    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _lockedState;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _unlockedState;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _completeLabel;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _bpSlotLocked;
    Platform::Engine::WeakRef<Views::Elements::TimerView> _lockTimer;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblDesc;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblProgress;
    Platform::Engine::WeakRef<Platform::Ui::Image> _unlockItemIcon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblUnlockCost;
    Platform::Engine::WeakRef<Views::Elements::ProgressBarView> _progressBar;
    Platform::Engine::WeakRef<Platform::Ui::Image> _rewardIcon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _rewardLabel;
    Platform::Engine::WeakRef<Platform::Ui::Image> _pointsIcon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _pointsLabel;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnPickUp;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnReplace;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnUnlockNow;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnPremium;
    std::shared_ptr<IBattlePassQuestData> _data;
    Platform::Rx::DisposableList _disposableList;
    // The four buttons' listeners, removed by Dispose.
    Platform::Rx::DisposableList _listeners;
};

}  // namespace UI::Screens::BattlePass
