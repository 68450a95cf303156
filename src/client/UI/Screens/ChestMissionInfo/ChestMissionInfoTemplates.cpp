/*
 * One Register call passes the same registry to the dialog and then to the contents block, each of
 * which adds its own template.
 */
#include "UI/Screens/ChestMissionInfo/ChestMissionInfoTemplates.h"

#include "UI/Screens/ChestMissionInfo/ChestContentView.h"
#include "UI/Screens/ChestMissionInfo/ChestMissionInfoScreen.h"

namespace UI::Screens::ChestMissionInfo {

void ChestMissionInfoTemplates::Register(Platform::Ui::TemplateRegistry& registry) {
    ChestMissionInfoScreen::Register(registry);
    ChestContentView::Register(registry);
}

}  // namespace UI::Screens::ChestMissionInfo
