#pragma once

// AlertButton: one button of the alert dialog: its label, its colour (the state of AlertBtn) and
// the entry's action, which a tap runs (when there is one).

#include <functional>

#include "UI/Models/Alert/IAlertData.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace UI::Screens::Alerts {

class AlertButton final : public Platform::Engine::Component {
public:
    AlertButton(Platform::Ui::Button& btn, Platform::Ui::Text& lbl, Views::Elements::AbstractStateView& color);

    void Init(const Models::Alert::AlertButton& entry);

    // A button of the style's size under `parent`.
    static AlertButton& Build(Platform::Ui::RectTransform& parent, const char* name);

protected:
    void OnDestroy() override { _click.Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Button> _btn;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lbl;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _color;
    std::function<void()> _onClick;
    Platform::Rx::Subscription _click;
};

}  // namespace UI::Screens::Alerts
