#pragma once

// ILocalNotifications: the device's local-notification service as the game sees it. Notifications
// go out on a channel registered first; each has a title, a text, a small icon, a local fire time
// and a payload text (intent data) that comes back when it is tapped or arrives while the game
// runs. Notices come on the main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/Fields.h"
#include "rx/Event.h"
#include "time/DateTime.h"

namespace Platform::Services {

// The platform's importance scale: 4 is high (sound and a heads-up banner).
enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Default, Public, Private, Secret };
enum class NotificationStatus { Unknown, Scheduled, Delivered };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
    bool CanBypassDnd = false;
    bool CanShowBadge = false;
    bool EnableLights = false;
    bool EnableVibration = false;
    std::vector<std::int64_t> VibrationPattern;
    ::Platform::Services::LockScreenVisibility LockScreenVisibility = LockScreenVisibility::Default;
};

struct LocalNotification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    // A local time.
    DateTime FireTime;
    std::string IntentData;
};

// A notification the service holds, by the id it gave and the channel it went out on.
struct ScheduledNotification {
    int Id = 0;
    std::string Channel;
    LocalNotification Notification;
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    // Registers or replaces the channel of that id.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Plans a notification and returns its id. An unregistered channel is an InvalidOperationError.
    virtual int SendNotification(const LocalNotification& notification, std::string_view channelId) = 0;
    virtual NotificationStatus CheckScheduleStatus(int id) const = 0;
    // The notification whose tap opened the app; nothing when the app was opened otherwise.
    virtual std::optional<ScheduledNotification> GetLastNotificationIntent() const = 0;
    virtual void CancelNotification(int id) = 0;
    // Cancels every planned and shown notification of the app.
    virtual void CancelAllNotifications() = 0;

    // A notification that arrived while the app runs.
    Rx::Event<const ScheduledNotification&>& NotificationReceived() { return _received; }

protected:
    Rx::Event<const ScheduledNotification&> _received{"NotificationReceived"};
};

std::string_view NotificationStatusName(NotificationStatus status);

}  // namespace Platform::Services

template <>
struct Platform::Json::Fields<Platform::Services::LocalNotification> {
    using T = Platform::Services::LocalNotification;
    static constexpr auto List = std::make_tuple(Field("Title", &T::Title), Field("Text", &T::Text),
                                                 Field("SmallIcon", &T::SmallIcon), Field("FireTime", &T::FireTime),
                                                 Field("IntentData", &T::IntentData));
};

template <>
struct Platform::Json::Fields<Platform::Services::ScheduledNotification> {
    using T = Platform::Services::ScheduledNotification;
    static constexpr auto List = std::make_tuple(Field("Id", &T::Id), Field("Channel", &T::Channel),
                                                 Field("Notification", &T::Notification));
};
