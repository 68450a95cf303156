/*
 * Keeps two buttons, two hints and a countdown in step with the panel data. Init wires values to
 * widgets and taps to actions, and puts its subscriptions in one list, so a single Dispose cuts
 * them together. Taps go the other way: one moves the multiplier on, the other runs BoostClick,
 * which decides from the last reported enabled flag.
 */
#include "UI/Screens/ProductionScreen/WallBlock.h"

namespace UI::Screens::ProductionScreen {

WallBlock::WallBlock(const Parts& parts)
    : _btnPurchaseAmount(&parts.BtnPurchaseAmount),
      _lblPurchaseAmount(&parts.LblPurchaseAmount),
      _btnAdsBoost(&parts.BtnAdsBoost),
      _boostTimer(&parts.BoostTimer),
      _boostTooltip(&parts.BoostTooltip),
      _x2LockedTooltip(&parts.X2LockedTooltip),
      _amountState(&parts.AmountState),
      _boostState(&parts.BoostState) {}

void WallBlock::Init(IUpperPanelData& data) {
    // Without this, a second Init would leave the old handlers in place and one tap would step the
    // multiplier twice.
    Dispose();
    _data = &data;
    auto& multiplier = data.Multiplier();
    auto& ads = data.Ads();
    _disposableList += multiplier.MultiplierText().Subscribe([this](const std::string& text) {
        if (auto* label = _lblPurchaseAmount.Get()) label->SetString(text);
    });
    if (auto* button = _btnPurchaseAmount.Get())
        _disposableList += button->Clicked().Subscribe([&multiplier] { multiplier.ClickMultiplier(); });
    // The bubble and the countdown get opposite values from one report, so they are not switched
    // on together.
    _disposableList += ads.TimeLeft().Subscribe([this](const std::optional<TypedEntities::TimeStamp>& left) {
        if (auto* tooltip = _boostTooltip.Get()) tooltip->SetActive(!left.has_value());
        if (auto* timer = _boostTimer.Get()) timer->Owner().SetActive(left.has_value());
    });
    _disposableList += ads.IsEnabled().Subscribe([this](bool enabled) { _isBoostEnabled = enabled; });
    if (auto* timer = _boostTimer.Get()) timer->Init(&ads.TimeLeft());
    if (auto* button = _btnAdsBoost.Get()) _disposableList += button->Clicked().Subscribe([this] { BoostClick(); });
    _disposableList += ads.IsEnabled().Subscribe([this](bool enabled) {
        if (auto* state = _boostState.Get()) state->SetState(enabled ? UnlockedState : LockedState);
    });
    _disposableList += multiplier.IsEnabled().Subscribe([this](bool enabled) {
        if (auto* state = _amountState.Get()) state->SetState(enabled ? UnlockedState : LockedState);
    });
    // Held by the block, so that nothing writes to the button once the block is gone.
    _disposableList += ads.IsCanAdd().Subscribe([this](bool canAdd) { OnInteractableUpdate(canAdd); });
}

// The button's interactable state follows IsCanAdd, not IsEnabled, so a locked boost can still be
// tapped and has to be caught here.
void WallBlock::BoostClick() {
    if (!_data) return;
    if (!_isBoostEnabled) {
        if (auto* hint = _x2LockedTooltip.Get()) hint->Show();
        return;
    }
    // The next TimeLeft report without a value shows the bubble again.
    if (auto* tooltip = _boostTooltip.Get()) tooltip->SetActive(false);
    _data->Ads().ShowAds();
}

void WallBlock::OnInteractableUpdate(bool interactable) {
    if (auto* button = _btnAdsBoost.Get()) button->SetInteractable(interactable);
}

BoostTooltip::BoostTooltip(Platform::Engine::GameObject& object, Platform::Ui::Button& btnBoost) : _object(&object) {
    _click = btnBoost.Clicked().Subscribe([this] { BoostClicked(); });
}

// Works once: with the subscription gone, later taps no longer reach this handler.
void BoostTooltip::BoostClicked() {
    _click.Dispose();
    if (auto* object = _object.Get()) object->SetActive(false);
}

}  // namespace UI::Screens::ProductionScreen
