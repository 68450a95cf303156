/*
 * Keeps a list of planned notifications in memory and mirrors it to a JSON file. The constructor
 * restores the list and works out the next id; sending and cancelling then change the list first
 * and rewrite the file afterwards. Channels are not stored, so a channel must be registered again
 * in each run before anything can be sent on it, even when restored notifications name it.
 */
#include "services/LocalNotifications.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "errors/Error.h"
#include "errors/NotNull.h"
#include "json/Json.h"
#include "log/EngineLog.h"

namespace Platform::Services {

std::string_view NotificationStatusName(NotificationStatus status) {
    switch (status) {
        case NotificationStatus::Scheduled: return "Scheduled";
        case NotificationStatus::Delivered: return "Delivered";
        case NotificationStatus::Unknown: break;
    }
    // Outside the switch, so a value cast from an unlisted number also gets a name.
    return "Unknown";
}

LocalNotifications::LocalNotifications(std::shared_ptr<IDataFolder> folder)
    : _folder(NotNull(std::move(folder), "folder")) {
    Load();
}

void LocalNotifications::Load() {
    auto planned = _folder->ReadOrSetAside(
        FileName, BadFileName, [](const std::string& text) { return Json::ReadText<std::vector<ScheduledNotification>>(text); },
        [](const Error& error) {
            EngineLog::Warning("The planned notifications could not be read (" + error.Message() +
                               "); the file is kept as notifications.json.bad and none are planned");
        });
    // No file or a bad one: the list stays empty and ids start from 1.
    if (!planned) return;
    _planned = std::move(*planned);
    // The id after the highest planned; past the top of int, ids start again from 1 (TakeId).
    int highest = 0;
    // Restored ids 2 and 7 give 8 as the next id; an empty list leaves highest at 0 and gives 1.
    for (const auto& planned : _planned) highest = std::max(highest, planned.Id);
    _nextId = highest == std::numeric_limits<int>::max() ? 1 : highest + 1;
}

int LocalNotifications::TakeId() {
    const auto planned = [this](int id) {
        return std::any_of(_planned.begin(), _planned.end(), [id](const ScheduledNotification& n) { return n.Id == id; });
    };
    // With _nextId at 3 and ids 3 and 4 planned, the loop stops at 5 and _nextId becomes 6. The
    // check matters after a wrap to 1, when low ids may still be in use.
    int id = _nextId;
    while (planned(id)) id = id == std::numeric_limits<int>::max() ? 1 : id + 1;
    _nextId = id == std::numeric_limits<int>::max() ? 1 : id + 1;
    return id;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    const auto same = std::find_if(_channels.begin(), _channels.end(),
                                   [&channel](const NotificationChannel& c) { return c.Id == channel.Id; });
    if (same != _channels.end()) {
        *same = channel;
    } else {
        _channels.push_back(channel);
    }
}

int LocalNotifications::SendNotification(const LocalNotification& notification, std::string_view channelId) {
    const bool registered = std::any_of(_channels.begin(), _channels.end(),
                                        [channelId](const NotificationChannel& c) { return c.Id == channelId; });
    // Checked before TakeId, so a refused notification uses up no id and leaves list and file as
    // they were.
    if (!registered) {
        std::string message = "No notification channel \"";
        message += channelId;
        message += "\" is registered";
        throw InvalidOperationError(message);
    }
    const int id = TakeId();
    _planned.push_back(ScheduledNotification{id, std::string(channelId), notification});
    Write();
    return id;
}

NotificationStatus LocalNotifications::CheckScheduleStatus(int id) const {
    const bool planned = std::any_of(_planned.begin(), _planned.end(),
                                     [id](const ScheduledNotification& n) { return n.Id == id; });
    // The fire time is not looked at: an entry whose time has passed still counts as Scheduled
    // until it is cancelled, and Delivered is never returned.
    return planned ? NotificationStatus::Scheduled : NotificationStatus::Unknown;
}

void LocalNotifications::CancelNotification(int id) {
    const auto removed = std::remove_if(_planned.begin(), _planned.end(),
                                        [id](const ScheduledNotification& n) { return n.Id == id; });
    // An id that is not planned changes nothing, so the file is not rewritten.
    if (removed == _planned.end()) return;
    _planned.erase(removed, _planned.end());
    Write();
}

void LocalNotifications::CancelAllNotifications() {
    // An empty list is still written when the last write failed, because the file may hold
    // notifications that were already cancelled.
    if (_planned.empty() && !_unwritten) return;
    _planned.clear();
    Write();
}

void LocalNotifications::Write() {
    try {
        _folder->WriteText(FileName, Json::WriteText(_planned));
        _unwritten = false;
    } catch (const Error& error) {
        // The error stops here: SendNotification still returns its id, and the entry stays planned
        // in memory.
        _unwritten = true;
        EngineLog::Error("The planned notifications could not be written: " + error.Message());
    }
}

}  // namespace Platform::Services
