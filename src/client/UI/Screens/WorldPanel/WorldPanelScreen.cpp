/*
 * Builds the world panel's nodes and connects them to a model. Binding writes the world's id into
 * the title, while a quit tap is passed to whichever model is bound at that moment.
 */
#include "UI/Screens/WorldPanel/WorldPanelScreen.h"

#include "Localization/LText.h"
#include "UI/Core/UIManager.h"
#include "engine/GameObject.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace UI::Screens::WorldPanel {

using Platform::Ui::RectTransform;
using Style = WorldPanelStyle;

// One subscription serves every later binding, because the handler reads `_model` at the tap; with
// none bound the tap does nothing. It captures `this`, so OnDestroy() has to end it.
WorldPanelScreen::WorldPanelScreen(Platform::Ui::Text& title, Platform::Ui::Button& quit) : _title(&title) {
    _quitClick = quit.Clicked().Subscribe([this] {
        if (_model) _model->Quit();
    });
}

void WorldPanelScreen::Bind(std::shared_ptr<WorldPanelModel> model) {
    _model = std::move(model);
    // A null model clears the title, so no old id stays on screen.
    if (auto* title = _title.Get()) title->SetString(_model ? _model->WorldId() : "");
}

void WorldPanelScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        root.Stretch();
        root.Add<Platform::Ui::Image>().SetColor(Style::Background);

        auto& title = RectTransform::Create("Title", &root).Pin({0.5f, 0.5f}, {0.0f, Style::TitleY}, Style::TitleSize).Add<Platform::Ui::Text>();
        title.SetFontSize(Style::TitleFontSize);
        title.SetColor(Style::TitleColor);
        title.SetAlignment(Platform::Ui::Alignment::MiddleCenter);
        title.SetRaycastTarget(false);

        auto& quit = RectTransform::Create("Quit", &root).Pin({0.5f, 0.5f}, {0.0f, Style::ButtonY}, Style::ButtonSize);
        quit.Add<Platform::Ui::Image>("button_quit").SetColor(Style::ButtonColor);
        auto& button = quit.Add<Platform::Ui::Button>();
        auto& label = RectTransform::Create("Label", &quit).Stretch().Add<Platform::Ui::Text>();
        label.SetFontSize(Style::ButtonFontSize);
        label.SetColor(Style::ButtonTextColor);
        label.SetAlignment(Platform::Ui::Alignment::MiddleCenter);
        // The label stretches over the whole button; not being a raycast target, it leaves taps to
        // the button beneath.
        label.SetRaycastTarget(false);
        // The caption is given as a localization key, so no string is set here.
        label.Owner().AddComponent<Localization::LText>(QuitKey);

        // Comes last because the constructor needs the finished title and button.
        root.Add<WorldPanelScreen>(title, button);
    });
}

}  // namespace UI::Screens::WorldPanel
