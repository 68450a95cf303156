/*
 * Fills the slot of a researcher reward. Build takes the common slot parts, adds a scaled card and
 * moves the two text lines under it. OnInit writes the amount, binds the localized name and passes
 * the card data on. The name's subscription lives in the disposable list until Dispose or the next
 * OnInit.
 */
#include "UI/Screens/Offers/Items/ManagerItem.h"

#include <string>

#include "Localization/LocalizationFacade.h"
#include "UI/Screens/Offers/Items/SlotParts.h"
#include "UI/Text/Formatter.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"

namespace UI::Screens::Offers::Items {

void ManagerItem::OnInit(const std::shared_ptr<const ManagerOfferItem>& item) {
    // A slot can be filled again: without this, the previous item's name binding would stay active
    // on the same label.
    Dispose();
    if (auto* amount = _lblAmount.Get()) {
        // Appended, not "x" + text: GCC 12's -Wrestrict misreads that insert at -O3.
        std::string text = "x";
        text += Text::Formatter::Format(item->Amount);
        amount->SetString(text);
    }
    if (auto* name = _lblName.Get())
        _disposableList += Util::ObservableExtension::BindText(
            Views::KeepLocale(_disposableList, Localization::LocalizationFacade::Researchers().GetManagerName(item->Id)), *name);
    if (auto* card = _managerCardView.Get(); card && item->CardData) card->Init(item->CardData);
}

void ManagerItem::Dispose() {
    _disposableList.Dispose();
    if (auto* card = _managerCardView.Get()) card->Dispose();
}

ManagerItem& ManagerItem::Build(Platform::Ui::RectTransform& parent, const char* name) {
    using Style = OfferStyle;
    const auto parts = SlotParts::Build(parent, name, Style::ChestBack);
    auto& cardRoot = Platform::Ui::Child("Card", parts.Root);
    auto& card = Views::ManagerCardView::Build(cardRoot);
    // The card keeps its own size, drawn at the slot's scale above the two lines.
    cardRoot.Pin({0.5f, 1.0f}, {0.0f, -10.0f}, cardRoot.SizeDelta()).SetScale(Style::CardScale);
    // At scale 0.5 the 420 high card takes 210, so it ends at 10 + 210 = 220, above the amount at
    // 226; the name follows at 226 + 56 = 282.
    parts.Amount.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::CardAmountY}, Style::SlotLine);
    parts.Name.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::CardNameY}, Style::SlotLine);
    return parts.Root.Add<ManagerItem>(parts.Amount, parts.Name, card);
}

}  // namespace UI::Screens::Offers::Items
