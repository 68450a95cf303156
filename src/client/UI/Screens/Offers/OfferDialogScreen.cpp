/*
 * Connects the offer dialog's model to its panel. Register describes how the template is built,
 * OnBind fills the panel from the model, and Release empties it on rebinding, after hiding and on
 * destruction. The panel is held weakly, so Release does nothing once it is gone.
 */
#include "UI/Screens/Offers/OfferDialogScreen.h"

#include "UI/Core/UIManager.h"
#include "UI/Screens/Offers/OfferStyle.h"
#include "ui/Builders.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::Offers {

using Platform::Ui::RectTransform;
using Style = OfferDialogStyle;

OfferDialogScreen::OfferDialogScreen(Core::DialogParts parts, OfferView& offerView)
    : AbstractDialog(std::move(parts)), _offerView(&offerView) {}

void OfferDialogScreen::OnBind(const std::shared_ptr<OfferDialogModel>& model) {
    // Comes before the null check, so binding an empty model also clears the previous offer.
    Release();
    auto* view = _offerView.Get();
    if (!model || !view) return;
    // The panel stores the click callback; a strong capture would keep the model alive for as long
    // as it does.
    std::weak_ptr<OfferDialogModel> weak = model;
    view->Init(model->OfferData(), [weak] {
        if (auto bound = weak.lock()) bound->OnOfferPurchase();
    });
}

void OfferDialogScreen::Release() {
    if (auto* view = _offerView.Get()) view->Dispose();
}

void OfferDialogScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        root.Stretch();
        auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, OfferStyle::PanelSize);
        auto& view = OfferView::Build(panel);
        auto& close = TextButton("Close", panel,
                                 {"button_close", Style::CloseColor,
                                  {Style::CloseFont, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink},
                                  Padding::All(4.0f)},
                                 "\u00D7");
        // In the 900 wide panel the button spans 780 to 880, clear of a centred 640 wide name
        // ending at 770.
        close.Node().Pin({1.0f, 1.0f}, {-20.0f, -20.0f}, Style::CloseSize);
        root.Add<OfferDialogScreen>(Core::DialogParts{panel, {&close}, Style::Dim}, view);
    });
}

}  // namespace UI::Screens::Offers
