#pragma once

// EventScreen: the event screen, the template "EventScreen" of the "Screens" set: the current
// event's banner, name and description, the countdown to its start or its end, and the buttons
// for the rank rewards, the leaderboard and entering the event (grey while it cannot be
// entered). A build with the developer's cheats also shows the two cheat buttons, which do
// nothing yet. Bind drops everything of the previous bind; the texts of a shown event are
// released when the event changes.

#include <memory>

#include "PlayerState/EventsState.h"
#include "UI/Core/SimpleScreen.h"
#include "UI/Screens/Events/EventScreenModel.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "UI/Views/Elements/TimerView.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Geometry.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::Events {

class IEventScreenData;

struct EventScreenStyle {
    using Vector2 = Platform::Ui::Vector2;
    static constexpr Platform::Ui::Color Background = Platform::Ui::Color::Rgba(0x1E2230FF);
    static constexpr float Top = 180.0f;  // below the top bar
    static constexpr Vector2 BannerSize{1000.0f, 420.0f};
    static constexpr Vector2 NameSize{1000.0f, 110.0f};
    static constexpr Vector2 DescSize{960.0f, 220.0f};
    static constexpr float Gap = 24.0f;
    static constexpr Vector2 ButtonSize{460.0f, 140.0f};
    static constexpr Vector2 StartSize{700.0f, 160.0f};
    static constexpr Vector2 CheatSize{300.0f, 90.0f};
    static constexpr float CheatBottom = 260.0f;  // above the tab bar
};

class EventScreen final : public Core::SimpleScreen<EventScreenModel> {
public:
    static constexpr const char* TemplateName = "EventScreen";
#if BRINDLEMOOR_CHEATS
    static constexpr bool CheatsBuilt = true;
#else
    static constexpr bool CheatsBuilt = false;
#endif

    struct Parts {
        Platform::Ui::Image& Banner;
        Platform::Ui::Text& Name;
        Platform::Ui::Text& Desc;
        Views::Elements::TimerView& TimerToStart;
        Views::Elements::TimerView& TimerToEnd;
        Platform::Ui::Button& BtnRewards;
        Platform::Ui::Button& BtnRanking;
        Platform::Ui::Button& BtnStart;
        // State 0: the start button's active look, 1: its inactive look.
        Views::Elements::AbstractStateView& BtnState;
        Platform::Ui::Button& BtnStartNow;
        Platform::Ui::Button& BtnEndNow;
        // Whether the cheat buttons show.
        bool Cheats = CheatsBuilt;
    };

    explicit EventScreen(Parts parts);

    void Bind(std::shared_ptr<EventScreenModel> model) override;
    void BindData(const PlayerState::EventInfo& event);
    void Dispose();
    void StartNowCheat() {}
    void EndNowCheat() {}

    // Builds the screen under `root`; `cheats`: whether the cheat buttons show.
    static EventScreen& Build(Platform::Ui::RectTransform& root, bool cheats = CheatsBuilt);
    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _banner;
    Platform::Engine::WeakRef<Platform::Ui::Text> _name;
    Platform::Engine::WeakRef<Platform::Ui::Text> _desc;
    Platform::Engine::WeakRef<Views::Elements::TimerView> _timerToStart;
    Platform::Engine::WeakRef<Views::Elements::TimerView> _timerToEnd;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnRewards;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnRanking;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnStart;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _btnState;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnStartNow;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnEndNow;
    bool _cheats;
    std::shared_ptr<EventScreenModel> _model;
    // Never set: the screen follows its model.
    std::shared_ptr<IEventScreenData> _data;
    Platform::Rx::DisposableList _disposableList;
    Platform::Rx::DisposableList _eventSubscriptions;
    Platform::Rx::DisposableList _cheatClicks;
};

}  // namespace UI::Screens::Events
