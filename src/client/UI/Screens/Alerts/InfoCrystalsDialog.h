#pragma once

// InfoCrystalsDialog: the missing-hard-currency dialog, template "InfoCrystalsDialog" of the
// "Screens" set: the sub-header ("nomana.subheader" with the colour and the resource's name), the
// missing amount and a button to the shop (InfoCrystalsModel::Click). Hiding done releases the
// bindings.

#include <memory>

#include "UI/Core/AbstractDialog.h"
#include "UI/Screens/Alerts/InfoCrystalsModel.h"
#include "UI/Screens/Alerts/InfoDialogParts.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::Alerts {

class InfoCrystalsDialog final : public Core::AbstractDialog<InfoCrystalsModel> {
public:
    static constexpr const char* TemplateName = "InfoCrystalsDialog";
    static constexpr const char* TitleKey = "nohard.title";
    static constexpr const char* ShopKey = "nohard.shop";

    explicit InfoCrystalsDialog(const InfoDialogParts& parts);

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnBind(const std::shared_ptr<InfoCrystalsModel>& model) override;
    void OnHideDone() override { _disposableList.Dispose(); }
    void OnDestroy() override { _disposableList.Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblSubheader;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblAmount;
    Platform::Engine::WeakRef<Platform::Ui::Image> _icon;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnShop;
    Platform::Rx::DisposableList _disposableList;  // the sub-header text among them
};

}  // namespace UI::Screens::Alerts
