#pragma once

// EventExitScreen: the exit dialog of the event world, the template "EventExitScreen" of the
// "Screens" set: the event's name and banner, its time left, the button back to the main world,
// and the buttons usable only while the event runs (here the one to keep playing, which closes
// the dialog). Once the event has ended the timer hides and those buttons are not usable; the
// exit button always works.

#include <memory>
#include <vector>

#include "UI/Core/AbstractDialog.h"
#include "UI/Screens/Events/EventExitModel.h"
#include "UI/Views/Elements/TimerView.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Geometry.h"
#include "ui/Image.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::Events {

struct EventExitStyle {
    using Vector2 = Platform::Ui::Vector2;
    static constexpr Vector2 PanelSize{960.0f, 1180.0f};
    static constexpr Vector2 NameSize{740.0f, 110.0f};
    static constexpr float NameTop = 20.0f;
    static constexpr Vector2 BannerSize{880.0f, 370.0f};
    static constexpr float BannerTop = 150.0f;
    static constexpr float TimerTop = 545.0f;
    static constexpr Vector2 MessageSize{860.0f, 160.0f};
    static constexpr float MessageTop = 640.0f;
    static constexpr Vector2 ButtonSize{600.0f, 130.0f};
    static constexpr float ContinueBottom = 190.0f;
    static constexpr float ExitBottom = 40.0f;
};

class EventExitScreen final : public Core::AbstractDialog<EventExitModel> {
public:
    static constexpr const char* TemplateName = "EventExitScreen";

    struct Parts {
        Core::DialogParts Dialog;
        Platform::Ui::Text& LblName;
        Views::Elements::TimerView& EndTimer;
        Platform::Ui::Image& TopBanner;
        Platform::Ui::Button& ExitButton;
        std::vector<Platform::Ui::Button*> DisableOnEnd;
    };

    explicit EventExitScreen(Parts parts);

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnBind(const std::shared_ptr<EventExitModel>& model) override;
    void OnDestroy() override { Dispose(); }

private:
    void Dispose();

    Platform::Engine::WeakRef<Platform::Ui::Text> _lblName;
    Platform::Engine::WeakRef<Views::Elements::TimerView> _endTimer;
    Platform::Engine::WeakRef<Platform::Ui::Image> _topBanner;
    Platform::Engine::WeakRef<Platform::Ui::Button> _exitButton;
    std::vector<Platform::Engine::WeakRef<Platform::Ui::Button>> _disableOnEnd;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::Events
