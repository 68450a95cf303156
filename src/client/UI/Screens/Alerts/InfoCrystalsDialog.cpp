/*
 * Shows an InfoCrystalsModel in the shared missing-currency layout and passes taps on the action
 * button to it. OnBind writes the amount and the icon once, while the sub-header and the click are
 * subscriptions held in _disposableList, which is emptied before each bind, when hiding is done
 * and on destruction.
 */
#include "UI/Screens/Alerts/InfoCrystalsDialog.h"

#include "Game/Assets/IconsManager.h"
#include "UI/Core/UIManager.h"
#include "UI/Screens/Alerts/MissingCurrency.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::Alerts {

InfoCrystalsDialog::InfoCrystalsDialog(const InfoDialogParts& parts)
    : AbstractDialog(parts.Dialog()),
      _lblSubheader(&parts.Subheader),
      _lblAmount(&parts.Amount),
      _icon(&parts.AmountIcon),
      _btnShop(&parts.Action) {}

void InfoCrystalsDialog::OnBind(const std::shared_ptr<InfoCrystalsModel>& model) {
    _disposableList.Dispose();
    if (!model) return;
    if (auto* button = _btnShop.Get()) {
        // Held weakly, so the subscription does not keep the model alive; a tap after the model is
        // gone does nothing.
        std::weak_ptr<InfoCrystalsModel> weak = model;
        _disposableList += button->Clicked().Subscribe([weak] {
            if (auto bound = weak.lock()) bound->Click();
        });
    }
    if (auto* label = _lblSubheader.Get()) {
        // KeepLocale puts the text in the list, as the label's binding needs it to live on after
        // this block.
        auto& subheader = Views::KeepLocale(_disposableList, MissingCurrency::Subheader(model->NameColor(), model->NameLocale()));
        _disposableList += Util::ObservableExtension::BindText(subheader, *label);
    }
    if (auto* amount = _lblAmount.Get()) {
        const auto& color = model->NameColor();
        amount->SetString(model->RequireAmount().ToString());
        amount->SetColor(Platform::Ui::Color{color.R, color.G, color.B, color.A});
    }
    if (auto* icon = _icon.Get()) icon->SetSprite(Game::Assets::IconsManager::GetIcon(model->Required().Resource()).value_or(""));
}

void InfoCrystalsDialog::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](Platform::Ui::RectTransform& root) {
        root.Add<InfoCrystalsDialog>(InfoDialogParts::Build(root, TitleKey, ShopKey));
    });
}

}  // namespace UI::Screens::Alerts
