#pragma once

// AlertTemplates: registers the alert dialog ("AlertScreen") and the missing-currency dialogs
// ("InfoManaDialog", "InfoCrystalsDialog") in the "Screens" set.

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::Alerts {

struct AlertTemplates final {
    static void Register(Platform::Ui::TemplateRegistry& registry);
};

}  // namespace UI::Screens::Alerts
