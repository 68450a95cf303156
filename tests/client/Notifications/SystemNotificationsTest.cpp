/*
 * Checks the local notifications planned when the game loses focus: shop chest, event start, event
 * end and missions, with their times, texts and payloads. Chest, schedule, features and missions
 * are fakes the tests set directly, while generators and conditions come from a built kingdom
 * world, and a manual clock fixes the present. A test sets its inputs, calls Init, then Pass,
 * which posts a focus loss and returns what the fake service was sent. The table tests keep one
 * component for all their rows, so each row must replace the inputs left by the row before.
 */
#include "Notifications/SystemNotifications.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameLogic/Modules/Conditions/IConditionModule.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Missions/IMission.h"
#include "Localization/LocalizationFacade.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "rx/ReactiveProperty.h"
#include "services/FakeKeyValueStore.h"
#include "services/FakeLocalNotifications.h"
#include "support/FakeEventScheduleModule.h"
#include "support/FakeMission.h"
#include "support/FakeMissionsModule.h"
#include "support/KingdomWorld.h"
#include "support/TableLocalesProvider.h"
#include "time/ManualClock.h"

namespace Notifications {
namespace {

using Balance::ConditionData;
using Balance::ConditionType;
using NewLogic::TypedEntities::Features;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;
using Platform::Rx::IReadOnlyReactiveProperty;
using Platform::Rx::ReactiveProperty;
using Platform::Services::ScheduledNotification;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::TimeStamp;

// Activate can add flags but not remove them, so tests that need a narrower set write to active
// directly.
class FakeFeatures final : public GameLogic::Modules::IFeaturesModule {
public:
    const IReadOnlyReactiveProperty<Features>& ActiveFeatures() const override { return active; }
    // True when at least one of the asked flags is active, not when all are: with Store and Events
    // active, asking for Store and Missions together gives true.
    bool IsActive(Features flags) const override { return (active.Value() & flags) != Features::None; }
    void Activate(Features flags) override { active.Set(active.Value() | flags); }

    ReactiveProperty<Features> active{Features::Store | Features::Events};
};

// A chest whose state is whatever the tests put in its properties. The planning tests set
// timeToNext; while it is empty, as it is at first, no ShopChest notice is expected.
class FakeFreeChest final : public GameLogic::Modules::Store::IFreeGachaGenerator {
public:
    const IReadOnlyReactiveProperty<TypedEntities::Price>& Price() const override { return price; }
    const IReadOnlyReactiveProperty<std::optional<TimeStamp>>& TimeToNext() const override { return timeToNext; }
    const IReadOnlyReactiveProperty<TypedEntities::ItemId>& Current() const override { return current; }
    const IReadOnlyReactiveProperty<int>& AvailableCount() const override { return available; }
    const IReadOnlyReactiveProperty<bool>& CanTake() const override { return canTake; }
    bool Take() override { return false; }
    void ReplaceGachaToScript() override {}

    ReactiveProperty<TypedEntities::Price> price;
    ReactiveProperty<std::optional<TimeStamp>> timeToNext;
    ReactiveProperty<TypedEntities::ItemId> current;
    ReactiveProperty<int> available{0};
    ReactiveProperty<bool> canTake{false};
};

// A local reading, "2027-05-03T14:00:00".
DateTime Local(const char* text) { return DateTime::SpecifyKind(DateTime::ParseIso(text), DateTimeKind::Local); }

struct SystemNotificationsTest : ::testing::Test {
    Platform::Engine::HeadlessApplication app;
    CoreTests::KingdomWorld world;
    // The world's own clock, not a second one, so that moving it moves the present for the game
    // state and the planner alike.
    std::shared_ptr<Platform::ManualClock> clock = world.clock;
    std::shared_ptr<Platform::Services::FakeLocalNotifications> service =
        std::make_shared<Platform::Services::FakeLocalNotifications>();
    std::shared_ptr<CoreTests::FakeMissionsModule> missions = std::make_shared<CoreTests::FakeMissionsModule>();
    std::shared_ptr<CoreTests::FakeEventScheduleModule> schedule = std::make_shared<CoreTests::FakeEventScheduleModule>();
    std::shared_ptr<FakeFeatures> features = std::make_shared<FakeFeatures>();
    std::shared_ptr<FakeFreeChest> chest = std::make_shared<FakeFreeChest>();
    // Backed by a fresh in-memory store for each test, so switching notifications off in one test
    // does not reach the next.
    std::shared_ptr<Settings::GameSettingsData> settings =
        std::make_shared<Settings::GameSettingsData>(std::make_shared<Platform::Services::FakeKeyValueStore>());
    Localization::ScopedLocalizationFacade facade{Support::LoadedStore({
        {"notification.chest.header", "chest title"},
        {"notification.chest.message", "chest body"},
        {"notification.event.start.header", "start header"},
        {"notification.event.start.message", "start message"},
        {"notification.event.end.header", "end header"},
        {"notification.event.end.message", "end message"},
        {"notification.mission.end.header", "mission title"},
        {"notification.mission.end.message", "mission body"},
    })};
    Platform::Engine::GameObject* object = nullptr;
    SystemNotifications* notifications = nullptr;

