#pragma once

// ChestMissionInfoTemplates: the chest and mission info dialog ("Screens") and the chest contents
// tooltip ("Tooltips").

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::ChestMissionInfo {

class ChestMissionInfoTemplates final {
public:
    static void Register(Platform::Ui::TemplateRegistry& registry);
};

}  // namespace UI::Screens::ChestMissionInfo
