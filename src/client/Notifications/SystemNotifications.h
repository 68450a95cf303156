#pragma once

// SystemNotifications: plans the local notifications that call the player back, on a scene
// object named "notifications", one per world. Losing the focus plans (when the player's
// notification switch is on: the free chest, the event's start and its end, the missions that
// automated production completes); gaining it cancels every pending notification.
//
// Times are instants: spans (now + the chest time, + the mission estimate, + 2 h, the event end
// - 12 h, the previous notice + 4 h) are added on UTC, and the night rules (a notice at 9
// o'clock or earlier moves to 10 o'clock of that day, one in the 23rd hour to 10 o'clock of the
// next day, minutes and seconds kept) set the local wall clock and read it back through the
// zone, so a clock change neither moves a notice by an hour nor puts it on a skipped reading.
// Each notice of a pass is at least 4 hours after the previous one. The provider receives the
// local time of the instant.

#include <memory>
#include <optional>
#include <string>

#include "GameLogic/Modules/Events/IEventScheduleModule.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Missions/IMissionsModule.h"
#include "GameLogic/Modules/Store/IFreeGachaGenerator.h"
#include "Notifications/INotificationProvider.h"
#include "Settings/GameSettingsData.h"
#include "TypedEntities/LocaleKey.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "rx/Event.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"
#include "services/ILocalNotifications.h"
#include "time/IClock.h"

namespace Notifications {

class SystemNotifications final : public Platform::Engine::Component, public Platform::Rx::IDisposable {
public:
    static constexpr const char* ObjectName = "notifications";
    static constexpr const char* EVENT_START_PAYLOAD = "EventStart";
    static constexpr const char* EVENT_END_PAYLOAD = "EventEnd";
    static constexpr const char* SHOP_CHEST_PAYLOAD = "ShopChest";
    // A mission estimated to need this long or longer (21 days) gets no notice.
    static constexpr double MaxMissionSeconds = 1'814'400.0;

    // Stores the world's modules, makes the provider over `notifications`, prepares it, keeps the
    // payload of the notification that opened the app and cancels every pending notification.
    // Called once, by the world's screen container. ArgumentNullError for an empty argument.
    void Init(std::shared_ptr<GameLogic::Modules::Missions::IMissionsModule> missionsModule,
              std::shared_ptr<GameLogic::Modules::Generators::GeneratorsModule> generatorsModule,
              std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> eventScheduleModule,
              std::shared_ptr<GameLogic::Modules::IFeaturesModule> featuresModule,
              std::shared_ptr<GameLogic::Modules::Store::IFreeGachaGenerator> freeGachaGenerator,
              std::shared_ptr<const Platform::IClock> clock, std::shared_ptr<Settings::GameSettingsData> settings,
              std::shared_ptr<Platform::Services::ILocalNotifications> notifications);

    // A payload that arrived: kept for GetPayload and raised on OnLiveNotification.
    void OnNotification(const std::string& data);
    // The payload last received (from the launching notification or while running), once: it is
    // emptied by reading.
    static std::string GetPayload();
    Platform::Rx::Event<const std::string&>& OnLiveNotification() { return _onLiveNotification; }

    // One planning pass (see the top of this file).
    void PlanNotifications();
    // Releases the focus and provider subscriptions, plans once more and destroys the scene
    // object. Later calls do nothing.
    void Dispose() override;
    // Ends at once.
    Platform::Engine::Routine WaitGameState();

protected:
    void OnDestroy() override { Release(); }

private:
    struct Texts {
        const TypedEntities::LocaleKey& Title;
        const TypedEntities::LocaleKey& Body;
        const char* Payload;
    };

    void Release();
    void PlanFreeChest();
    void PlanEvent();
    void PlanMissions();
    // Schedules a notice due `seconds` after the UTC instant `from`, after the fix-up; a time the
    // calendar cannot hold plans nothing.
    void Plan(Platform::DateTime from, double seconds, const Texts& texts);
    // The fix-up of a UTC instant: at least 2 hours from now, out of the night, 4 hours after the
    // previous notice of the pass.
    Platform::DateTime FixNotificationTime(Platform::DateTime time);

    inline static std::string _payload;

    std::unique_ptr<INotificationProvider> _provider;
    // The UTC instant of the previous notice of the current pass.
    std::optional<Platform::DateTime> _lastTime;
    std::shared_ptr<GameLogic::Modules::Missions::IMissionsModule> _missionsModule;
    std::shared_ptr<GameLogic::Modules::Generators::GeneratorsModule> _generatorsModule;
    std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> _eventSchedule;
    std::shared_ptr<GameLogic::Modules::IFeaturesModule> _featuresModule;
    std::shared_ptr<GameLogic::Modules::Store::IFreeGachaGenerator> _freeGachaGenerator;
    std::shared_ptr<const Platform::IClock> _clock;
    std::shared_ptr<Settings::GameSettingsData> _settings;
    Platform::Rx::Event<const std::string&> _onLiveNotification{"OnLiveNotification"};
    Platform::Rx::DisposableList _disposableList;
    bool _disposed = false;
};

}  // namespace Notifications
