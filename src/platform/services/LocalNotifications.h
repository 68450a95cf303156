#pragma once

// LocalNotifications: the desktop stand-in for the local-notification service. It keeps the
// registered channels in memory and the planned notifications in the data folder's
// "notifications.json" (a JSON array, ids from 1 up, from 1 again after the top of int, never one
// still planned), replaced as a whole, atomically, after every
// change, so the file always lists what is planned. A file that cannot be read is kept as
// "notifications.json.bad" and the list starts empty; a failed write is logged and the list is
// kept, to be written with the next change. Nothing opens the app from a notification on the
// desktop, so there is no launch intent, and nothing is received while the game runs: showing the
// planned notifications comes with the window layer.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/IDataFolder.h"
#include "services/ILocalNotifications.h"

namespace Platform::Services {

class LocalNotifications final : public ILocalNotifications {
public:
    static constexpr std::string_view FileName = "notifications.json";
    static constexpr std::string_view BadFileName = "notifications.json.bad";

    // Reads the planned notifications; ArgumentNullError for an empty folder.
    explicit LocalNotifications(std::shared_ptr<IDataFolder> folder);

    void RegisterChannel(const NotificationChannel& channel) override;
    int SendNotification(const LocalNotification& notification, std::string_view channelId) override;
    NotificationStatus CheckScheduleStatus(int id) const override;
    std::optional<ScheduledNotification> GetLastNotificationIntent() const override { return std::nullopt; }
    void CancelNotification(int id) override;
    void CancelAllNotifications() override;

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    const std::vector<ScheduledNotification>& Planned() const { return _planned; }

private:
    void Load();
    void Write();
    // The next id not planned: from 1 up, starting again from 1 after the top of int.
    int TakeId();

    std::shared_ptr<IDataFolder> _folder;
    std::vector<NotificationChannel> _channels;
    std::vector<ScheduledNotification> _planned;
    int _nextId = 1;
    // The last write failed: the file lags behind the list.
    bool _unwritten = false;
};

}  // namespace Platform::Services
