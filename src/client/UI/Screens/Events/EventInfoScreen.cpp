/*
 * Builds the event dialog and keeps it in step with the model and its data. Bindings come in two
 * kinds: those in _disposableList last as long as the model is bound, while BindEvent renews the
 * name and tables for each event. Clicks on the tabs only change the model, and the view follows
 * through the subscription to its tab. ShowCollect switches between the countdown and the collect
 * state, and Dispose undoes all the bindings.
 */
#include "UI/Screens/Events/EventInfoScreen.h"

#include <exception>

#include "Localization/LText.h"
#include "UI/Core/UIManager.h"
#include "UI/Screens/Events/EventParts.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "ui/Builders.h"
#include "ui/LayoutElement.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::Events {

using Platform::Ui::RectTransform;
using Style = EventInfoStyle;
using Tab = EventInfoModel::EventInfoTab;

// Only stores weak references to the nodes made by the builder; nothing is subscribed until
// OnBind.
EventInfoScreen::EventInfoScreen(Parts parts)
    : AbstractDialog(parts.Dialog),
      _eventName(&parts.EventName),
      _timeLeft(&parts.TimeLeft),
      _timeToStart(&parts.TimeToStart),
      _timers(&parts.Timers),
      _completedLabel(&parts.CompletedLabel),
      _btnProgress(&parts.BtnProgress),
      _btnLeaders(&parts.BtnLeaders),
      _leaders(&parts.Leaders),
      _progress(&parts.Progress),
      _btnCollect(&parts.BtnCollect),
      _collectContainer(&parts.CollectContainer),
      _crossButton(&parts.CrossButton),
      _backgroundButton(&parts.BackgroundButton) {}

void EventInfoScreen::OnBind(const std::shared_ptr<EventInfoModel>& model) {
    Dispose();
    // Kept in a field because BindEvent reads it again on later events. A null model leaves it
    // null and the screen unbound.
    _data = model ? model->Data() : nullptr;
    if (!_data) return;
    // Called directly once, because the data made its first tables in its own constructor, before
    // this screen could hear the signal.
    BindEvent();
    _disposableList += _data->EventRefreshed().Subscribe([this] { BindEvent(); });
    // The countdowns belong to the schedule and are not remade with the tables, so they are set
    // here once and not in BindEvent.
    if (auto* timer = _timeLeft.Get()) timer->Init(&_data->EventEnd());
    if (auto* timer = _timeToStart.Get()) timer->Init(&_data->EventStart());
    _disposableList += model->Tab().Subscribe([this](const Tab& tab) {
        // SetTab throws for an unknown value; catching it here keeps the error from passing
        // through the tab property to whoever set it.
        try {
            SetTab(tab);
        } catch (const std::exception& error) {
            Platform::EngineLog::Error(std::string("The event info dialog cannot show its tab: ") + error.what());
        }
    });
    _disposableList += _data->ShouldCollect().Subscribe([this](const bool& collect) { ShowCollect(collect); });
    if (auto* button = _btnLeaders.Get())
        _disposableList += button->Clicked().Subscribe([this] {
            if (_model) _model->SetTab(Tab::Leaders);
        });
    if (auto* button = _btnProgress.Get())
        _disposableList += button->Clicked().Subscribe([this] {
            if (_model) _model->SetTab(Tab::Progress);
        });
    if (auto* button = _btnCollect.Get())
        _disposableList += button->Clicked().Subscribe([this] {
            if (_model) _model->CollectRewards();
        });
}

// The name and the tables of the data's current event.
void EventInfoScreen::BindEvent() {
    // The name has its own subscription, apart from the list, so that it can be replaced for each
    // event without dropping the other bindings.
    _nameBinding.Dispose();
    if (auto* label = _eventName.Get()) _nameBinding = Util::ObservableExtension::BindText(_data->EventName(), *label);
    if (auto* progress = _progress.Get()) progress->Init(_data->Progress());
    if (auto* leaders = _leaders.Get()) leaders->Init(_data->Leaders());
}

