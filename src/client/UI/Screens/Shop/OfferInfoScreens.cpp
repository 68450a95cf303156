/*
 * Fills the researcher card dialog from its model. Each bind starts by releasing the previous one,
 * then hands the card to its view and ties three localised texts to their labels. The screen owns
 * those locales and their subscriptions until the next bind or its destruction.
 */
#include "UI/Screens/Shop/OfferInfoScreens.h"

#include "Game/Assets/IconsManager.h"
#include "UI/Text/LocaleKeyExt.h"
#include "Util/ObservableExtension.h"

namespace UI::Screens::Shop {

OfferCardInfoScreen::OfferCardInfoScreen(Core::DialogParts dialog, const Parts& parts)
    : ToggleDialog(std::move(dialog)),
      _nameText(&parts.NameText),
      _lvlText(&parts.LvlText),
      _descriptionText(&parts.DescriptionText),
      _industryImage(&parts.IndustryImage),
      _cardView(&parts.CardView) {}

void OfferCardInfoScreen::Release() {
    // Subscriptions go first, so no label is still bound to a locale when that locale is disposed.
    _disposableList.Dispose();
    for (auto& locale : _locales) locale->Dispose();
    _locales.clear();
}

void OfferCardInfoScreen::OnDestroy() {
    Release();
    ToggleDialog::OnDestroy();
}

void OfferCardInfoScreen::OnBind(const std::shared_ptr<OfferCardInfoModel>& model) {
    Release();
    _data = model ? model->CardData() : nullptr;
    if (!_data) return;
    if (auto* card = _cardView.Get()) card->Init(_data);
    if (auto* image = _industryImage.Get()) image->SetSprite(_data->Target().value_or(""));
    const auto bind = [this](const std::string& key, Platform::Engine::WeakRef<Platform::Ui::Text>& label) -> Text::ILocale& {
        // The locale is kept even when its label is gone, so the returned reference stays valid
        // for BindReactiveParam.
        auto& locale = *_locales.emplace_back(Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(key)));
        if (auto* live = label.Get()) _disposableList += Util::ObservableExtension::BindText(locale, *live);
        return locale;
    };
    const std::string id = _data->Id().ToString();
    bind("researcher." + id + ".name", _nameText);
    bind("researcher." + id + ".desc", _descriptionText);
    bind("level.x", _lvlText).BindReactiveParam("0", _data->Level());
}

}  // namespace UI::Screens::Shop
