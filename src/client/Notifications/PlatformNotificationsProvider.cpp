/*
 * Adapts the local-notification service to the provider interface that SystemNotifications plans
 * through. Init has to come before Schedule, because it registers the channel that scheduled
 * notices are sent on. Payloads travel as intent data: Schedule writes them, and they come back
 * through GetPayload or, while the app runs, through the live event.
 */
#include "Notifications/PlatformNotificationsProvider.h"

#include <utility>

#include "errors/NotNull.h"
#include "log/EngineLog.h"
#include "text/Format.h"

namespace Notifications {

using Platform::Services::NotificationChannel;
using Platform::Services::ScheduledNotification;

PlatformNotificationsProvider::PlatformNotificationsProvider(
    std::shared_ptr<Platform::Services::ILocalNotifications> notifications)
    : _notifications(Platform::NotNull(std::move(notifications), "notifications")) {}

void PlatformNotificationsProvider::Init() {
    NotificationChannel channel;
    channel.Id = CHANEL_ID;
    channel.Name = CHANEL_NAME;
    channel.Description = CHANEL_DESCRIPTION;
    channel.Importance = Platform::Services::NotificationImportance::High;
    _notifications->RegisterChannel(channel);
    // Setting the serial disposable drops the subscription it held, so a repeated Init does not
    // relay each payload twice.
    _received.Set(_notifications->NotificationReceived().Subscribe(
        [this](const ScheduledNotification& received) { _onLiveNotification.Raise(received.Notification.IntentData); }));
}

void PlatformNotificationsProvider::Clear() {
    Platform::EngineLog::Info("[PUSHES] Clear all notifications");
    _notifications->CancelAllNotifications();
}

std::string PlatformNotificationsProvider::GetPayload() {
    const auto intent = _notifications->GetLastNotificationIntent();
    // An empty string stands for no notification; callers can't tell it from a notification whose
    // intent data is empty.
    if (!intent) return "";
    _notifications->CancelNotification(intent->Id);
    Platform::EngineLog::Info("[PUSHES] notification intent data: " + intent->Notification.IntentData);
    return intent->Notification.IntentData;
}

void PlatformNotificationsProvider::Schedule(Platform::DateTime when, const std::string& header,
                                             const std::string& message, const std::string& payload) {
    Platform::EngineLog::Info(
        Platform::Text::Format("[PUSHES] Schedule notification {0} | {1} at {2}", header, message, ReadingText(when)));
    // The id serves just for the status line below and is not kept, which is why Clear cancels
    // everything instead of single notices.
    const int id =
        _notifications->SendNotification(Platform::Services::LocalNotification{header, message, SMALL_ICON, when, payload},
                                         CHANEL_ID);
    Platform::EngineLog::Info(Platform::Text::Format(
        "[Pushes] status: {0}", Platform::Services::NotificationStatusName(_notifications->CheckScheduleStatus(id))));
}

}  // namespace Notifications
