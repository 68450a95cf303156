/*
 * Tests the list of planned notifications, which is kept in memory and written as one JSON file
 * after each change. SendNotification needs a registered channel, gives the notification an id and
 * adds it to the list; the cancel calls take entries out. A new service on the same folder reads
 * the file and goes on with it, which is how the tests play a second run. Trouble with the file is
 * logged and does not throw, so some tests capture the log.
 */
#include "services/LocalNotifications.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "json/Json.h"
#include "log/EngineLog.h"
#include "services/FakeDataFolder.h"
#include "time/LocalTimeZone.h"
#include "time/ManualClock.h"

namespace Platform::Services {
namespace {

// Fixes the time zone at two hours ahead of UTC, so the written fire times are the same on each
// machine. The clock stands at 9:00 UTC, which is 11:00 local, before the fire times used here.
struct LocalNotificationsTest : ::testing::Test {
    std::shared_ptr<FakeDataFolder> folder = std::make_shared<FakeDataFolder>();
    ScopedLocalTimeZone zone{std::make_shared<ManualClock>(DateTime(2027, 5, 3, 9, 0, 0, DateTimeKind::Utc),
                                                           TimeSpan(2, 0, 0))};

    // The hour is local time and the notice fires at half past it.
    static LocalNotification Notice(const char* title, int hour) {
        return LocalNotification{title, "text", "notification_small", DateTime(2027, 5, 3, hour, 30, 0, DateTimeKind::Local),
                                 "ShopChest"};
    }

    static NotificationChannel Channel(const char* id) {
        NotificationChannel channel;
        channel.Id = id;
        return channel;
    }

    // Reads the file through the fake folder and not through the service, so a test sees what was
    // really written.
    Json::Document File() const { return Json::Parse(folder->Files().at(std::string(LocalNotifications::FileName))); }
};

TEST_F(LocalNotificationsTest, PlannedNotificationsAreTheFileReplacedOnEachChange) {
    LocalNotifications service(folder);
    service.RegisterChannel(Channel("game"));
    const int first = service.SendNotification(Notice("first", 12), "game");
    const int second = service.SendNotification(Notice("second", 15), "game");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    // The fire time is written with its offset: 12:30 local becomes 12:30:00.0000000+02:00.
    EXPECT_EQ(File(), Json::Parse(R"([
        {"Id": 1, "Channel": "game", "Notification": {"Title": "first", "Text": "text", "SmallIcon": "notification_small",
         "FireTime": "2027-05-03T12:30:00.0000000+02:00", "IntentData": "ShopChest"}},
        {"Id": 2, "Channel": "game", "Notification": {"Title": "second", "Text": "text", "SmallIcon": "notification_small",
         "FireTime": "2027-05-03T15:30:00.0000000+02:00", "IntentData": "ShopChest"}}])"));
    EXPECT_EQ(service.CheckScheduleStatus(first), NotificationStatus::Scheduled);

    service.CancelNotification(first);
    EXPECT_EQ(service.CheckScheduleStatus(first), NotificationStatus::Unknown);
    ASSERT_EQ(File().size(), 1u);
    EXPECT_EQ(File()[0]["Id"], 2);

    service.CancelAllNotifications();
    // Cancelling the last entry leaves an empty array in the file, not a missing file.
    EXPECT_EQ(File(), Json::Document::array());
    // The list is already empty here and id 7 was never given out, so neither call below may raise
    // the count.
    const auto writes = folder->WriteCount();
    service.CancelAllNotifications();
    service.CancelNotification(7);
    EXPECT_EQ(folder->WriteCount(), writes) << "nothing changed, nothing written";
    EXPECT_FALSE(service.GetLastNotificationIntent());
}

TEST_F(LocalNotificationsTest, AnotherRunReadsThePlanAndGoesOnWithTheIds) {
    {
        LocalNotifications service(folder);
        service.RegisterChannel(Channel("game"));
        service.SendNotification(Notice("first", 12), "game");
        service.SendNotification(Notice("second", 15), "game");
        service.CancelNotification(1);
    }
    LocalNotifications next(folder);
    ASSERT_EQ(next.Planned().size(), 1u);
    EXPECT_EQ(next.Planned()[0].Notification.Title, "second");
    // The offset in the file leads back to the same local time, 15:30.
    EXPECT_EQ(next.Planned()[0].Notification.FireTime, DateTime(2027, 5, 3, 15, 30, 0, DateTimeKind::Local));
    next.RegisterChannel(Channel("game"));
    // Id 2 is the one still planned, so the next is 3; the freed id 1 is not used again.
    EXPECT_EQ(next.SendNotification(Notice("third", 18), "game"), 3);
}

TEST_F(LocalNotificationsTest, IdsStartAgainFromOneAfterTheTopOfIntSkippingPlannedOnes) {
    {
        LocalNotifications service(folder);
        service.RegisterChannel(Channel("game"));
        service.SendNotification(Notice("first", 12), "game");
        service.SendNotification(Notice("second", 13), "game");
    }
    auto file = File();
    // Puts the second entry one below the largest int, leaving ids 1 and 2147483646 planned. The
    // next id is then 2147483647, and after it counting starts again at 1. That one is taken, so 2
    // follows, which this change has set free.
    file[1]["Id"] = 2147483646;
    folder->WriteText(LocalNotifications::FileName, file.dump());
    LocalNotifications service(folder);
    service.RegisterChannel(Channel("game"));
    EXPECT_EQ(service.SendNotification(Notice("top", 14), "game"), 2147483647);
    EXPECT_EQ(service.SendNotification(Notice("after the top", 15), "game"), 2);  // 1 is still planned
    EXPECT_EQ(service.SendNotification(Notice("next", 16), "game"), 3);
}

TEST_F(LocalNotificationsTest, AnUnreadableFileIsSetAsideAndTheListStartsEmpty) {
    // This is valid JSON, but the id is a string where a number is needed.
    folder->WriteText(LocalNotifications::FileName, R"([{"Id": "one"}])");
    // The capture starts before the service is made, so a message logged while the file is read is
    // not missed.
    ScopedEngineLogCapture log;
    LocalNotifications service(folder);
    EXPECT_TRUE(service.Planned().empty());
    EXPECT_EQ(folder->Files().at(std::string(LocalNotifications::BadFileName)), R"([{"Id": "one"}])");
    EXPECT_TRUE(log.Contains("notifications.json.bad"));
}

TEST_F(LocalNotificationsTest, AFailedWriteKeepsThePlanForTheNextChange) {
    LocalNotifications service(folder);
    service.RegisterChannel(Channel("game"));
    folder->SetFailWrites(true);
    ScopedEngineLogCapture log;
    // The failed write is logged, not thrown, and the caller still gets an id that counts as
    // scheduled.
    const int id = service.SendNotification(Notice("first", 12), "game");
    EXPECT_TRUE(log.Contains("The planned notifications could not be written"));
    EXPECT_EQ(service.CheckScheduleStatus(id), NotificationStatus::Scheduled);

    folder->SetFailWrites(false);
    service.SendNotification(Notice("second", 15), "game");
    // Each write holds the whole list, so the second one also brings in the entry that failed
    // before.
    EXPECT_EQ(File().size(), 2u);
}

TEST_F(LocalNotificationsTest, AnUnregisteredChannelIsRefused) {
    LocalNotifications service(folder);
    // The refusal comes before the list or the file is touched.
    EXPECT_THROW(service.SendNotification(Notice("first", 12), "game"), InvalidOperationError);
    EXPECT_TRUE(service.Planned().empty());
    EXPECT_TRUE(folder->Files().empty());
}

}  // namespace
}  // namespace Platform::Services
