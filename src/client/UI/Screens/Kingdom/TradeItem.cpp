/*
 * Connects one trade's live values to a row's widgets and sends the row's tap back to that trade.
 * Init drops the old binding, fills the row and leaves its subscriptions in one list and its
 * locales in another, which Dispose empties together. The button's subscription is held apart from
 * both and reads the current trade at the moment of the tap.
 */
#include "UI/Screens/Kingdom/TradeItem.h"

#include "Game/Assets/IconsManager.h"
#include "UI/Text/LocaleKeyExt.h"
#include "Util/ObservableExtension.h"

namespace UI::Screens::Kingdom {

TradeItem::TradeItem(const Parts& parts)
    : _softIcon(&parts.SoftIcon),
      _lblTradeAmount(&parts.LblTradeAmount),
      _lockState(&parts.LockState),
      _questState(&parts.QuestState),
      _progress(&parts.Progress),
      _questTarget(&parts.QuestTarget),
      _btnTake(&parts.BtnTake) {
    for (auto* icon : parts.IndustryIcon) _industryIcon.emplace_back(icon);
}

namespace {

// The key's live text with "amount" following `amount`, written into `label`.
std::shared_ptr<Text::ILocale> AmountText(const char* key, const Platform::Rx::IReadOnlyReactiveProperty<Scripts::Utils::MathUtils::BigDouble>& amount,
                                          Platform::Ui::Text* label, Platform::Rx::DisposableList& list) {
    // The amount is bound before the label, so the text has its parameter when the label starts
    // following it. The caller must keep the returned locale and dispose of it.
    auto locale = Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(key));
    locale->BindReactiveParam("amount", amount);
    if (label) list += Util::ObservableExtension::BindText(*locale, *label);
    return locale;
}

}  // namespace

void TradeItem::Init(std::shared_ptr<ITradeItemData> data) {
    Dispose();
    _data = std::move(data);
    // With no trade the row stays released and its widgets keep what they last showed; the tap
    // handler's own null check then makes a tap do nothing.
    if (!_data) return;
    auto& trade = *_data;
    if (auto* bar = _progress.Get()) bar->Init(trade.Progress());
    _locales.push_back(AmountText(BonusKey, trade.CurrentBonus(), _lblTradeAmount.Get(), _disposableList));
    if (auto* state = _lockState.Get()) state->SetState(1);
    _locales.push_back(AmountText(TargetKey, trade.Target(), _questTarget.Get(), _disposableList));
    _disposableList += trade.CanCollect().Subscribe([this](bool canCollect) {
        if (auto* state = _questState.Get()) state->SetState(canCollect ? 1 : 0);
    });
    if (auto* icon = _softIcon.Get()) icon->SetSprite(Game::Assets::IconsManager::GetIcon(trade.PrimaryResourceId()).value_or(""));
    const auto industry = Game::Assets::IconsManager::GetIcon(trade.IndustryItemId()).value_or("");
    for (auto& image : _industryIcon)
        if (auto* live = image.Get()) live->SetSprite(industry);
    // The one listener of the button: a row bound again does not trade twice per tap.
    if (auto* button = _btnTake.Get())
        _take = button->Clicked().Subscribe([this] {
            if (_data) _data->Collect();
        });
}

void TradeItem::Dispose() {
    // Label bindings go before the locales they listen to, so no label follows a disposed locale.
    _disposableList.Dispose();
    for (auto& locale : _locales) locale->Dispose();
    _locales.clear();
    if (auto* bar = _progress.Get()) bar->Dispose();
}

}  // namespace UI::Screens::Kingdom
