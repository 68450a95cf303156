/*
 * Builds the event screen and connects it to its model. Build lays out the nodes in code and hands
 * them to the component; Bind then links the buttons, countdowns and start button colour to a
 * model, and BindData refreshes banner and texts whenever the current event changes. Subscriptions
 * live in three lists with different lifetimes: per model, per event, and the developer buttons'
 * clicks, which last until the screen is destroyed.
 */
#include "UI/Screens/Events/EventScreen.h"

#include "Game/Assets/IconsManager.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Core/UIManager.h"
#include "UI/Screens/Events/EventParts.h"
#include "UI/Screens/Events/IEventScreenData.h"
#include "UI/Views/Elements/StateColorView.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"
#include "ui/Builders.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::Events {

using Platform::Ui::RectTransform;
using Style = EventScreenStyle;

EventScreen::EventScreen(Parts parts)
    : _banner(&parts.Banner),
      _name(&parts.Name),
      _desc(&parts.Desc),
      _timerToStart(&parts.TimerToStart),
      _timerToEnd(&parts.TimerToEnd),
      _btnRewards(&parts.BtnRewards),
      _btnRanking(&parts.BtnRanking),
      _btnStart(&parts.BtnStart),
      _btnState(&parts.BtnState),
      _btnStartNow(&parts.BtnStartNow),
      _btnEndNow(&parts.BtnEndNow),
      _cheats(parts.Cheats) {}

void EventScreen::Start() {
    for (auto* button : {_btnStartNow.Get(), _btnEndNow.Get()})
        if (button) button->Owner().SetActive(_cheats);
    // Without cheats the two buttons are hidden above and get no handlers.
    if (!_cheats) return;
    if (auto* button = _btnStartNow.Get()) _cheatClicks += button->Clicked().Subscribe([this] { StartNowCheat(); });
    if (auto* button = _btnEndNow.Get()) _cheatClicks += button->Clicked().Subscribe([this] { EndNowCheat(); });
}

void EventScreen::Bind(std::shared_ptr<EventScreenModel> model) {
    // Comes before the model is replaced: the countdowns were given addresses of the old model's
    // properties, and the old click handlers would otherwise act on the new model through _model.
    Dispose();
    _model = std::move(model);
    if (!_model) return;
    if (auto* button = _btnRewards.Get()) _disposableList += button->Clicked().Subscribe([this] { _model->ShowRewards(); });
    if (auto* button = _btnRanking.Get()) _disposableList += button->Clicked().Subscribe([this] { _model->ShowRanking(); });
    if (auto* button = _btnStart.Get()) _disposableList += button->Clicked().Subscribe([this] { _model->StartEvent(); });
    // BindData keeps what it makes in _eventSubscriptions, so a change of event swaps the texts
    // without touching the subscriptions held here.
    _disposableList += _model->Current().Subscribe([this](const PlayerState::EventInfo& event) { BindData(event); });
    if (auto* timer = _timerToStart.Get()) timer->Init(&_model->TimeToStart());
    if (auto* timer = _timerToEnd.Get()) timer->Init(&_model->TimeToEnd());
    _disposableList += _model->IsActive().Subscribe([this](const bool& active) {
        // The indices follow the colour list given in Build: 0 is green for an active event, 1 is
        // grey.
        if (auto* state = _btnState.Get()) state->SetState(active ? 0 : 1);
    });
}

void EventScreen::BindData(const PlayerState::EventInfo& event) {
    // The previous event's texts are unbound first; left in place, they could still write to the
    // same two labels.
    _eventSubscriptions.Dispose();
    if (auto* banner = _banner.Get()) banner->SetSprite(Game::Assets::IconsManager::GetWorldBanner(event.WorldId).value_or(""));
    auto& events = Localization::LocalizationFacade::Events();
    auto& name = Views::KeepLocale(_eventSubscriptions, events.GetEventName(event.WorldId));
    if (auto* label = _name.Get()) _eventSubscriptions += Util::ObservableExtension::BindText(name, *label);
    auto& desc = Views::KeepLocale(_eventSubscriptions, events.GetEventDesc(event.WorldId));
    if (auto* label = _desc.Get()) _eventSubscriptions += Util::ObservableExtension::BindText(desc, *label);
}

// Leaves _model and the developer clicks alone, so Bind can use this to switch models without
// disabling those buttons.
void EventScreen::Dispose() {
    _disposableList.Dispose();
    _eventSubscriptions.Dispose();
    if (auto* timer = _timerToStart.Get()) timer->Dispose();
    if (auto* timer = _timerToEnd.Get()) timer->Dispose();
}

