#pragma once

// SettingsScreen: the settings dialog, the template "SettingsScreen" of the "Screens" set: the
// music and sound switches (animated CustomToggles), the notification and vibration switches
// (standard toggles), the language, the player's id and the app's version, and the links to the
// terms of use and the privacy policy. Values from the data never feed back into a command: a
// standard toggle is set without raising its change, a custom one only moves its target. Each tap
// runs its command once. The cheat button shows at bind in the cheat build only (CheatsBuilt),
// and hides once tapped.

#include <memory>

#include "UI/Core/AbstractDialog.h"
#include "UI/Models/Settings/SettingsModel.h"
#include "UI/Views/CustomToggle.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::Settings {

struct SettingsStyle {
    using Color = Platform::Ui::Color;
    using Vector2 = Platform::Ui::Vector2;
    static constexpr Color Dim = Color::Rgba(0x000000A0);
    static constexpr Vector2 PanelSize{1000.0f, 1380.0f};
    static constexpr Color Panel = Color::Rgba(0x2B3040FF);
    static constexpr Color Row = Color::Rgba(0x232733FF);
    static constexpr float Margin = 30.0f;
    static constexpr float TitleFont = 60.0f;
    static constexpr float TitleHeight = 110.0f;
    static constexpr Vector2 CloseSize{100.0f, 100.0f};
    static constexpr Color Close = Color::Rgba(0xB5483AFF);
    // The switch rows.
    static constexpr float RowsTop = 170.0f;
    static constexpr float RowHeight = 130.0f;
    static constexpr float RowSpacing = 16.0f;
    static constexpr float RowFont = 46.0f;
    static constexpr Vector2 CheckBox{90.0f, 90.0f};
    static constexpr Color CheckBack = Color::Rgba(0x5A606CFF);
    static constexpr Color CheckMark = Color::Rgba(0x4CAF50FF);
    // The buttons and the small texts at the bottom.
    static constexpr Vector2 ButtonSize{450.0f, 120.0f};
    static constexpr Color Button = Color::Rgba(0x3C6E9EFF);
    static constexpr Color Cheats = Color::Rgba(0x8E5BB5FF);
    static constexpr float ButtonFont = 42.0f;
    static constexpr float SmallFont = 32.0f;
    static constexpr Color SmallColor = Color::Rgba(0x9097A3FF);
};

class SettingsScreen final : public Core::AbstractDialog<Models::Settings::SettingsModel> {
public:
    using Model = Models::Settings::SettingsModel;
    static constexpr const char* TemplateName = "SettingsScreen";
#if BRINDLEMOOR_CHEATS
    static constexpr bool CheatsBuilt = true;
#else
    static constexpr bool CheatsBuilt = false;
#endif

    struct Parts {
        Core::DialogParts Dialog;
        Views::CustomToggle& ToggleMusic;
        Views::CustomToggle& ToggleSfx;
        Platform::Ui::Toggle& ToggleNotifications;
        Platform::Ui::Toggle& ToggleCaravan;  // the vibration switch
        Platform::Ui::Text& LabelId;
        Platform::Ui::Text& LabelVersion;
        Platform::Ui::Text& LblLanguage;
        Platform::Ui::Button& ButtonTerms;
        Platform::Ui::Button& ButtonPolicy;
        Platform::Ui::Button& BtnLanguage;
        Platform::Ui::Button& BtnCheats;
    };

    explicit SettingsScreen(Parts parts);

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnBind(const std::shared_ptr<Model>& model) override;
    void OnDestroy() override { _disposableList.Dispose(); }

private:
    using Value = Platform::Rx::IReadOnlyReactiveProperty<bool>;
    void BindCustom(Views::CustomToggle* toggle, const Value& value, std::function<void()> command);
    void BindStandard(Platform::Ui::Toggle* toggle, const Value& value, std::function<void()> command);

    Platform::Engine::WeakRef<Views::CustomToggle> _toggleMusic;
    Platform::Engine::WeakRef<Views::CustomToggle> _toggleSfx;
    Platform::Engine::WeakRef<Platform::Ui::Toggle> _toggleNotifications;
    Platform::Engine::WeakRef<Platform::Ui::Toggle> _toggleCaravan;
    Platform::Engine::WeakRef<Platform::Ui::Text> _labelId;
    Platform::Engine::WeakRef<Platform::Ui::Text> _labelVersion;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblLanguage;
    Platform::Engine::WeakRef<Platform::Ui::Button> _buttonTerms;
    Platform::Engine::WeakRef<Platform::Ui::Button> _buttonPolicy;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnLanguage;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnCheats;
    Models::Settings::ISettingsData* _data = nullptr;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::Settings
