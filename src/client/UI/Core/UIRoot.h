#pragma once

// UIRoot: the root template of the game's UI, "UIRoot" in the set "Root": a canvas with the
// screen manager, and under it, in drawing order, the screen container ("Screens"), the effect
// pool ("Effects", its idle floating numbers and bursts), the tooltip
// manager with its back button and frame ("Tooltips"), the placeholder toasts ("Placeholder"),
// the tutorial's overlay ("TutorialBlock": input lock, hint arrow, speech points), the twirl transition ("Twirl"), the loading screen ("Loading") and the network-error slot
// ("NetworkError"), which the world loading fills with its dialog. The toast is the template
// "PlaceholderItem" of the set "Toasts".
//
//     UIRoot::Register(registry, {crashReporting, {version, settings, random}, buildNetErrorDialog});
//     auto& ui = registry.Instantiate<UIManager>(UIRoot::Name, nullptr);

#include <functional>
#include <memory>

#include "UI/Core/INetErrorDialog.h"
#include "UI/Core/LoadingScreen.h"
#include "services/ICrashReportingService.h"
#include "ui/Color.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"

namespace UI::Core {

struct UIRootStyle {
    static constexpr Platform::Ui::Vector2 TooltipSize{600.0f, 300.0f};
    static constexpr float TailSize = 40.0f;
    static constexpr Platform::Ui::Color TooltipColor = Platform::Ui::Color::Rgba(0xF4E9D2FF);
    static constexpr Platform::Ui::Color ToastColor = Platform::Ui::Color::Rgba(0x2B2F3AE6);
    static constexpr Platform::Ui::Vector2 ToastSize{700.0f, 120.0f};
    static constexpr float ToastY = 360.0f;
    static constexpr float ToastFontSize = 44.0f;
    static constexpr float TwirlPower = 30.0f;
    static constexpr Platform::Ui::Color LoadingBackground = Platform::Ui::Color::Rgba(0x1E2230FF);
    // The bar's unfilled part: darker than its fill, lighter than the background.
    static constexpr Platform::Ui::Color ProgressTrack = Platform::Ui::Color::Rgba(0x3A4156FF);
    static constexpr Platform::Ui::Vector2 ProgressSize{800.0f, 40.0f};
    static constexpr float ProgressY = 300.0f;
    static constexpr float TipY = 420.0f;
    static constexpr float VersionY = 60.0f;
    static constexpr float UserIdY = 110.0f;
    static constexpr float LabelWidth = 1000.0f;
    static constexpr float LabelHeightPerFontSize = 1.5f;
    static constexpr float SmallFontSize = 30.0f;
    static constexpr float TipFontSize = 40.0f;
};

class UIRoot final {
public:
    static constexpr const char* Set = "Root";
    static constexpr const char* Name = "UIRoot";
    static constexpr const char* ToastSet = "Toasts";
    static constexpr const char* ToastName = "PlaceholderItem";
    static constexpr const char* ToastTextKey = "placeholder.soon";

    using NetErrorBuilder = std::function<INetErrorDialog&(Platform::Ui::RectTransform& slot)>;

    struct Services {
        std::shared_ptr<Platform::Services::ICrashReportingService> CrashReporting;
        LoadingScreen::Services Loading;
        // Builds the network-error dialog into its slot; empty: none yet.
        NetErrorBuilder NetworkError;
    };

    // Registers "UIRoot" and "PlaceholderItem"; the registry must outlive their instances.
    static void Register(Platform::Ui::TemplateRegistry& registry, Services services);
};

}  // namespace UI::Core
