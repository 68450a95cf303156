/*
 * Fills the slot of a resource or time skip reward. Build joins the common parts with an icon and
 * a back that changes colour by state; OnInit sets icon, name and amount and picks that state
 * through BackState. Only the name leaves a subscription behind, so it is all that Dispose has to
 * end.
 */
#include "UI/Screens/Offers/Items/ResourceItem.h"

#include <iterator>
#include <vector>

#include "Game/Assets/IconsManager.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Screens/Offers/Items/SlotParts.h"
#include "UI/Text/Formatter.h"
#include "UI/Views/Elements/StateColorView.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"

namespace UI::Screens::Offers::Items {

// The flags can overlap, so the order decides: a time skip in an event world has IsTime and
// IsEvent set and gets TimeBack.
int ResourceItem::BackState(const ResourceOfferItem& item) {
    if (item.IsTime) return TimeBack;
    if (item.IsHard) return HardBack;
    if (item.IsEvent) return SoftEventBack;
    return SoftMainBack;
}

void ResourceItem::OnInit(const std::shared_ptr<const ResourceOfferItem>& item) {
    Dispose();
    if (auto* icon = _icon.Get()) icon->SetSprite(Game::Assets::IconsManager::GetIcon(item->Id).value_or(""));
    if (auto* name = _lblName.Get())
        _disposableList += Util::ObservableExtension::BindText(
            Views::KeepLocale(_disposableList, Localization::LocalizationFacade::Resources().GetResourceName(item->Id)), *name);
    if (auto* amount = _lblAmount.Get()) amount->SetString(Text::Formatter::Format(item->Amount));
    if (auto* back = _back.Get()) back->SetState(BackState(*item));
}

ResourceItem& ResourceItem::Build(Platform::Ui::RectTransform& parent, const char* name) {
    using Style = OfferStyle;
    const auto parts = SlotParts::Build(parent, name, Style::ResourceBacks[SoftMainBack]);
    auto& icon = SlotParts::Icon(parts.Root);
    // The state is an index into this palette, so the order of ResourceBacks must match the
    // constants HardBack 0 to SoftEventBack 3.
    auto& back = parts.Root.Add<Views::Elements::StateColorView>(
        parts.Back, std::vector<Platform::Ui::Color>(std::begin(Style::ResourceBacks), std::end(Style::ResourceBacks)));
    return parts.Root.Add<ResourceItem>(icon, parts.Name, parts.Amount, back);
}

}  // namespace UI::Screens::Offers::Items