void EventScreen::OnDestroy() {
    Dispose();
    _cheatClicks.Dispose();
}

EventScreen& EventScreen::Build(RectTransform& root, bool cheats) {
    using namespace Platform::Ui;
    using Shared = EventStyle;
    root.Stretch();
    root.Add<Image>().SetColor(Style::Background).SetRaycastTarget(true);

    // From the top: banner, name, description, countdowns; the start button below them, the
    // two table buttons under it.
    float y = Style::Top;
    // y is the distance from the top edge and grows downwards, while the nodes are anchored at the
    // top centre with y pointing up, hence the -y in each Pin. A new block has to advance y by its
    // own height, or the next one overlaps it.
    auto& banner = Icon("Banner", root, "");
    banner.Node().Pin({0.5f, 1.0f}, {0.0f, -y}, Style::BannerSize);
    banner.SetRaycastTarget(false);
    y += Style::BannerSize.Y + Style::Gap;
    auto& name = Label("Name", root, Shared::Title);
    name.Node().Pin({0.5f, 1.0f}, {0.0f, -y}, Style::NameSize);
    y += Style::NameSize.Y;
    auto& desc = Label("Desc", root, Shared::Body);
    desc.Node().Pin({0.5f, 1.0f}, {0.0f, -y}, Style::DescSize);
    y += Style::DescSize.Y + Style::Gap;
    auto& timerToStart = EventParts::Timer("TimerToStart", root, "event.screen.starts");
    RectTransform::Of(timerToStart.Owner())->Pin({0.5f, 1.0f}, {0.0f, -y}, Shared::TimerSize);
    auto& timerToEnd = EventParts::Timer("TimerToEnd", root, "event.screen.ends");
    // Both countdowns share one place, so y advances only once, after the second.
    RectTransform::Of(timerToEnd.Owner())->Pin({0.5f, 1.0f}, {0.0f, -y}, Shared::TimerSize);
    y += Shared::TimerSize.Y + Style::Gap * 2;

    auto& start = EventParts::Button("Start", root, "event.screen.start", Shared::Green);
    start.Node().Pin({0.5f, 1.0f}, {0.0f, -y}, Style::StartSize);
    // The dereferenced image is the one EventParts::Button adds to the root. The order of the
    // colours must match the state numbers used in Bind.
    auto& startState = start.Owner().AddComponent<Views::Elements::StateColorView>(
        *start.Owner().GetComponent<Image>(), std::vector<Color>{Shared::Green, Shared::Grey});
    y += Style::StartSize.Y + Style::Gap;
    // The distance of each button's centre from the middle, which leaves exactly one gap between
    // the pair: a width of 400 and a gap of 20 would give 210, with the inner edges 10 from the
    // middle on each side.
    const float half = (Style::ButtonSize.X + Style::Gap) / 2.0f;
    auto& rewards = EventParts::Button("Rewards", root, "event.screen.rewards", Shared::Blue);
    rewards.Node().Pin({0.5f, 1.0f}, {-half, -y}, Style::ButtonSize);
    auto& ranking = EventParts::Button("Ranking", root, "event.screen.ranking", Shared::Blue);
    ranking.Node().Pin({0.5f, 1.0f}, {half, -y}, Style::ButtonSize);

    // The developer's buttons: plain labels, no texts of the tables.
    const ButtonStyle cheat{"button", Shared::Grey, {32.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink},
                            Padding::All(8.0f)};
    // Same spacing rule as above, but the pair is anchored to the bottom edge and so does not
    // depend on y.
    const float cheatX = (Style::CheatSize.X + Style::Gap) / 2.0f;
    auto& startNow = TextButton("StartNow", root, cheat, "Start now");
    startNow.Node().Pin({0.5f, 0.0f}, {-cheatX, Style::CheatBottom}, Style::CheatSize);
    auto& endNow = TextButton("EndNow", root, cheat, "End now");
    endNow.Node().Pin({0.5f, 0.0f}, {cheatX, Style::CheatBottom}, Style::CheatSize);

    // The entries follow the order of the fields in Parts. Swapping two of the same type, such as
    // the countdowns or the buttons, would still compile and connect the wrong nodes.
    return root.Owner().AddComponent<EventScreen>(Parts{banner, name, desc, timerToStart, timerToEnd, rewards, ranking, start,
                                                        startState, startNow, endNow, cheats});
}

void EventScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    // Screens made from this template take the default for cheats, as only the root is passed.
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) { Build(root); });
}

}  // namespace UI::Screens::Events