    SystemNotificationsTest() {
        // The offset goes first because the local reading on the next line is resolved with it:
        // 12:00 at +2 is 10:00 UTC.
        clock->SetOffset(TimeSpan(2, 0, 0));
        clock->SetUtcNow(Local("2027-05-03T12:00:00"));
        // Five mines make 1 gold a second once the quarry and its manual "pit" (which makes ore,
        // and unlocks at 100 gold) open the ore trade.
        world.Hold("mine", 5);
        // The mission thresholds are built on this amount, so a change here must also be made to
        // the 150 in the mission tests. It also has to stay at 100 or more for the pit to unlock.
        world.Hold("gold", 150);
        world.Hold("cash", 50);
        // Holdings are given before Build; the modules are fetched from the world after it.
        world.Build();
        world.Get<GameLogic::Modules::Industries::IIndustryModule>()->GetIndustry(TypedEntities::ItemId("quarry")).Unlock();
        object = &Platform::Engine::GameObject::Create(SystemNotifications::ObjectName);
        notifications = &object->AddComponent<SystemNotifications>();
    }

    // GetPayload is static and hands a stored payload out once, so this read drops what a test
    // left behind before the next test can see it.
    ~SystemNotificationsTest() override { SystemNotifications::GetPayload(); }

    // Not part of the constructor, so that a test can first set what Init reads, such as the
    // launch intent.
    void Init() {
        notifications->Init(missions, world.Get<GameLogic::Modules::Generators::GeneratorsModule>(), schedule, features,
                            chest, clock, settings, service);
    }

    // Replaces the scheduled event. Both times are local readings, so they can be compared
    // directly with the expected local times.
    void Event(const char* start, const char* end) {
        schedule->event.Set(PlayerState::EventInfo{TypedEntities::WorldId("fair"), TypedEntities::EventTypeId("weekly"),
                                                   Local(start), Local(end), TimeStamp::Week()});
    }

    // Appends a mission, so the order of calls is the order in which the planner meets them; the
    // rule that one mission can stop those after it depends on that.
    void Mission(ConditionType type, double threshold, const char* item) {
        const ConditionData data{type, BigDouble(threshold), item};
        auto condition = world.Get<NewLogic::GameLogic::Modules::Conditions::IConditionModule>()->CreateCondition(data);
        auto mission = std::make_shared<CoreTests::FakeMission>();  // active, over one of the world's real conditions
        mission->conditionData = data;
        mission->condition = std::move(condition);
        missions->active.Add(std::move(mission));
    }

    // Posts the change and runs a frame, so that its effects can be checked as soon as this
    // returns.
    void Focus(bool hasFocus) {
        app.Events().PostFocusChanged(hasFocus);
        app.Frame(0.016);
    }

