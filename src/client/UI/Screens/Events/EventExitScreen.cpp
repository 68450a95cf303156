/*
 * Builds the dialog's node tree and ties it to its model. The builder stored by Register makes the
 * nodes and passes them to the constructor, which keeps weak references. OnBind then connects
 * those views to the model, and Dispose breaks the connections again. As OnBind starts with
 * Dispose, a new model replaces the old one's subscriptions instead of adding to them.
 */
#include "UI/Screens/Events/EventExitScreen.h"

#include "Game/Assets/IconsManager.h"
#include "Localization/LText.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Core/UIManager.h"
#include "UI/Screens/Events/EventParts.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"
#include "ui/Builders.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::Events {

using Platform::Ui::RectTransform;
using Style = EventExitStyle;

EventExitScreen::EventExitScreen(Parts parts)
    : AbstractDialog(parts.Dialog),
      _lblName(&parts.LblName),
      _endTimer(&parts.EndTimer),
      _topBanner(&parts.TopBanner),
      _exitButton(&parts.ExitButton) {
    // Null entries are dropped here, so the list holds a reference only for real buttons.
    for (auto* button : parts.DisableOnEnd)
        if (button) _disableOnEnd.emplace_back(button);
}

void EventExitScreen::OnBind(const std::shared_ptr<EventExitModel>& model) {
    // Runs before the null check, so binding a null model still releases the previous one and
    // leaves the screen unbound.
    Dispose();
    if (!model) return;
    if (auto* timer = _endTimer.Get()) timer->Init(&model->TimeLeft());
    // An empty time left means there is no running event, which turns the listed buttons off; a
    // later value turns them on again. The exit button is not in the list and is left alone.
    _disposableList += model->TimeLeft().Subscribe([this](const std::optional<TypedEntities::TimeStamp>& left) {
        for (auto& entry : _disableOnEnd)
            if (auto* button = entry.Get()) button->SetInteractable(left.has_value());
    });
    // Only a reference to the name is held here, so the locale has to outlive the text binding
    // made from it; KeepLocale gets the same list that holds that binding.
    auto& name = Views::KeepLocale(_disposableList, Localization::LocalizationFacade::Events().GetEventName(model->WorldId()));
    if (auto* label = _lblName.Get()) _disposableList += Util::ObservableExtension::BindText(name, *label);
    if (auto* banner = _topBanner.Get()) banner->SetSprite(Game::Assets::IconsManager::GetWorldBanner(model->WorldId()).value_or(""));
    // The handler captures the screen and reads its current model at the click, so the
    // subscription does not keep the model alive.
    if (auto* button = _exitButton.Get()) _disposableList += button->Clicked().Subscribe([this] {
        if (_model) _model->Exit();
    });
}

void EventExitScreen::Dispose() {
    _disposableList.Dispose();
    // Init gave the timer a pointer into the model, so it has to let go whenever the binding ends.
    if (auto* timer = _endTimer.Get()) timer->Dispose();
}

void EventExitScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        using Shared = EventStyle;
        root.Stretch();
        auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::PanelSize);
        panel.Add<Image>("dialog_panel").SetColor(Shared::Panel).SetRaycastTarget(true);
        auto& name = Label("Name", panel, Shared::Title);
        name.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::NameTop}, Style::NameSize);
        auto& cross = EventParts::Cross(panel);
        auto& banner = Icon("TopBanner", panel, "");
        // Offsets from the top edge are negated because y grows upwards. The banner starts 150
        // below the top and is 370 high, so it ends at 520, above the timer at 545.
        banner.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::BannerTop}, Style::BannerSize);
        banner.SetRaycastTarget(false);
        auto& timer = EventParts::Timer("EndTimer", panel, "event.exit.ends");
        RectTransform::Of(timer.Owner())->Pin({0.5f, 1.0f}, {0.0f, -Style::TimerTop}, Shared::TimerSize);
        auto& message = Label("Message", panel, Shared::Body);
        message.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::MessageTop}, Style::MessageSize);
        message.Owner().AddComponent<Localization::LText>("event.exit.message");

        // Keep playing: closes the dialog, usable only while the event runs.
        auto& keepPlaying = EventParts::Button("Continue", panel, "event.exit.continue", Shared::Blue);
        keepPlaying.Node().Pin({0.5f, 0.0f}, {0.0f, Style::ContinueBottom}, Style::ButtonSize);
        auto& exit = EventParts::Button("Exit", panel, "event.exit.button", Shared::Green);
        exit.Node().Pin({0.5f, 0.0f}, {0.0f, Style::ExitBottom}, Style::ButtonSize);

        // The keep-playing button is passed twice: among the dialog's closing buttons and among
        // those disabled at the end of the event.
        root.Add<EventExitScreen>(
            Parts{Core::DialogParts{panel, {&cross, &keepPlaying}, Shared::Dim}, name, timer, banner, exit, {&keepPlaying}});
    });
}

}  // namespace UI::Screens::Events
