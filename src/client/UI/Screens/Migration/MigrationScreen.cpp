/*
 * Builds the migration dialog and fills in its amount and currency icon. Register creates the
 * widgets, gives the panel, the OK button and the dim colour to the base dialog, and passes the
 * two changing parts to the screen. OnBind writes those two each time it runs, while the title,
 * message and button captions get their text from LText components and need no binding.
 */
#include "UI/Screens/Migration/MigrationScreen.h"

#include "Game/Assets/IconsManager.h"
#include "Localization/LText.h"
#include "UI/Core/UIManager.h"
#include "UI/Text/Formatter.h"
#include "engine/GameObject.h"
#include "ui/Builders.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::Migration {

using Platform::Ui::RectTransform;
using Style = MigrationStyle;

void MigrationScreen::OnBind(const std::shared_ptr<MigrationModel>& model) {
    // A null model clears the text, so an earlier amount does not stay on screen.
    if (auto* label = _lblAmount.Get()) label->SetString(model ? Text::Formatter::Format(model->Compensation()) : std::string());
    // Falls back to an empty sprite name when the lookup finds no icon.
    if (auto* currency = _currency.Get()) currency->SetSprite(Game::Assets::IconsManager::GetSprite("primarycurrency").value_or(""));
}

void MigrationScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        root.Stretch();
        auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::PanelSize);
        panel.Add<Image>().SetColor(Style::Panel).SetRaycastTarget(true);
        // The panel's width less a margin on both sides: 900 - 2 * 40 = 820.
        const float inner = Style::PanelSize.X - 2 * Style::Margin;

        auto& title = Label("Title", panel, {Style::TitleFont, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink});
        // The offsets are negative because they run down from the panel's top edge: 40 for the
        // title, 160 for the message, 360 for the icon and 530 for the amount. Changing one height
        // means checking the offsets below it.
        title.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::Margin}, {inner, 100.0f});
        title.Owner().AddComponent<Localization::LText>("migration.title");
        auto& message = Label("Message", panel, {Style::MessageFont, Style::MessageColor, Alignment::MiddleCenter, true, TextOverflow::Shrink});
        message.Node().Pin({0.5f, 1.0f}, {0.0f, -(Style::Margin + 120.0f)}, {inner, 170.0f});
        message.Owner().AddComponent<Localization::LText>("migration.message");
        // What the migration paid is counted in the main world's primary currency.
        auto& currency = Icon("Currency", panel, "");
        currency.Node().Pin({0.5f, 1.0f}, {0.0f, -(Style::Margin + 320.0f)}, Style::Currency);
        currency.SetRaycastTarget(false);
        auto& amount = Label("Amount", panel, {Style::AmountFont, Style::Amount, Alignment::MiddleCenter, false, TextOverflow::Shrink});
        amount.Node().Pin({0.5f, 1.0f}, {0.0f, -(Style::Margin + 490.0f)}, {inner, 110.0f});

        auto& ok = TextButton("Ok", panel,
                              {"card_frame", Style::Button,
                               {Style::ButtonFont, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink},
                               Padding::All(12.0f)},
                              "");
        ok.Node().Pin({0.5f, 0.0f}, {0.0f, Style::Margin}, Style::ButtonSize);
        // The button was made with an empty caption; this component supplies it by key.
        ok.Node().Find("Label")->Owner().AddComponent<Localization::LText>("migration.ok");

        // The OK button goes in through DialogParts, so the screen adds no click handler of its
        // own.
        root.Add<MigrationScreen>(Core::DialogParts{panel, {&ok}, Style::Dim}, amount, currency);
    });
}

}  // namespace UI::Screens::Migration
