#pragma once

// InfoManaDialog: the missing-soft-currency dialog, template "InfoManaDialog" of the "Screens" set:
// the sub-header ("nomana.subheader" with the resource's colour and name), the resource's icon
// with the missing amount and a purchase button showing the hard-currency cost (disabled when the
// model cannot price it). A tap on it confirms (NoSoftAlertModel::OnClick). Hiding done releases
// the bindings.

#include <memory>

#include "UI/Core/AbstractDialog.h"
#include "UI/Screens/Alerts/InfoDialogParts.h"
#include "UI/Screens/Alerts/NoSoftAlertModel.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::Alerts {

class InfoManaDialog final : public Core::AbstractDialog<NoSoftAlertModel> {
public:
    static constexpr const char* TemplateName = "InfoManaDialog";
    static constexpr const char* TitleKey = "nomana.title";

    explicit InfoManaDialog(const InfoDialogParts& parts);

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnBind(const std::shared_ptr<NoSoftAlertModel>& model) override;
    void OnHideDone() override { _disposableList.Dispose(); }
    void OnDestroy() override { _disposableList.Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblRequireAmount;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblHardAmount;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblSubheader;
    Platform::Engine::WeakRef<Platform::Ui::Image> _resourceIcon;
    Platform::Engine::WeakRef<Platform::Ui::Image> _hardIcon;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnPurchase;
    Platform::Rx::DisposableList _disposableList;  // the sub-header text among them
};

}  // namespace UI::Screens::Alerts
