#pragma once

// EventInfoScreen: the event info dialog, the template "EventInfoScreen" of the "Screens" set: the
// event's name, its countdowns, two tabs (rank rewards and the leaderboard) over their tables,
// and, while a finished event's rewards wait, the completed label and the collect button in
// place of the timers, with neither the close cross nor the background closing the dialog. When
// the data remakes its tables for a new event (after a collect, say), the name and both tables
// follow the new ones.

#include <memory>

#include "UI/Core/AbstractDialog.h"
#include "UI/Screens/Events/EventInfoModel.h"
#include "UI/Screens/Events/EventLeadersView.h"
#include "UI/Screens/Events/EventProgressView.h"
#include "UI/Views/Elements/TimerView.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Geometry.h"
#include "ui/Image.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::Events {

struct EventInfoStyle {
    using Vector2 = Platform::Ui::Vector2;
    static constexpr Vector2 PanelSize{1040.0f, 1720.0f};
    static constexpr float Margin = 20.0f;
    static constexpr Vector2 NameSize{780.0f, 110.0f};
    static constexpr float NameTop = 20.0f;
    static constexpr float TimersTop = 140.0f;  // the timers or the completed label
    static constexpr Vector2 InfoSize{980.0f, 90.0f};
    static constexpr float TabsTop = 250.0f;
    static constexpr Vector2 TabSize{480.0f, 110.0f};
    static constexpr float TablesTop = 380.0f;
    static constexpr Vector2 TablesSize{1000.0f, 1120.0f};
    static constexpr Vector2 ProgressPanelSize{1000.0f, 110.0f};
    static constexpr Vector2 ProgressBarSize{600.0f, 44.0f};
    static constexpr Vector2 CollectSize{520.0f, 140.0f};
    static constexpr float CollectBottom = 40.0f;
    static constexpr Platform::Ui::Color TabSelected = Platform::Ui::Color::Rgba(0xB8862BFF);
    static constexpr Platform::Ui::Color TabOther = Platform::Ui::Color::Rgba(0x4A5064FF);
    static constexpr Platform::Ui::Color TablesBack = Platform::Ui::Color::Rgba(0x232733FF);
    static constexpr Platform::Ui::Color PlayerBar = Platform::Ui::Color::Rgba(0x3D5A80FF);
};

class EventInfoScreen final : public Core::AbstractDialog<EventInfoModel> {
public:
    static constexpr const char* TemplateName = "EventInfoScreen";

    struct Parts {
        Core::DialogParts Dialog;
        Platform::Ui::Text& EventName;
        Views::Elements::TimerView& TimeLeft;
        Views::Elements::TimerView& TimeToStart;
        Platform::Engine::GameObject& Timers;
        Platform::Engine::GameObject& CompletedLabel;
        Platform::Ui::Button& BtnProgress;
        Platform::Ui::Button& BtnLeaders;
        EventLeadersView& Leaders;
        EventProgressView& Progress;
        Platform::Ui::Button& BtnCollect;
        Platform::Engine::GameObject& CollectContainer;
        Platform::Engine::GameObject& CrossButton;
        Platform::Ui::Button& BackgroundButton;
    };

    explicit EventInfoScreen(Parts parts);

    // Throws ArgumentOutOfRangeError naming "tab" for a value that is no tab.
    void SetTab(EventInfoModel::EventInfoTab tab);

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnBind(const std::shared_ptr<EventInfoModel>& model) override;
    void OnDestroy() override { Dispose(); }

private:
    void BindEvent();
    void ShowCollect(bool collect);
    void Dispose();

    Platform::Engine::WeakRef<Platform::Ui::Text> _eventName;
    Platform::Engine::WeakRef<Views::Elements::TimerView> _timeLeft;
    Platform::Engine::WeakRef<Views::Elements::TimerView> _timeToStart;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _timers;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _completedLabel;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnProgress;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnLeaders;
    Platform::Engine::WeakRef<EventLeadersView> _leaders;
    Platform::Engine::WeakRef<EventProgressView> _progress;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnCollect;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _collectContainer;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _crossButton;
    Platform::Engine::WeakRef<Platform::Ui::Button> _backgroundButton;
    std::shared_ptr<IEventInfoData> _data;
    Platform::Rx::DisposableList _disposableList;
    Platform::Rx::Subscription _nameBinding;
};

}  // namespace UI::Screens::Events
