#pragma once

// AlertScreen: the alert dialog, template "AlertScreen" of the "Screens" set: the message and two
// buttons side by side. Binding writes the message and gives button i the data's entry i (shown)
// or hides it; more entries than buttons log "Too many button datas! {0} expected {1}" and the
// extra ones are dropped. Both buttons are also the dialog's close buttons: a tap runs the
// entry's action and closes the alert (the close callback once, then Close).

#include <memory>
#include <vector>

#include "UI/Core/AbstractDialog.h"
#include "UI/Models/Alert/AlertModel.h"
#include "UI/Screens/Alerts/AlertButton.h"
#include "engine/WeakRef.h"
#include "ui/Text.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::Alerts {

class AlertScreen final : public Core::AbstractDialog<Models::Alert::AlertModel> {
public:
    static constexpr const char* TemplateName = "AlertScreen";
    static constexpr int ButtonCount = 2;

    AlertScreen(Core::DialogParts parts, std::vector<AlertButton*> buttons, Platform::Ui::Text& label);

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnBind(const std::shared_ptr<Models::Alert::AlertModel>& model) override;

private:
    std::vector<Platform::Engine::WeakRef<AlertButton>> _buttons;
    Platform::Engine::WeakRef<Platform::Ui::Text> _label;
};

}  // namespace UI::Screens::Alerts
