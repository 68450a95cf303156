#pragma once

// NotificationView: the in-game banner of the top bar (an icon, a header and a description).
// From its creation to its destruction it handles InGameNotificationManager::OnNotification;
// Show sets the three parts and plays the animator's "Show" (the banner shows for a moment).
// Test shows "Test header" / "Test description" with no icon.

#include <string>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Animator.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace UI::Screens::CommonScreen {

class NotificationView final : public Platform::Engine::Component {
public:
    static constexpr const char* ShowState = "Show";

    struct Parts {
        Platform::Ui::Image& Icon;
        Platform::Ui::Text& Header;
        Platform::Ui::Text& Description;
        Platform::Ui::Animator& Animator;
    };

    explicit NotificationView(const Parts& parts);
    ~NotificationView() override;

    void Show(const std::string& icon, const std::string& header, const std::string& description);
    void Test() { Show({}, "Test header", "Test description"); }

protected:
    void OnDestroy() override { _notification.Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _icon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _header;
    Platform::Engine::WeakRef<Platform::Ui::Text> _description;
    Platform::Engine::WeakRef<Platform::Ui::Animator> _animator;
    Platform::Rx::Subscription _notification;
};

}  // namespace UI::Screens::CommonScreen
