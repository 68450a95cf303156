#pragma once

// PlatformNotificationsProvider: the notification provider over the device's local-notification
// service, through the one channel "QOX-notifications" (high importance; no do-not-disturb
// bypass, badges, lights or vibration). Log lines: "[PUSHES] notification intent data: ...",
// "[PUSHES] Clear all notifications", "[PUSHES] Schedule notification {header} | {message} at
// {when}" and "[Pushes] status: {status}".

#include <memory>
#include <string>

#include "Notifications/INotificationProvider.h"
#include "rx/Subscription.h"
#include "services/ILocalNotifications.h"

namespace Notifications {

class PlatformNotificationsProvider final : public INotificationProvider {
public:
    static constexpr const char* CHANEL_ID = "QOX-notifications";
    static constexpr const char* CHANEL_NAME = "Brindlemoor";
    static constexpr const char* CHANEL_DESCRIPTION = "Generic notifications";
    static constexpr const char* SMALL_ICON = "notification_small";

    // ArgumentNullError for an empty service.
    explicit PlatformNotificationsProvider(std::shared_ptr<Platform::Services::ILocalNotifications> notifications);

    // Registers the channel and relays the payloads of notifications received while the app runs.
    void Init() override;
    void Clear() override;
    // Also cancels the notification that opened the app.
    std::string GetPayload() override;
    void Schedule(Platform::DateTime when, const std::string& header, const std::string& message,
                  const std::string& payload) override;

private:
    std::shared_ptr<Platform::Services::ILocalNotifications> _notifications;
    Platform::Rx::SerialDisposable _received;
};

}  // namespace Notifications
