#pragma once

// INotificationProvider: what the notification planner asks of a local-notification service.

#include <string>

#include "rx/Event.h"
#include "time/DateTime.h"

namespace Notifications {

class INotificationProvider {
public:
    virtual ~INotificationProvider() = default;

    // A notification arrived while the app runs; the argument is its payload.
    Platform::Rx::Event<const std::string&>& OnLiveNotification() { return _onLiveNotification; }
    // Prepares the platform service.
    virtual void Init() = 0;
    // Cancels every scheduled and shown notification of the app.
    virtual void Clear() = 0;
    // The payload of the notification that opened the app, or "".
    virtual std::string GetPayload() = 0;
    // Schedules one notification at a local time.
    virtual void Schedule(Platform::DateTime when, const std::string& header, const std::string& message,
                          const std::string& payload) = 0;

protected:
    // The clock reading of a time as log lines show it, without a zone: "2027-05-03T15:00:00.0000000".
    static std::string ReadingText(Platform::DateTime when) {
        return Platform::DateTime::SpecifyKind(when, Platform::DateTimeKind::Unspecified).ToIsoString();
    }

    Platform::Rx::Event<const std::string&> _onLiveNotification{"OnLiveNotification"};
};

}  // namespace Notifications