void EventInfoScreen::SetTab(Tab tab) {
    // An enum can hold a cast value such as 2, which would otherwise pass as the progress tab,
    // since only Leaders is compared below.
    if (tab != Tab::Leaders && tab != Tab::Progress)
        throw Platform::ArgumentOutOfRangeError("tab");
    // For Leaders, the leaderboard is shown and the rank table hidden; the Leaders button takes
    // the selected colour and stops answering, while the Progress button becomes usable.
    const bool leaders = tab == Tab::Leaders;
    if (auto* view = _leaders.Get()) view->Owner().SetActive(leaders);
    if (auto* view = _progress.Get()) view->Owner().SetActive(!leaders);
    const auto look = [](Platform::Ui::Button* button, bool selected) {
        if (!button) return;
        button->SetInteractable(!selected);
        if (auto* image = button->Owner().GetComponent<Platform::Ui::Image>())
            image->SetColor(selected ? Style::TabSelected : Style::TabOther);
    };
    look(_btnLeaders.Get(), leaders);
    look(_btnProgress.Get(), !leaders);
}

// While rewards wait, the dialog is left only by collecting.
void EventInfoScreen::ShowCollect(bool collect) {
    if (auto* node = _collectContainer.Get()) node->SetActive(collect);
    if (auto* node = _crossButton.Get()) node->SetActive(!collect);
    // The background node stays active and only stops answering clicks, unlike the cross, which is
    // hidden.
    if (auto* button = _backgroundButton.Get()) button->SetInteractable(!collect);
    if (auto* node = _completedLabel.Get()) node->SetActive(collect);
    if (auto* node = _timers.Get()) node->SetActive(!collect);
}

// Runs before each bind and on destruction, so it has to work on a screen that was never bound or
// whose views are already gone.
void EventInfoScreen::Dispose() {
    _disposableList.Dispose();
    _nameBinding.Dispose();
    if (auto* timer = _timeLeft.Get()) timer->Dispose();
    if (auto* timer = _timeToStart.Get()) timer->Dispose();
    if (auto* view = _progress.Get()) view->Dispose();
    if (auto* view = _leaders.Get()) view->Dispose();
    // Let go last, as the timers and the name binding refer to objects reached through it.
    _data.reset();
}

void EventInfoScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        using Shared = EventStyle;
        root.Stretch();
        // The background closes the dialog (when no rewards wait); the panel lies over it.
        auto& background = Child("Background", root).Stretch();
        // The image is invisible but takes raycasts, which gives the button an area to be tapped.
        background.Add<Image>().SetColor(Color::Clear()).SetRaycastTarget(true);
        auto& backgroundButton = background.Add<Button>();

        auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::PanelSize);
        // The panel takes raycasts too, so a tap on it does not count as one on the background
        // behind.
        panel.Add<Image>("dialog_panel").SetColor(Shared::Panel).SetRaycastTarget(true);
        auto& name = Label("Name", panel, Shared::Title);
        name.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::NameTop}, Style::NameSize);
        auto& cross = EventParts::Cross(panel);

        // The countdowns, or the completed label in their place.
        auto& timers = Child("Timers", panel).Pin({0.5f, 1.0f}, {0.0f, -Style::TimersTop}, Style::InfoSize);
        auto& timeLeft = EventParts::Timer("TimeLeft", timers, "event.info.ends");
        // Both countdowns are centred on the same spot, so they would overlap if shown together.
        RectTransform::Of(timeLeft.Owner())->Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Shared::TimerSize);
        auto& timeToStart = EventParts::Timer("TimeToStart", timers, "event.info.starts");
        RectTransform::Of(timeToStart.Owner())->Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Shared::TimerSize);
        auto& completed = Label("Completed", panel, Shared::Body);
        completed.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::TimersTop}, Style::InfoSize);
        completed.SetColor(Shared::Gold);
        completed.Owner().AddComponent<Localization::LText>("event.info.completed");

        // The row is 1000 wide and each button 480, pinned to opposite ends, which leaves a gap of
        // 40 between them.
        auto& tabs = Child("Tabs", panel).Pin({0.5f, 1.0f}, {0.0f, -Style::TabsTop}, {Style::TablesSize.X, Style::TabSize.Y});
        auto& btnProgress = EventParts::Button("Progress", tabs, "event.info.ranks", Style::TabOther);
        btnProgress.Node().Pin({0.0f, 0.5f}, {0.0f, 0.0f}, Style::TabSize);
        auto& btnLeaders = EventParts::Button("Leaders", tabs, "event.info.leaderboard", Style::TabOther);
        btnLeaders.Node().Pin({1.0f, 0.5f}, {0.0f, 0.0f}, Style::TabSize);
        // The open tab's button is not usable; it keeps its own (selected) colour.
        for (auto* tab : {&btnProgress, &btnLeaders}) {
            // This is a local copy, so the change takes effect only through SetColors.
            auto colors = tab->Colors();
            colors.Disabled = Color::White();
            tab->SetColors(colors);
        }

        const ListStyle list{Axis::Vertical, Shared::RowSpacing, Padding{}, "", Style::TablesBack};
        // The rank table.
        auto& progressRoot = Child("Progress", panel).Pin({0.5f, 1.0f}, {0.0f, -Style::TablesTop}, Style::TablesSize);
        auto progressList = ScrollList("List", progressRoot, list);
        progressList.Viewport.Stretch();
        auto& progress = progressRoot.Owner().AddComponent<EventProgressView>(progressList.Content, &EventParts::Row);

        // The leaderboard, with the player's bar among the places.
        auto& leadersRoot = Child("Leaders", panel).Pin({0.5f, 1.0f}, {0.0f, -Style::TablesTop}, Style::TablesSize);
        auto leadersList = ScrollList("List", leadersRoot, list);
        leadersList.Viewport.Stretch();
        // A child of the scrolled content and not of the panel, so the bar moves with the places.
        auto& playerBar = Child("PlayerBar", leadersList.Content);
        playerBar.SetSizeDelta(Style::ProgressPanelSize);
        // The same 110 as the node's own height, given to the list's layout so that it reserves
        // the right space for the bar.
        playerBar.Add<LayoutElement>().SetPreferredHeight(Style::ProgressPanelSize.Y);
        playerBar.Add<Image>().SetColor(Style::PlayerBar);
        auto& fill = ProgressBar("Bar", playerBar, BarStyle{"bar_back", Color::Rgba(0x1B1F2AFF), "bar_fill", Shared::Gold});
        // ProgressBar returns the fill; its parent is the whole bar, which is the node to place
        // and to carry the view.
        auto& bar = *RectTransform::Of(*fill.Owner().Parent());
        bar.Pin({0.0f, 0.5f}, {Style::Margin * 2, 0.0f}, Style::ProgressBarSize);
        auto& barView = bar.Owner().AddComponent<Views::Elements::ProgressBarView>(fill);
        auto& barLabel = Label("Label", playerBar, Shared::Timer);
        // The bar starts at 40 and is 600 wide, so it ends at 640; the left padding of 3 * 20 +
        // 600 = 660 starts the label 20 after it.
        barLabel.Node().Stretch(Padding{Style::Margin * 3 + Style::ProgressBarSize.X, Style::Margin, 0.0f, 0.0f});
        auto& leaders = leadersRoot.Owner().AddComponent<EventLeadersView>(
            EventLeadersView::Parts{leadersList.Content, &EventParts::Row, barView, barLabel, playerBar});

        auto& collect = Child("Collect", panel).Pin({0.5f, 0.0f}, {0.0f, Style::CollectBottom}, Style::CollectSize);
        auto& btnCollect = EventParts::Button("Button", collect, "event.info.collect", Shared::Green);
        btnCollect.Node().Stretch();
        // Hidden until the first ShowCollect decides.
        collect.Owner().SetActive(false);

        // The cross and the background are passed both as closing buttons and on their own,
        // because ShowCollect has to switch them off while rewards wait.
        root.Add<EventInfoScreen>(Parts{Core::DialogParts{panel, {&cross, &backgroundButton}, Shared::Dim}, name, timeLeft,
                                        timeToStart, timers.Owner(), completed.Owner(), btnProgress, btnLeaders, leaders,
                                        progress, btnCollect, collect.Owner(), cross.Owner(), backgroundButton});
    });
}

}  // namespace UI::Screens::Events
