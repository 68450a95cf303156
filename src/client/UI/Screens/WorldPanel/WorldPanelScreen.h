/*
 * Joins a title and a quit button to a world's model, with the look kept in one struct of
 * constants. The constructor receives widgets that Register()'s template has already built and
 * starts listening for taps; Bind() may then swap the model freely, until OnDestroy() stops the
 * listening.
 */
#pragma once

// WorldPanelScreen: the screen of WorldPanelModel, the template "WorldPanel" of the "Screens" set:
// a full-screen panel with the world's id in the middle and a quit button below it.

#include <memory>

#include "UI/Core/SimpleScreen.h"
#include "UI/Screens/WorldPanel/WorldPanelModel.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/TemplateRegistry.h"
#include "ui/Text.h"

namespace UI::Screens::WorldPanel {

// Both offsets are from the screen's centre. The title, 120 high at 120, spans 60 to 180; the
// button, 140 high at -120, spans -190 to -50, which leaves a gap of 110.
struct WorldPanelStyle {
    static constexpr Platform::Ui::Color Background = Platform::Ui::Color::Rgba(0x2E3B2CFF);
    static constexpr Platform::Ui::Color TitleColor = Platform::Ui::Color::Rgba(0xF4E9D2FF);
    static constexpr float TitleFontSize = 72.0f;
    static constexpr Platform::Ui::Vector2 TitleSize{900.0f, 120.0f};
    static constexpr float TitleY = 120.0f;
    static constexpr Platform::Ui::Color ButtonColor = Platform::Ui::Color::Rgba(0xB5483AFF);
    static constexpr Platform::Ui::Color ButtonTextColor = Platform::Ui::Color::Rgba(0xFFFFFFFF);
    static constexpr Platform::Ui::Vector2 ButtonSize{420.0f, 140.0f};
    static constexpr float ButtonY = -120.0f;
    static constexpr float ButtonFontSize = 56.0f;
};

class WorldPanelScreen final : public Core::SimpleScreen<WorldPanelModel> {
public:
    static constexpr const char* TemplateName = "WorldPanel";
    static constexpr const char* QuitKey = "worldpanel.quit";

    WorldPanelScreen(Platform::Ui::Text& title, Platform::Ui::Button& quit);
    // Null is allowed and unbinds the screen.
    void Bind(std::shared_ptr<WorldPanelModel> model) override;

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnDestroy() override { _quitClick.Dispose(); }

private:
    // The title is held weakly, so it is checked before use; the model is shared and stays alive
    // while bound.
    Platform::Engine::WeakRef<Platform::Ui::Text> _title;
    std::shared_ptr<WorldPanelModel> _model;
    Platform::Rx::Subscription _quitClick;
};

}  // namespace UI::Screens::WorldPanel
