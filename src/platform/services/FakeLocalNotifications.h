#pragma once

// FakeLocalNotifications: a local-notification service a test scripts: it records channels,
// sent and cancelled notifications, answers with the launch intent and status the test sets, and
// delivers a notification while the game runs when told.

#include <string>
#include <vector>

#include "services/ILocalNotifications.h"

namespace Platform::Services {

class FakeLocalNotifications final : public ILocalNotifications {
public:
    std::vector<NotificationChannel> Channels;
    std::vector<ScheduledNotification> Sent;
    std::vector<int> Cancelled;
    int CancelAllCount = 0;
    std::optional<ScheduledNotification> LaunchIntent;
    NotificationStatus Status = NotificationStatus::Scheduled;

    void RegisterChannel(const NotificationChannel& channel) override { Channels.push_back(channel); }
    int SendNotification(const LocalNotification& notification, std::string_view channelId) override {
        Sent.push_back(ScheduledNotification{static_cast<int>(Sent.size()) + 1, std::string(channelId), notification});
        return Sent.back().Id;
    }
    NotificationStatus CheckScheduleStatus(int) const override { return Status; }
    std::optional<ScheduledNotification> GetLastNotificationIntent() const override { return LaunchIntent; }
    void CancelNotification(int id) override { Cancelled.push_back(id); }
    void CancelAllNotifications() override { ++CancelAllCount; }

    void Receive(const ScheduledNotification& notification) { _received.Raise(notification); }
};

}  // namespace Platform::Services
