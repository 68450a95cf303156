/*
 * Fills a locked row with icons and two localized lines. Each line is a locale whose "id_item"
 * parameter is another locale, the item's name; both are handed to KeepLocale with the list that
 * also holds the label's subscription, so one Dispose covers the binding.
 */
#include "UI/Screens/ProductionScreen/LockedProductionView.h"

#include "Game/Assets/IconsManager.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Text/LocaleKeyExt.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"

namespace UI::Screens::ProductionScreen {

void LockedProductionView::Init(const IGeneratorLockedData& data) {
    Dispose();
    using Game::Assets::IconsManager;
    auto& names = Localization::LocalizationFacade::Resources();
    if (auto* icon = _selfIcon.Get()) icon->SetSprite(IconsManager::GetItemIcon(data.SelfResource()).value_or(""));
    if (auto* label = _lblHeader.Get()) {
        auto& text = Views::KeepLocale(_disposableList, Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(IndustryUnlock)));
        // The name is bound before the label subscribes, so the first text the label gets already
        // contains it.
        text.BindLocaleParam("id_item", Views::KeepLocale(_disposableList, names.GetResourceName(data.SelfResource())));
        _disposableList += Util::ObservableExtension::BindText(text, *label);
    }
    const auto& required = data.RequiredResource();
    if (auto* icon = _requireIcon.Get()) {
        // Set in both directions, because a row last bound without an unlock item has to show its
        // icon again when the next generator has one.
        icon->Owner().SetActive(required.has_value());
        if (required) icon->SetSprite(IconsManager::GetItemIcon(*required).value_or(""));
    }
    if (auto* label = _lblRequirement.Get()) {
        label->Owner().SetActive(required.has_value());
        if (required) {
            // Built only when there is an item to name. The amount is a static parameter, since it
            // is a plain number that does not change during the binding.
            auto& text = Views::KeepLocale(_disposableList, Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(IndustryProgress)));
            text.BindLocaleParam("id_item", Views::KeepLocale(_disposableList, names.GetResourceName(*required)))
                .BindStaticParam("amount", data.RequireAmount());
            _disposableList += Util::ObservableExtension::BindText(text, *label);
        }
    }
}

}  // namespace UI::Screens::ProductionScreen
