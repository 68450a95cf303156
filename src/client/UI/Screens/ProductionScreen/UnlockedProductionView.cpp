/*
 * Binds the row of an unlocked generator to its progress data. Init drops the previous binding and
 * subscribes to the new data; the fast flag then selects both the count text and the timers'
 * visibility. A tap on the button either buys or explains the price in a tooltip, and each
 * reported change of the amount plays effects. The data is held by plain pointer, so it must
 * outlive the binding.
 */
#include "UI/Screens/ProductionScreen/UnlockedProductionView.h"

#include "Game/Assets/IconsManager.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Effects/EffectPool.h"
#include "UI/Screens/ProductionScreen/PriceTooltipContent.h"
#include "UI/Text/LocaleKeyExt.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"

namespace UI::Screens::ProductionScreen {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;

// The widgets are checked before each use because they may be gone by then. The template registry
// is used unchecked and must outlive the view.
UnlockedProductionView::UnlockedProductionView(const Parts& parts)
    : _lblCount(&parts.Count), _timer(&parts.Timer), _timeLeft(&parts.TimeLeft), _resourceIcon(&parts.ResourceIcon),
      _btnPurchase(&parts.Purchase), _lblPurchaseCount(&parts.PurchaseCount), _progressState(&parts.ProgressState),
      _btnState(&parts.ButtonState), _tooltip(&parts.Tooltip), _templates(&parts.Templates),
      _effectAnchor(&parts.EffectAnchor), _shieldEffectContainer(&parts.ShieldEffectContainer) {}

void UnlockedProductionView::Init(IGenerationProgressData& data) {
    Dispose();
    // Set before the subscriptions, because BindCount and ShowTimers do nothing without it.
    _data = &data;
    if (auto* icon = _resourceIcon.Get()) icon->SetSprite(Game::Assets::IconsManager::GetIcon(data.GeneratedResource()).value_or(""));
    _disposableList += data.CanPurchase().Subscribe([this](bool canPurchase) {
        _canPurchase = canPurchase;
        if (auto* state = _btnState.Get()) state->SetState(canPurchase ? CanBuyState : CannotBuyState);
    });
    _disposableList += data.IsFast().Subscribe([this](bool isFast) {
        BindCount(isFast);
        ShowTimers();
        if (auto* state = _progressState.Get()) state->SetState(isFast ? FastState : NormalState);
    });
    // Both timer texts stay bound all the time; ShowTimers only switches which of them is visible.
    if (auto* timer = _timer.Get()) _timerText += Util::ObservableExtension::BindText(data.ProducingTime(), *timer);
    if (auto* timeLeft = _timeLeft.Get()) _timerText += Util::ObservableExtension::BindText(data.LeftTime(), *timeLeft);
    _disposableList += data.IsProduction().Subscribe([this](bool) { ShowTimers(); });
    if (auto* button = _btnPurchase.Get()) _disposableList += button->OnClick().Subscribe([this] { OnPurchaseClick(); });
    if (auto* label = _lblPurchaseCount.Get()) {
        // Both locale texts are kept in the same list as the label's binding, so they are released
        // together with it.
        auto& text = Views::KeepLocale(_disposableList, Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(PurchaseButton)));
        auto& name = Views::KeepLocale(_disposableList, Localization::LocalizationFacade::Resources().GetResourceName(data.SelfId()));
        text.BindLocaleParam("id_item", name).BindReactiveParam<BigDouble>("amount", data.MaxAmount());
        _disposableList += Util::ObservableExtension::BindText(text, *label);
    }
    _disposableList += data.AmountChanged().Subscribe(
        [this](BigDouble amount, bool isCrit, bool isProduction) { OnAmountChanged(amount, isCrit, isProduction); });
}

void UnlockedProductionView::BindCount(bool isFast) {
    // The count text has a list of its own, so that a change of the fast flag replaces this
    // binding alone and the old text does not keep writing to the same label.
    _countText.Dispose();
    auto* label = _lblCount.Get();
    if (!label || !_data) return;
    if (isFast) {
        auto& text = Views::KeepLocale(_countText, Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(PerSecond)));
        text.BindReactiveParam<Balance::ItemQuantity>("amount", _data->ProductionPerSecond());
        _countText += Util::ObservableExtension::BindText(text, *label);
    } else {
        _countText += Util::ObservableExtension::BindTextCorrectProperty(_data->ProduceAmount(), *label);
    }
}

void UnlockedProductionView::ShowTimers() {
    if (!_data) return;
    const bool fast = _data->IsFast().Value();
    const bool running = _data->IsProduction().Value();
    // At most one timer shows: the full producing time while idle, the time left while a
    // production runs, and neither when the generator is fast.
    if (auto* timer = _timer.Get()) timer->Owner().SetActive(!fast && !running);
    if (auto* timeLeft = _timeLeft.Get()) timeLeft->Owner().SetActive(!fast && running);
}

void UnlockedProductionView::OnPurchaseClick() {
    if (!_data) return;
    if (_canPurchase) {
        _data->Purchase();
        return;
    }
    auto* tooltip = _tooltip.Get();
    // A further tap while the tooltip is open leaves it as it is.
    if (!tooltip || tooltip->IsShown()) return;
    tooltip->Show(Tooltips::TailLocation::Bottom, *_templates, PriceTooltipContent::TemplateName, _data->PriceTooltip());
    // The frame takes the size of the rows shown.
    auto& content = tooltip->Content();
    if (content.Children().empty()) return;
    // The last child of the content supplies the size, which goes to the content node and then to
    // the tooltip's own frame.
    const auto size = content.Children().back()->SizeDelta();
    content.SetSizeDelta(size);
    if (auto* frame = Platform::Ui::RectTransform::Of(tooltip->Owner())) frame->SetSizeDelta(size);
}

void UnlockedProductionView::OnAmountChanged(const BigDouble& amount, bool isCrit, bool isProduction) {
    if (auto* shield = _shieldEffectContainer.Get()) {
        // The order of the cases matters: zero or a negative amount plays Remove even when it is
        // flagged as critical, and a critical gain plays Crit whether or not it was produced. A
        // plain gain of 10 plays Add when it came from elsewhere and no shield when it was
        // produced. The numbers below play in every case.
        if (!(amount > BigDouble::Zero)) {
            Effects::EffectPool::PlayShield(Effects::ShieldEffectType::Remove, *shield);
        } else if (isCrit) {
            Effects::EffectPool::PlayShield(Effects::ShieldEffectType::Crit, *shield);
        } else if (!isProduction) {
            Effects::EffectPool::PlayShield(Effects::ShieldEffectType::Add, *shield);
        }
    }
    if (auto* anchor = _effectAnchor.Get()) Effects::EffectPool::PlayNumbers(amount, isCrit, *anchor);
}

// Also runs at the start of Init, so it has to work when nothing is bound yet. Clearing _data
// makes the handlers that check it return early until the next Init.
void UnlockedProductionView::Dispose() {
    _countText.Dispose();
    _timerText.Dispose();
    if (auto* button = _btnPurchase.Get()) button->Cancel();
    if (auto* tooltip = _tooltip.Get()) tooltip->Hide();
    _disposableList.Dispose();
    _data = nullptr;
}

}  // namespace UI::Screens::ProductionScreen
