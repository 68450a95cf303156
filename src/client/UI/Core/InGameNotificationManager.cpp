/*
 * Broadcasts banner texts through one static event shared by all callers.
 */
#include "UI/Core/InGameNotificationManager.h"

namespace UI::Core {

InGameNotificationManager::NotificationEvent& InGameNotificationManager::OnNotification() {
    // Created on the first call, whether that comes from a listener or a sender.
    static NotificationEvent event{"OnNotification"};
    return event;
}

void InGameNotificationManager::ShowNotification(const std::string& icon, const std::string& header,
                                                 const std::string& message) {
    auto& event = OnNotification();
    // Without a handler the notification is dropped, not queued.
    if (event.HandlerCount() > 0) event.Raise(icon, header, message);
}

}  // namespace UI::Core
