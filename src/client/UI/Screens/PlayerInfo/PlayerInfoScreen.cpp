/*
 * Builds the player info dialog and ties its widgets to a model. The registered builder creates
 * the nodes and hands them to the constructor, which keeps weak references. OnBind then subscribes
 * the widgets to the model's data and the buttons to its actions. Those subscriptions share
 * _disposableList, which Dispose empties before each new bind and on destruction.
 */
#include "UI/Screens/PlayerInfo/PlayerInfoScreen.h"

#include <utility>

#include "Localization/LText.h"
#include "UI/Core/UIManager.h"
#include "UI/Views/DialogCloseButton.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"
#include "ui/Builders.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::PlayerInfo {

using Platform::Ui::RectTransform;
using Style = PlayerInfoStyle;

PlayerInfoScreen::PlayerInfoScreen(Parts parts)
    : AbstractDialog(parts.Dialog),
      _imageIcon(&parts.ImageIcon),
      _labelRank(&parts.LabelRank),
      _labelProgress(&parts.LabelProgress),
      _buttonClose(&parts.ButtonClose),
      _buttonGears(&parts.ButtonGears),
      _buttonNews(&parts.ButtonNews),
      _btnEventsEnable(&parts.BtnEventsEnable),
      _rankProgressBar(&parts.RankProgressBar) {
    parts.BtnEventsEnable.Owner().SetActive(DebugButtons());
    // Kept outside _disposableList: OnBind disposes that list on each bind, while this
    // subscription is made only once, here.
    _eventsClick = parts.BtnEventsEnable.Clicked().Subscribe([this] { OnSetForEvents(); });
}

// Old bindings are dropped before the null check, so binding a null model simply unbinds the
// screen. Each widget is checked separately, and a missing one does not stop the others from being
// bound.
void PlayerInfoScreen::OnBind(const std::shared_ptr<Model>& model) {
    Dispose();
    if (!model) return;
    using Util::ObservableExtension;
    const auto& data = model->Data();
    // The icon is looked up again on each change, since it may be gone by then. A rank without an
    // avatar sets an empty sprite name.
    _disposableList += data.Avatar().Subscribe([this](const std::optional<std::string>& sprite) {
        if (auto* icon = _imageIcon.Get()) icon->SetSprite(sprite.value_or(""));
    });
    if (auto* label = _labelRank.Get()) _disposableList += ObservableExtension::BindText(data.RankLabel(), *label);
    if (auto* label = _labelProgress.Get()) _disposableList += ObservableExtension::BindText(data.RankProgressDescription(), *label);
    if (auto* bar = _rankProgressBar.Get()) bar->Init(data.TotalMissionsCount(), data.CompletedMissionsCount());
    // The click handlers hold the model by shared pointer, so it stays alive until Dispose drops
    // them.
    if (auto* button = _buttonGears.Get()) _disposableList += button->Clicked().Subscribe([model] { model->OnSettingsClick(); });
    if (auto* button = _buttonNews.Get()) _disposableList += button->Clicked().Subscribe([model] { model->OnNewsClick(); });
    if (auto* button = _buttonClose.Get()) _disposableList += button->Clicked().Subscribe([model] { model->Close(); });
}

// The rank bar is set up through its own Init and is not in the list, so it has to be disposed
// separately.
void PlayerInfoScreen::Dispose() {
    _disposableList.Dispose();
    if (auto* bar = _rankProgressBar.Get()) bar->Dispose();
}

void PlayerInfoScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        root.Stretch();
        auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::PanelSize);
        panel.Add<Image>().SetColor(Style::Panel).SetRaycastTarget(true);
        // Width left between the side margins: 1000 - 2 * 30 = 940.
        const float inner = Style::PanelSize.X - 2 * Style::Margin;

        auto& close = Views::DialogCloseButton(panel, Style::Close, Style::CloseSize, Style::CloseFont, Style::Margin);

        // The rank: avatar, name, missions done and the segments.
        auto& avatar = Icon("Avatar", panel, "");
        // Offsets from the top are negative because Y grows upwards. The avatar covers 80 to 340
        // below the panel's top edge, and the rank name starts at 360.
        avatar.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::AvatarTop}, Style::Avatar);
        avatar.SetRaycastTarget(false);
        auto& rank = Label("Rank", panel, {Style::RankFont, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink});
        rank.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::RankTop}, {inner, 90.0f});
        auto& progress = Label("Progress", panel, {Style::ProgressFont, Style::ProgressColor, Alignment::MiddleCenter, false, TextOverflow::Shrink});
        progress.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::ProgressTop}, {inner, 70.0f});
        auto& barRoot = Child("RankProgress", panel).Pin({0.5f, 1.0f}, {0.0f, -Style::BarTop}, Style::Bar);
        auto& bar = ProductionScreen::RankProgressBar::Build(Child("Bar", barRoot));

        // Settings and news; the developer's events button above them.
        const ButtonStyle buttonStyle{"card_frame", Style::Button,
                                      {Style::ButtonFont, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink},
                                      Padding::All(12.0f)};
        // The explicit Button& return type matters: without it the lambda would return by value
        // and not refer to the button in the panel.
        const auto button = [&](const char* name, const char* key, Color color) -> Button& {
            auto& made = TextButton(name, panel, {buttonStyle.Sprite, color, buttonStyle.Label, buttonStyle.LabelInsets}, "");
            made.Node().Find("Label")->Owner().AddComponent<Localization::LText>(key);
            return made;
        };
        auto& gears = button("Settings", "playerinfo.settings", Style::Button);
        gears.Node().Pin({0.0f, 0.0f}, {Style::Margin + 40.0f, Style::ButtonsBottom}, Style::ButtonSize);
        auto& news = button("News", "playerinfo.news", Style::Button);
        news.Node().Pin({1.0f, 0.0f}, {-(Style::Margin + 40.0f), Style::ButtonsBottom}, Style::ButtonSize);
        auto& events = button("Events", "playerinfo.events", Style::Debug);
        // Its bottom offset is 60 + 130 + 30 = 220, which keeps it 30 above the settings and news
        // buttons.
        events.Node().Pin({0.5f, 0.0f}, {0.0f, Style::ButtonsBottom + Style::ButtonSize.Y + 30.0f}, {Style::ButtonSize.X, 100.0f});

        // Gears, news and events have the same type and are matched by position, so a wrong order
        // would compile and swap their actions.
        root.Add<PlayerInfoScreen>(Parts{Core::DialogParts{panel, {&close}, Style::Dim}, avatar, rank, progress, close, gears, news,
                                         events, bar});
    });
}

}  // namespace UI::Screens::PlayerInfo
