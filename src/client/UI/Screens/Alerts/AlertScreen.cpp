/*
 * Builds the alert's object tree in the registered builder and fills it on each bind. The builder
 * hands the same button objects over twice: as AlertButton pointers, which OnBind feeds with
 * entries, and as Button pointers, which the dialog base gets as close buttons. The screen keeps
 * only weak references to the label and the buttons, so each use checks that the object is still
 * there.
 */
#include "UI/Screens/Alerts/AlertScreen.h"

#include "UI/Core/UIManager.h"
#include "UI/Screens/Alerts/AlertStyle.h"
#include "engine/GameObject.h"
#include "log/EngineLog.h"
#include "text/Format.h"
#include "ui/Builders.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::Alerts {

using Platform::Ui::RectTransform;
using Style = AlertStyle;

AlertScreen::AlertScreen(Core::DialogParts parts, std::vector<AlertButton*> buttons, Platform::Ui::Text& label)
    : AbstractDialog(std::move(parts)), _label(&label) {
    for (auto* button : buttons) _buttons.emplace_back(button);
}

void AlertScreen::OnBind(const std::shared_ptr<Models::Alert::AlertModel>& model) {
    if (!model) return;
    const auto& data = model->Data();
    const auto& entries = data.Buttons();
    // Only a warning: the loop below is bounded by _buttons, so with 3 entries and 2 buttons entry
    // 2 is never read.
    if (entries.size() > _buttons.size())
        Platform::EngineLog::Warning(Platform::Text::Format("Too many button datas! {0} expected {1}", entries.size(), _buttons.size()));
    if (auto* label = _label.Get()) label->SetString(data.Message());
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        auto* button = _buttons[i].Get();
        if (!button) continue;
        if (i < entries.size()) button->Init(entries[i]);
        // Runs for unused buttons too, since an earlier bind may have shown them: with 1 entry,
        // button 0 is on and button 1 goes off.
        button->Owner().SetActive(i < entries.size());
    }
}

void AlertScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        root.Stretch();
        auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::AlertSize);
        panel.Add<Image>("dialog_panel").SetColor(Style::Panel).SetRaycastTarget(true);
        auto& message = Label("Message", panel, Style::Message);
        message.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::MessageY}, Style::MessageSize);
        auto& row = Child("Buttons", panel).Pin({0.5f, 1.0f}, {0.0f, -Style::ButtonRowY}, Style::ButtonRow);
        auto& group = row.Add<HorizontalLayoutGroup>();
        group.SetSpacing(Style::ButtonSpacing);
        group.SetChildAlignment(Alignment::MiddleCenter);
        std::vector<AlertButton*> buttons;
        std::vector<Button*> close;
        for (int i = 0; i < ButtonCount; ++i) {
            auto& button = AlertButton::Build(row, ("Button" + std::to_string(i)).c_str());
            buttons.push_back(&button);
            // Looked up on the AlertButton's own object, so AlertButton::Build must put the Button
            // there and not on a child.
            close.push_back(button.Owner().GetComponent<Button>());
        }
        root.Add<AlertScreen>(Core::DialogParts{panel, std::move(close), Style::Dim}, std::move(buttons), message);
    });
}

}  // namespace UI::Screens::Alerts
