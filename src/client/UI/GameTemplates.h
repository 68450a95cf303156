#pragma once

// GameTemplates: every template of the game, registered in one place: the root template with its
// loading screen and the network-error dialog, the toasts, and the screens.
//
//     Platform::Ui::TemplateRegistry registry;
//     UI::GameTemplates::Register(registry, {crashReporting, {version, settings, random}});
//     auto& ui = registry.Instantiate<UI::Core::UIManager>(UI::Core::UIRoot::Name, nullptr);

#include <memory>
#include <string>

#include "UI/Core/LoadingScreen.h"
#include "services/ICrashReportingService.h"
#include "ui/TemplateRegistry.h"

namespace VisualHelper {
class VisualHelper;
}

namespace UI {

class GameTemplates final {
public:
    struct Services {
        std::shared_ptr<Platform::Services::ICrashReportingService> CrashReporting;
        Core::LoadingScreen::Services Loading;
    };

    GameTemplates() = delete;
    // The registry must outlive the instances of its templates.
    // `palette`: the world palette the game keeps on the current world (the air-drop dialog's
    // colours); may be empty.
    static void Register(Platform::Ui::TemplateRegistry& registry, Services services,
                         std::shared_ptr<::VisualHelper::VisualHelper> palette = {});
    // The templates of a resource group's registry set, registered as the group loads (the game's
    // GameResourcesManager::GroupTemplates): a shipped world's kingdom background.
    static void RegisterGroup(Platform::Ui::TemplateRegistry& registry, const std::string& group);
};

}  // namespace UI
