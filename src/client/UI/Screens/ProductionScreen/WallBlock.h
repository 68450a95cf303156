#pragma once

// WallBlock: the panel above the generator list: the buy-amount button (its label is the
// multiplier's text, a tap moves to the next amount) and the boost button. While no boost runs
// the boost's hint bubble shows; while one runs its countdown shows instead. A boost tap while the
// boost feature is locked shows the locked hint for a moment and opens nothing; otherwise it hides
// the bubble and opens the boost offer. The boost button takes taps exactly while another boost
// may be added. Every subscription, that one included, belongs to the block: Init releases the
// previous binding, and a destroyed block is touched by nothing.
//
// BoostTooltip: the hint bubble's own button; a tap hides the bubble and drops its handler.

#include "Effects/DelayedDisable.h"
#include "UI/Screens/ProductionScreen/UpperPanelData.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "UI/Views/Elements/TimerView.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace UI::Screens::ProductionScreen {

class WallBlock final : public Platform::Engine::Component {
public:
    // _boostState and _amountState: 0 feature locked, 1 unlocked.
    static constexpr int LockedState = 0;
    static constexpr int UnlockedState = 1;

    struct Parts {
        Platform::Ui::Button& BtnPurchaseAmount;
        Platform::Ui::Text& LblPurchaseAmount;
        Platform::Ui::Button& BtnAdsBoost;
        Views::Elements::TimerView& BoostTimer;
        Platform::Engine::GameObject& BoostTooltip;
        Effects::DelayedDisable& X2LockedTooltip;
        Views::Elements::AbstractStateView& AmountState;
        Views::Elements::AbstractStateView& BoostState;
    };

    explicit WallBlock(const Parts& parts);

    // The data must outlive the binding (Dispose or destruction ends it).
    void Init(IUpperPanelData& data);
    void BoostClick();
    void OnInteractableUpdate(bool interactable);
    void Dispose() { _disposableList.Dispose(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnPurchaseAmount;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblPurchaseAmount;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnAdsBoost;
    Platform::Engine::WeakRef<Views::Elements::TimerView> _boostTimer;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _boostTooltip;
    Platform::Engine::WeakRef<Effects::DelayedDisable> _x2LockedTooltip;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _amountState;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _boostState;
    IUpperPanelData* _data = nullptr;
    bool _isBoostEnabled = false;
    Platform::Rx::DisposableList _disposableList;
};

class BoostTooltip final : public Platform::Engine::Component {
public:
    BoostTooltip(Platform::Engine::GameObject& object, Platform::Ui::Button& btnBoost);

    void BoostClicked();

protected:
    void OnDestroy() override { _click.Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _object;
    Platform::Rx::Subscription _click;
};

}  // namespace UI::Screens::ProductionScreen