    // The notifications of one focus loss: payload and fire time as "2027-05-03T16:00:00+02:00".
    std::vector<std::pair<std::string, std::string>> Pass() {
        // Drops what earlier passes sent, so the result holds this focus loss alone.
        service->Sent.clear();
        Focus(false);
        std::vector<std::pair<std::string, std::string>> planned;
        for (const ScheduledNotification& sent : service->Sent) {
            std::string time = sent.Notification.FireTime.ToIsoString(*clock);
            // The date and time take 19 characters and the fraction, a point and seven digits,
            // takes 8. Cutting them leaves the offset: "2027-05-03T16:00:00.0000000+02:00" becomes
            // "2027-05-03T16:00:00+02:00".
            time.erase(19, 8);  // the fraction
            planned.emplace_back(sent.Notification.IntentData, time);
        }
        return planned;
    }
};

struct PassCase {
    const char* name;
    const char* now;
    // Minutes from now until the next free chest; empty means no chest time and so no chest
    // notice.
    std::optional<double> chestMinutes;
    const char* eventStart;  // nullptr: no event scheduled
    const char* eventEnd;
    std::vector<std::pair<std::string, std::string>> expected;
    Features features = Features::Store | Features::Events;
};

TEST_F(SystemNotificationsTest, APassPlansEachNoticeOutOfTheNightAndApartFromThePrevious) {
    // The rows pin three steps in order. A time less than two hours away becomes two hours from
    // now: 14:00 plus 30 minutes gives 16:00. A time in the night keeps its minutes and moves to
    // the 10 o'clock hour that follows: 03:20 to 10:20, 23:45 to 10:45 the next day, while 22:59
    // stays. Last, a notice too close to the previous one, or before it, is set four hours after
    // it: an event at 16:30 behind a chest at 15:00 goes to 19:00. As this step comes last, 21:00
    // can lead to 01:00.
    const std::vector<PassCase> cases = {
        {"chest in 30 min at 14:00: two hours from now", "2027-05-03T14:00:00", 30, nullptr, nullptr,
         {{"ShopChest", "2027-05-03T16:00:00+02:00"}}},
        {"03:20 moves to 10:20", "2027-05-03T01:00:00", 140, nullptr, nullptr,
         {{"ShopChest", "2027-05-03T10:20:00+02:00"}}},
        {"23:45 moves to 10:45 of the next day", "2027-05-03T20:00:00", 225, nullptr, nullptr,
         {{"ShopChest", "2027-05-04T10:45:00+02:00"}}},
        {"22:59 stays", "2027-05-03T20:00:00", 179, nullptr, nullptr, {{"ShopChest", "2027-05-03T22:59:00+02:00"}}},
        {"chest at 15:00, event at 16:30: four hours after the chest; the end 12 hours before it",
         "2027-05-03T12:00:00", 180, "2027-05-03T16:30:00", "2027-05-10T22:00:00",
         {{"ShopChest", "2027-05-03T15:00:00+02:00"},
          {"EventStart", "2027-05-03T19:00:00+02:00"},
          {"EventEnd", "2027-05-10T10:00:00+02:00"}}},
        {"chest at 15:00, event two days later at 17:00: kept", "2027-05-03T12:00:00", 180, "2027-05-05T17:00:00",
         "2027-05-10T22:00:00",
         {{"ShopChest", "2027-05-03T15:00:00+02:00"},
          {"EventStart", "2027-05-05T17:00:00+02:00"},
          {"EventEnd", "2027-05-10T10:00:00+02:00"}}},
        {"an event earlier than the chest: four hours after the chest", "2027-05-03T12:00:00", 360,
         "2027-05-03T15:00:00", "2027-05-10T22:00:00",
         {{"ShopChest", "2027-05-03T18:00:00+02:00"},
          {"EventStart", "2027-05-03T22:00:00+02:00"},
          {"EventEnd", "2027-05-10T10:00:00+02:00"}}},
        {"the four-hour step is not moved out of the night", "2027-05-03T12:00:00", 540, "2027-05-03T21:30:00",
         "2027-05-10T22:00:00",
         {{"ShopChest", "2027-05-03T21:00:00+02:00"},
          {"EventStart", "2027-05-04T01:00:00+02:00"},
          {"EventEnd", "2027-05-10T10:00:00+02:00"}}},
        {"an event that has started: two hours from now", "2027-05-03T12:00:00", std::nullopt, "2027-05-01T09:00:00",
         "2027-05-10T22:00:00",
         {{"EventStart", "2027-05-03T14:00:00+02:00"}, {"EventEnd", "2027-05-10T10:00:00+02:00"}}},
        {"the end 12 hours before it, chained to the start", "2027-05-03T12:00:00", std::nullopt,
         "2027-05-03T16:00:00", "2027-05-04T05:00:00",
         {{"EventStart", "2027-05-03T16:00:00+02:00"}, {"EventEnd", "2027-05-03T20:00:00+02:00"}}},
        {"no event scheduled: no event notices", "2027-05-03T12:00:00", 180, nullptr, nullptr,
         {{"ShopChest", "2027-05-03T15:00:00+02:00"}}},
        {"features locked: nothing", "2027-05-03T12:00:00", 180, "2027-05-05T17:00:00", "2027-05-10T22:00:00", {},
         Features::Missions},
        {"only the store: the chest", "2027-05-03T12:00:00", 180, "2027-05-05T17:00:00", "2027-05-10T22:00:00",
         {{"ShopChest", "2027-05-03T15:00:00+02:00"}}, Features::Store},
    };
    // Init runs once, ahead of all rows, so the rows also show that a pass reads the chest, event
    // and features as they are at that moment and not as they were at Init.
    Init();
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows move the clock backwards as well as forwards (14:00, then 01:00 of the same
        // day), so a notice must not be spaced from one planned in an earlier pass.
        clock->SetUtcNow(Local(c.now));
        // TimeStamp counts seconds: 140 minutes is 8400, which from 01:00 gives 03:20 before the
        // move out of the night.
        chest->timeToNext.Set(c.chestMinutes ? std::optional(TimeStamp(*c.chestMinutes * 60)) : std::nullopt);
        if (c.eventStart) {
            Event(c.eventStart, c.eventEnd);
        } else {
            // An empty EventInfo stands for no event. It has to be set, or the event of an earlier
            // row would still be scheduled.
            schedule->event.Set(PlayerState::EventInfo{});
        }
        features->active.Set(c.features);
        EXPECT_EQ(Pass(), c.expected);
    }
}

TEST_F(SystemNotificationsTest, MissionsOfAutomatedProductionAreAnnouncedUntilOneWaitsForAnythingElse) {
    struct MissionRow {
        ConditionType type;
        double threshold;
        const char* item;
    };
    struct MissionCase {
        const char* name;
        std::vector<MissionRow> missions;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    const double gold = 150;  // held; the mine makes 1 a second
    // At 1 gold a second, a threshold of 150 + 5 * 3600 with 150 held leaves 18000 seconds, so
    // 12:00 becomes 17:00. The earned kind ignores what is held: 10 * 3600 takes the full ten
    // hours, to 22:00. A time over 21 days or another kind of mission skips just that mission, and
    // the next is still planned. A resource made by hand or by no generator ends the list: the
    // gold mission behind the ore one would be due at 21:00 and is absent. Cash stops it although
    // the world holds the 50 asked for.
    const std::vector<MissionCase> cases = {
        {"five hours of gold, held or earned",
         {{ConditionType::ResourceQuantity, gold + 5 * 3600, "gold"},
          {ConditionType::ResourcesEarnedSinceSubscription, 10 * 3600, "gold"}},
         {{"", "2027-05-03T17:00:00+02:00"}, {"", "2027-05-03T22:00:00+02:00"}}},
        {"reached: two hours from now", {{ConditionType::ResourceQuantity, gold - 100, "gold"}},
         {{"", "2027-05-03T14:00:00+02:00"}}},
        {"more than 21 days: none, the next is planned",
         {{ConditionType::ResourcesEarnedSinceSubscription, 22 * 86400, "gold"},
          {ConditionType::ResourceQuantity, gold + 5 * 3600, "gold"}},
         {{"", "2027-05-03T17:00:00+02:00"}}},
        {"other kinds of mission are passed over",
         {{ConditionType::TradesSinceSubscription, 3, "ore"}, {ConditionType::ResourceQuantity, gold + 5 * 3600, "gold"}},
         {{"", "2027-05-03T17:00:00+02:00"}}},
        {"a manual generator stops the missions after it",
         {{ConditionType::ResourceQuantity, gold + 5 * 3600, "gold"},
          {ConditionType::ResourceQuantity, 50, "ore"},
          {ConditionType::ResourceQuantity, gold + 9 * 3600, "gold"}},
         {{"", "2027-05-03T17:00:00+02:00"}}},
        {"an item no generator makes stops them too",
         {{ConditionType::ResourceQuantity, 50, "cash"}, {ConditionType::ResourceQuantity, gold + 5 * 3600, "gold"}},
         {}},
    };
    const auto generators = world.Get<GameLogic::Modules::Generators::GeneratorsModule>();
    // The thresholds above are written as seconds of production, which holds only while the five
    // mines make exactly 1 a second.
    ASSERT_EQ(generators->GetGenerator(TypedEntities::ItemId("mine"))->ProductionPerSecond().Value().Qty(), BigDouble(1.0));
    const auto pit = generators->GetGenerator(TypedEntities::ItemId("pit"));
    // With the pit unlocked but not automated, the ore row is stopped by manual production and not
    // by a locked generator.
    ASSERT_TRUE(pit->Status().IsUnlocked().Value());
    ASSERT_FALSE(pit->IsAutomated());
    // Store and Events are off here, so the expected lists hold mission notices alone.
    features->active.Set(Features::Missions);
    Init();
    for (const MissionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous row's missions with their conditions; Mission then makes new ones, so
        // earned amounts are counted from the start of the row.
        missions->active.Clear();
        for (const MissionRow& row : c.missions) Mission(row.type, row.threshold, row.item);
        EXPECT_EQ(Pass(), c.expected);
    }
}

TEST_F(SystemNotificationsTest, TimesBeyondTheCalendarDoNotStopThePass) {
    chest->timeToNext.Set(TimeStamp(1e300));  // beyond the year 9999: no notice
    world.Get<GameLogic::Modules::Resource::IResourceModule>()->AddAmount(TypedEntities::ItemId("gold"), BigDouble(1e300));
    Mission(ConditionType::ResourceQuantity, 1e6, "gold");  // passed by far more seconds than the calendar holds
    features->active.Set(Features::Store | Features::Missions);
    Init();
    Platform::ScopedEngineLogCapture log;
    // The chest time is dropped and logged, yet the pass goes on to the mission. Its remaining
    // time is hugely negative, which counts as reached, so it gets two hours from now: 12:00 gives
    // 14:00.
    EXPECT_EQ(Pass(), (std::vector<std::pair<std::string, std::string>>{{"", "2027-05-03T14:00:00+02:00"}}));
    EXPECT_TRUE(log.Contains("[PUSHES] A notification time beyond the calendar is not planned: ShopChest"));
}

TEST_F(SystemNotificationsTest, NotificationsSwitchedOffScheduleNothingAndKeepWhatWasPlanned) {
    chest->timeToNext.Set(TimeStamp(3600));
    Init();
    settings->SetNotificationsEnabled(false);
    // Init has already cleared once, so the check compares with this count and not with zero.
    const int clears = service->CancelAllCount;
    EXPECT_TRUE(Pass().empty());
    // An unchanged count shows that a focus loss with notifications off leaves the service alone:
    // notices planned earlier stay planned.
    EXPECT_EQ(service->CancelAllCount, clears);
}

TEST_F(SystemNotificationsTest, AClockChangeMovesNoNoticeByAnHour) {
    // Forward: 2027-03-28 01:00 UTC, +1 to +2. Back: 2027-10-31 01:00 UTC, +2 to +1.
    clock->SetZoneRule([](DateTime utc) {
        const bool summer = utc >= DateTime(2027, 3, 28, 1, 0, 0) && utc < DateTime(2027, 10, 31, 1, 0, 0);
        return TimeSpan(summer ? 2 : 1, 0, 0);
    });
    Init();
    struct ClockCase {
        const char* name;
        DateTime utcNow;
        double chestMinutes;
        const char* expected;
    };
    // Row one: 21:00 UTC plus 210 minutes is 00:30 UTC, 01:30 local at +1. The move sets the local
    // hour to 10, giving 10:30 at +2; adding nine hours to the instant would give 11:30. Row two:
    // 90 minutes is raised to two hours, 21:30 UTC or 23:30 local, and the next day's 10:30 is at
    // +1. Row three: 23:30 UTC plus two hours is 01:30 UTC, 02:30 local at +1, which is night and
    // so moves to 10:30.
    const std::vector<ClockCase> cases = {
        {"clocks forward: 01:30 moves to 10:30", DateTime(2027, 3, 27, 21, 0, 0), 210, "2027-03-28T10:30:00+02:00"},
        {"clocks back: 23:30 moves to 10:30 of the next day", DateTime(2027, 10, 30, 19, 30, 0), 90,
         "2027-10-31T10:30:00+01:00"},
        {"clocks back: two real hours from 01:30 summer time", DateTime(2027, 10, 30, 23, 30, 0), 10,
         "2027-10-31T10:30:00+01:00"},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The table's times are built without a kind, so they are marked as UTC here to keep them
        // from being read as local.
        clock->SetUtcNow(DateTime::SpecifyKind(c.utcNow, DateTimeKind::Utc));
        chest->timeToNext.Set(TimeStamp(c.chestMinutes * 60));
        EXPECT_EQ(Pass(), (std::vector<std::pair<std::string, std::string>>{{"ShopChest", c.expected}}));
    }

    // A zone whose clocks go forward in the afternoon: "two hours from now" is two real hours.
    clock->SetZoneRule([](DateTime utc) { return TimeSpan(utc < DateTime(2027, 5, 3, 11, 0, 0) ? 1 : 2, 0, 0); });
    clock->SetUtcNow(DateTime(2027, 5, 3, 10, 0, 0, DateTimeKind::Utc));  // 11:00 local
    chest->timeToNext.Set(TimeStamp(30 * 60));
    // 10:00 UTC plus two hours is 12:00 UTC, which is 14:00 at the new +2. Adding two hours to the
    // local reading of 11:00 would give 13:00, an hour early.
    EXPECT_EQ(Pass(), (std::vector<std::pair<std::string, std::string>>{{"ShopChest", "2027-05-03T14:00:00+02:00"}}));
}

TEST_F(SystemNotificationsTest, EachKindHasItsTextsPayloadChannelAndIcon) {
    chest->timeToNext.Set(TimeStamp(3 * 3600));
    Event("2027-05-05T17:00:00", "2027-05-10T22:00:00");
    // Eight hours of gold at 1 a second. The features keep their default of Store and Events, so a
    // mission notice is expected without the Missions flag.
    Mission(ConditionType::ResourceQuantity, 150 + 8 * 3600, "gold");
    Init();
    Platform::ScopedEngineLogCapture log;
    // Pass leaves the sent notifications in the service, and the loop below reads their full
    // contents from there.
    ASSERT_EQ(Pass().size(), 4u);
    struct Texts {
        std::string title, body, payload;
        bool operator==(const Texts&) const = default;
    };
    std::vector<Texts> texts;
    for (const ScheduledNotification& sent : service->Sent) {
        EXPECT_EQ(sent.Channel, "QOX-notifications");
        EXPECT_EQ(sent.Notification.SmallIcon, "notification_small");
        texts.push_back({sent.Notification.Title, sent.Notification.Text, sent.Notification.IntentData});
    }
    // The order is by kind, not by time: the mission is due the same day and still comes after the
    // event notices of later days.
    EXPECT_EQ(texts, (std::vector<Texts>{{"chest title", "chest body", "ShopChest"},
                                         {"start message", "start header", "EventStart"},
                                         {"end message", "end header", "EventEnd"},
                                         {"mission title", "mission body", ""}}));
    EXPECT_TRUE(log.Contains("[PUSHES] Clear all notifications"));
    // The log gives the local time with its seven-digit fraction: 12:00 plus three hours.
    EXPECT_TRUE(log.Contains("[PUSHES] Schedule notification chest title | chest body at 2027-05-03T15:00:00.0000000"));
    EXPECT_TRUE(log.Contains("[Pushes] status: Scheduled"));
}

TEST_F(SystemNotificationsTest, InitRegistersTheChannelKeepsTheLaunchPayloadAndClears) {
    // Set before Init, which reads the notification that opened the game and takes its payload.
    service->LaunchIntent = ScheduledNotification{7, "QOX-notifications", {"t", "x", "notification_small", {}, "ShopChest"}};
    Init();
    ASSERT_EQ(service->Channels.size(), 1u);
    const auto& channel = service->Channels[0];
    EXPECT_EQ(channel.Id, "QOX-notifications");
    EXPECT_EQ(channel.Name, "Brindlemoor");
    EXPECT_EQ(channel.Description, "Generic notifications");
    EXPECT_EQ(channel.Importance, Platform::Services::NotificationImportance::High);
    EXPECT_FALSE(channel.CanBypassDnd || channel.CanShowBadge || channel.EnableLights || channel.EnableVibration);
    EXPECT_TRUE(channel.VibrationPattern.empty());
    EXPECT_EQ(channel.LockScreenVisibility, Platform::Services::LockScreenVisibility::Default);
    // The opening notification is cancelled by its id, 7, apart from the one clearing of
    // everything that Init also does.
    EXPECT_EQ(service->Cancelled, std::vector<int>{7});
    EXPECT_EQ(service->CancelAllCount, 1);
    EXPECT_EQ(SystemNotifications::GetPayload(), "ShopChest");
    EXPECT_EQ(SystemNotifications::GetPayload(), "") << "handed out once";

    std::vector<std::string> live;
    auto subscription = notifications->OnLiveNotification().Subscribe([&live](const std::string& p) { live.push_back(p); });
    service->Receive(ScheduledNotification{8, "QOX-notifications", {"t", "x", "notification_small", {}, "EventEnd"}});
    EXPECT_EQ(live, std::vector<std::string>{"EventEnd"});
    // A notification that arrives while the game runs goes two ways: to the subscribers at once,
    // and into the stored payload, which had just been emptied by the read above.
    EXPECT_EQ(SystemNotifications::GetPayload(), "EventEnd");
}

TEST_F(SystemNotificationsTest, FocusGainClearsAndLossPlans) {
    chest->timeToNext.Set(TimeStamp(3 * 3600));
    Init();
    const int clears = service->CancelAllCount;
    Focus(true);
    EXPECT_EQ(service->CancelAllCount, clears + 1);
    EXPECT_TRUE(service->Sent.empty());
    Focus(false);
    // The loss clears again before it plans, so two passes in a row do not leave the same notice
    // scheduled twice. The count is two above the start: one for the gain, one for the loss.
    EXPECT_EQ(service->CancelAllCount, clears + 2);
    EXPECT_EQ(service->Sent.size(), 1u);
}

TEST_F(SystemNotificationsTest, DisposePlansOnceReleasesItsSubscriptionsAndDestroysItsObject) {
    chest->timeToNext.Set(TimeStamp(3 * 3600));
    Init();
    std::vector<std::string> live;
    auto subscription = notifications->OnLiveNotification().Subscribe([&live](const std::string& p) { live.push_back(p); });

    notifications->Dispose();
    // No focus was lost here: Dispose makes the pass itself, so closing the game also leaves its
    // notices planned.
    EXPECT_EQ(service->Sent.size(), 1u);
    EXPECT_TRUE(object->IsDestroyed());
    service->Receive(ScheduledNotification{8, "QOX-notifications", {"t", "x", "notification_small", {}, "EventEnd"}});
    EXPECT_TRUE(live.empty());
    notifications->Dispose();
    // A second Dispose plans nothing; if it ran the pass again the count would be 2.
    EXPECT_EQ(service->Sent.size(), 1u);

    // Focus is used and not Pass, which would empty Sent and hide the comparison. A focus
    // subscription that was still held would add a second notice on the loss or clear on the gain.
    Focus(false);
    Focus(true);
    EXPECT_EQ(service->Sent.size(), 1u);
}

}  // namespace
}  // namespace Notifications
