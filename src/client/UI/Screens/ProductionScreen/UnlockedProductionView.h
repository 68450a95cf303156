#pragma once

// UnlockedProductionView: the production block of a generator row: what one cycle pays (or, for a
// fast generator, the payout per second), the cycle time or the time left, and the buy button.
// The buy button repeats while held (RepeatButton): each repeat buys while a tap can buy, and
// otherwise shows the price tooltip above the button (a tooltip already shown stays as it is).
// Every change of the generator's count plays its effect: a spent unit the remove shield, a crit
// the crit shield, a purchase the add shield, and always the floating number. Init releases the
// previous binding first; Dispose (also on destroy) releases it, hides the tooltip and leaves the
// button without a listener.

#include <optional>
#include <string>

#include "UI/Screens/ProductionScreen/GeneratorProgressData.h"
#include "UI/Tooltips/TooltipView.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "UI/Views/Elements/RepeatButton.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"
#include "ui/Text.h"

namespace UI::Screens::ProductionScreen {

class UnlockedProductionView final : public Platform::Engine::Component {
public:
    static constexpr const char* PurchaseButton = "industry.purchase";
    static constexpr const char* PerSecond = "trade.persec";
    // The states of the buy button's look and of the block.
    static constexpr int CanBuyState = 0;
    static constexpr int CannotBuyState = 1;
    static constexpr int NormalState = 0;
    static constexpr int FastState = 1;

    struct Parts {
        Platform::Ui::Text& Count;
        Platform::Ui::Text& Timer;
        Platform::Ui::Text& TimeLeft;
        Platform::Ui::Image& ResourceIcon;
        Views::Elements::RepeatButton& Purchase;
        Platform::Ui::Text& PurchaseCount;
        Views::Elements::AbstractStateView& ProgressState;
        Views::Elements::AbstractStateView& ButtonState;
        Tooltips::TooltipView& Tooltip;
        // Where the price tooltip's content template is found.
        const Platform::Ui::TemplateRegistry& Templates;
        Platform::Ui::RectTransform& EffectAnchor;
        Platform::Ui::RectTransform& ShieldEffectContainer;
    };

    explicit UnlockedProductionView(const Parts& parts);

    void Init(IGenerationProgressData& data);
    void Dispose();

protected:
    void OnDestroy() override { Dispose(); }

private:
    void BindCount(bool isFast);
    void ShowTimers();
    void OnPurchaseClick();
    void OnAmountChanged(const Scripts::Utils::MathUtils::BigDouble& amount, bool isCrit, bool isProduction);

    Platform::Engine::WeakRef<Platform::Ui::Text> _lblCount;
    Platform::Engine::WeakRef<Platform::Ui::Text> _timer;
    Platform::Engine::WeakRef<Platform::Ui::Text> _timeLeft;
    Platform::Engine::WeakRef<Platform::Ui::Image> _resourceIcon;
    Platform::Engine::WeakRef<Views::Elements::RepeatButton> _btnPurchase;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblPurchaseCount;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _progressState;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _btnState;
    Platform::Engine::WeakRef<Tooltips::TooltipView> _tooltip;
    const Platform::Ui::TemplateRegistry* _templates;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _effectAnchor;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _shieldEffectContainer;

    IGenerationProgressData* _data = nullptr;
    bool _canPurchase = false;
    Platform::Rx::DisposableList _disposableList;
    Platform::Rx::DisposableList _countText;
    Platform::Rx::DisposableList _timerText;
};

}  // namespace UI::Screens::ProductionScreen
