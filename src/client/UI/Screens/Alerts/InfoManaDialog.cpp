/*
 * Shows a NoSoftAlertModel in the shared layout: what is missing on the amount row, its price on
 * the action button. OnBind reads the amounts once, so the model's Inject has to have run by then.
 * Only the sub-header text and the click stay subscribed, held in _disposableList until the next
 * bind, the end of hiding or destruction.
 */
#include "UI/Screens/Alerts/InfoManaDialog.h"

#include "Game/Assets/IconsManager.h"
#include "UI/Core/UIManager.h"
#include "UI/Screens/Alerts/AlertStyle.h"
#include "UI/Screens/Alerts/MissingCurrency.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::Alerts {

namespace {

Platform::Ui::Color ToUi(const Util::Color& color) { return Platform::Ui::Color{color.R, color.G, color.B, color.A}; }

}  // namespace

InfoManaDialog::InfoManaDialog(const InfoDialogParts& parts)
    : AbstractDialog(parts.Dialog()),
      _lblRequireAmount(&parts.Amount),
      _lblHardAmount(&parts.ActionLabel),
      _lblSubheader(&parts.Subheader),
      _resourceIcon(&parts.AmountIcon),
      _hardIcon(&parts.ActionIcon),
      _btnPurchase(&parts.Action) {}

void InfoManaDialog::OnBind(const std::shared_ptr<NoSoftAlertModel>& model) {
    // Comes first, so that a rebind does not leave the button with two subscriptions and one tap
    // reaching two models. A null model stops here with the bindings gone.
    _disposableList.Dispose();
    if (!model) return;
    if (auto* icon = _resourceIcon.Get()) icon->SetSprite(model->Icon().value_or(""));
    if (auto* amount = _lblRequireAmount.Get()) {
        amount->SetColor(ToUi(model->ResourceColor()));
        amount->SetString(model->MissingAmount().ToString());
    }
    // An invalid offer has HardCost 0, which would read as free, so the label stays empty.
    if (auto* hard = _lblHardAmount.Get()) hard->SetString(model->IsValid() ? model->HardCost().ToString() : "");
    if (auto* icon = _hardIcon.Get()) icon->SetSprite(Game::Assets::IconsManager::GetIcon(model->HardCurrency()).value_or(""));
    if (auto* label = _lblSubheader.Get()) {
        auto& subheader = Views::KeepLocale(_disposableList, MissingCurrency::Subheader(model->ResourceColor(), model->ItemName()));
        _disposableList += Util::ObservableExtension::BindText(subheader, *label);
    }
    if (auto* button = _btnPurchase.Get()) {
        button->SetInteractable(model->IsValid());
        // This is the Image InfoDialogParts::Build put on the button's own object. Both colours
        // are written, so a rebind to a valid model undoes the disabled look.
        if (auto* back = button->Owner().GetComponent<Platform::Ui::Image>())
            back->SetColor(model->IsValid() ? AlertStyle::ActionColor : AlertStyle::ActionDisabled);
        std::weak_ptr<NoSoftAlertModel> weak = model;
        _disposableList += button->Clicked().Subscribe([weak] {
            if (auto bound = weak.lock()) bound->OnClick();
        });
    }
}

void InfoManaDialog::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](Platform::Ui::RectTransform& root) {
        // Without an action key the label stays free for the price and the icon beside it stays
        // on.
        root.Add<InfoManaDialog>(InfoDialogParts::Build(root, TitleKey, nullptr));
    });
}

}  // namespace UI::Screens::Alerts
