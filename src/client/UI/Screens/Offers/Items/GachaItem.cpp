/*
 * Fills one offer slot with a chest item and lets go of it again. OnInit gathers the bindings of
 * the amount, the name and the info button in _disposableList; Dispose ends them and drops the
 * item, so the slot can take another one. Build makes the parts, which the view refers to weakly.
 */
#include "UI/Screens/Offers/Items/GachaItem.h"

#include "Game/Assets/IconsManager.h"
#include "Localization/LocalizationFacade.h"
#include "TypedEntities/LocaleKey.h"
#include "UI/Screens/Offers/Items/SlotParts.h"
#include "UI/Text/LocaleKeyExt.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"

namespace UI::Screens::Offers::Items {

void GachaItem::OnInit(const std::shared_ptr<const GachaOfferItem>& item) {
    // Has to come before _item is set, because Dispose resets it.
    Dispose();
    _item = item;
    if (auto* icon = _icon.Get()) icon->SetSprite(Game::Assets::IconsManager::GetIcon(item->Id).value_or(""));
    if (auto* amount = _lblAmount.Get()) {
        auto& count = Views::KeepLocale(_disposableList, Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey("number.x")));
        // The count is bound before the text, so the label's first text can already contain it.
        count.BindStaticParam("0", item->Amount);
        _disposableList += Util::ObservableExtension::BindText(count, *amount);
    }
    if (auto* name = _lblName.Get())
        _disposableList += Util::ObservableExtension::BindText(
            Views::KeepLocale(_disposableList, Localization::LocalizationFacade::Gacha().GetChestName(item->Id)), *name);
    if (auto* button = _btnInfo.Get())
        _disposableList += button->Clicked().Subscribe([this] {
            // The item is read at the click, not captured, so the content shown is that of the
            // item held then.
            if (auto* info = _info.Get(); info && _item) _item->ShowInfo(*info);
        });
}

void GachaItem::Dispose() {
    _disposableList.Dispose();
    _item.reset();
}

GachaItem& GachaItem::Build(Platform::Ui::RectTransform& parent, const char* name) {
    using Style = OfferStyle;
    const auto parts = SlotParts::Build(parent, name, Style::ChestBack);
    auto& icon = SlotParts::Icon(parts.Root);
    auto& info = Platform::Ui::TextButton("Info", parts.Root, {"card_frame", Style::InfoColor, Style::Info, Platform::Ui::Padding::All(2.0f)},
                                          "i");
    info.Node().Pin({1.0f, 1.0f}, {-6.0f, -6.0f}, Style::InfoSize);
    // The info button's own node goes in last, as the place ShowInfo points at.
    return parts.Root.Add<GachaItem>(icon, parts.Amount, parts.Name, info, info.Node());
}

}  // namespace UI::Screens::Offers::Items
