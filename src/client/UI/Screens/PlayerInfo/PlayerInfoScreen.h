#pragma once

// PlayerInfoScreen: the player info dialog, the template "PlayerInfoScreen" of the "Screens" set:
// the rank's avatar and name, the missions done towards the next rank (a text and the segmented
// RankProgressBar), the settings and news buttons and a close button. The close button is also one
// of the dialog's close buttons: a tap closes through both, and the second hide does nothing. The
// events button is a developer's button: it shows only in the cheat build and does nothing. Bound
// once per world; the bindings follow the rank while the dialog is shown and hidden again.

#include <memory>

#include "UI/Core/AbstractDialog.h"
#include "UI/Models/PlayerInfo/PlayerInfoModel.h"
#include "UI/Screens/ProductionScreen/RankProgressBar.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::PlayerInfo {

struct PlayerInfoStyle {
    using Color = Platform::Ui::Color;
    using Vector2 = Platform::Ui::Vector2;
    static constexpr Color Dim = Color::Rgba(0x000000A0);
    static constexpr Vector2 PanelSize{1000.0f, 1000.0f};
    static constexpr Color Panel = Color::Rgba(0x2B3040FF);
    static constexpr float Margin = 30.0f;
    static constexpr Vector2 CloseSize{100.0f, 100.0f};
    static constexpr Color Close = Color::Rgba(0xB5483AFF);
    static constexpr float CloseFont = 60.0f;
    // The avatar and the rank's name under it.
    static constexpr Vector2 Avatar{260.0f, 260.0f};
    static constexpr float AvatarTop = 80.0f;
    static constexpr float RankFont = 64.0f;
    static constexpr float RankTop = 360.0f;
    // The missions towards the next rank.
    static constexpr float ProgressFont = 40.0f;
    static constexpr Color ProgressColor = Color::Rgba(0xC9CED8FF);
    static constexpr float ProgressTop = 470.0f;
    static constexpr Vector2 Bar{800.0f, 50.0f};
    static constexpr float BarTop = 560.0f;
    // The buttons at the bottom.
    static constexpr Vector2 ButtonSize{400.0f, 130.0f};
    static constexpr Color Button = Color::Rgba(0x3C6E9EFF);
    static constexpr Color Debug = Color::Rgba(0x8E5BB5FF);
    static constexpr float ButtonFont = 44.0f;
    static constexpr float ButtonsBottom = 60.0f;
};

class PlayerInfoScreen final : public Core::AbstractDialog<Models::PlayerInfo::PlayerInfoModel> {
public:
    using Model = Models::PlayerInfo::PlayerInfoModel;
    static constexpr const char* TemplateName = "PlayerInfoScreen";

    struct Parts {
        Core::DialogParts Dialog;  // its close buttons include ButtonClose
        Platform::Ui::Image& ImageIcon;
        Platform::Ui::Text& LabelRank;
        Platform::Ui::Text& LabelProgress;
        Platform::Ui::Button& ButtonClose;
        Platform::Ui::Button& ButtonGears;
        Platform::Ui::Button& ButtonNews;
        Platform::Ui::Button& BtnEventsEnable;
        ProductionScreen::RankProgressBar& RankProgressBar;
    };

    explicit PlayerInfoScreen(Parts parts);

    // Whether this build shows the developer's buttons.
    static constexpr bool DebugButtons() {
#ifdef BRINDLEMOOR_CHEATS
        return true;
#else
        return false;
#endif
    }

    void Dispose();
    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnBind(const std::shared_ptr<Model>& model) override;
    void OnDestroy() override { Dispose(); }

private:
    void OnSetForEvents() {}

    Platform::Engine::WeakRef<Platform::Ui::Image> _imageIcon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _labelRank;
    Platform::Engine::WeakRef<Platform::Ui::Text> _labelProgress;
    Platform::Engine::WeakRef<Platform::Ui::Button> _buttonClose;
    Platform::Engine::WeakRef<Platform::Ui::Button> _buttonGears;
    Platform::Engine::WeakRef<Platform::Ui::Button> _buttonNews;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnEventsEnable;
    Platform::Engine::WeakRef<ProductionScreen::RankProgressBar> _rankProgressBar;
    Platform::Rx::DisposableList _disposableList;
    Platform::Rx::Subscription _eventsClick;
};

}  // namespace UI::Screens::PlayerInfo
