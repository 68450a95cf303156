#pragma once

// FooterPanelElement: one tab button of the bottom bar, bound to an IFooterElementData. The
// selection animator's bool "Selected" follows IsSelected; the badge shows NotificationsCounter.
// Under the icon sits either the bottom text or, while the text is empty, the countdown of
// ExpirationTime (shown only while it has a value). A locked tab shows its locked mark and
// neither the text, the countdown nor the badge.
//
// A tap raises Clicked, to which Init adds the data's Click. Init releases the previous binding
// first (the previous data's Click among it), so a rebound tab reports a tap once; handlers that
// others added to Clicked stay. Dispose releases the binding and drops every Clicked handler.

#include <memory>

#include "UI/Views/Elements/NotificationCountView.h"
#include "UI/Views/Elements/TimerView.h"
#include "UI/Views/IFooterElementData.h"
#include "engine/WeakRef.h"
#include "rx/Event.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"
#include "ui/Animator.h"
#include "ui/Text.h"
#include "ui/UiBehaviour.h"

namespace Platform::Ui {
class RectTransform;
}

namespace UI::Views {

class FooterPanelElement final : public Platform::Ui::UiBehaviour, public Platform::Rx::IDisposable {
public:
    static constexpr const char* SelectedParameter = "Selected";

    struct Parts {
        Elements::NotificationCountView* Notification;  // optional
        Elements::TimerView& TimerView;
        Platform::Engine::GameObject& Locked;
        Platform::Ui::Animator& Selection;
        Platform::Ui::Text& BottomLabel;
        Platform::Engine::GameObject& NotificationLabel;
        Platform::Engine::GameObject& TimerObject;
    };

    explicit FooterPanelElement(Parts parts);

    bool IsSelected() const { return _isSelected; }
    Platform::Rx::Event<>& Clicked() { return _clicked; }

    void Init(std::shared_ptr<IFooterElementData> data);
    void Dispose() override;
    // The badge follows the data alone.
    void SetNotification(int) {}

    // Builds the tab under `root` (180 x 200 units) with the tab's icon.
    static FooterPanelElement& Build(Platform::Ui::RectTransform& root, const std::string& icon);

protected:
    void OnPointerClick(const Platform::Ui::PointerEventData&) override { _clicked.Raise(); }
    void OnDestroy() override { Dispose(); }

private:
    void Release();
    void ShowTexts();

    Platform::Engine::WeakRef<Elements::NotificationCountView> _notification;
    Platform::Engine::WeakRef<Elements::TimerView> _timerView;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _locked;
    Platform::Engine::WeakRef<Platform::Ui::Animator> _selection;
    Platform::Engine::WeakRef<Platform::Ui::Text> _bottomLabel;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _notificationLabel;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _timerObject;

    Platform::Rx::Event<> _clicked{"FooterPanelElement.Clicked"};
    Platform::Rx::DisposableList _disposableList;
    bool _isSelected = false;
    bool _isLocked = false;
    bool _hasText = false;
};

}  // namespace UI::Views
