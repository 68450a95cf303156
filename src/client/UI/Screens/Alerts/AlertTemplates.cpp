/*
 * Passes one registry to the three dialogs in turn, each of which adds its own builder under its
 * TemplateName.
 */
#include "UI/Screens/Alerts/AlertTemplates.h"

#include "UI/Screens/Alerts/AlertScreen.h"
#include "UI/Screens/Alerts/InfoCrystalsDialog.h"
#include "UI/Screens/Alerts/InfoManaDialog.h"

namespace UI::Screens::Alerts {

void AlertTemplates::Register(Platform::Ui::TemplateRegistry& registry) {
    AlertScreen::Register(registry);
    InfoManaDialog::Register(registry);
    InfoCrystalsDialog::Register(registry);
}

}  // namespace UI::Screens::Alerts
