/*
 * Keeps call-back notices scheduled while the player is away and holds the payload of the notice
 * that was tapped. Losing focus runs a planning pass, in which the chest, event and mission
 * planners each hand a raw time to Plan; Plan corrects it, localizes the texts and schedules the
 * result. The planners share _lastTime, so their order decides which notice gives way when two
 * fall close together. The payload is static, so it can be read without an instance.
 */
#include "Notifications/SystemNotifications.h"

#include <algorithm>
#include <utility>

#include "GameLogic/Modules/Missions/IMission.h"
#include "Notifications/PlatformNotificationsProvider.h"
#include "Localization/LocalizationFacade.h"
#include "Localization/ReservedLocales.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace Notifications {

using Balance::ConditionType;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;
using Localization::ReservedLocales;

namespace {

const TimeSpan MinimumDelay = TimeSpan::FromHours(2);
const TimeSpan MinimumGap = TimeSpan::FromHours(4);
const TimeSpan EventEndWarning = TimeSpan::FromHours(12);
constexpr int MorningHour = 10;

}  // namespace

void SystemNotifications::Init(std::shared_ptr<GameLogic::Modules::Missions::IMissionsModule> missionsModule,
                               std::shared_ptr<GameLogic::Modules::Generators::GeneratorsModule> generatorsModule,
                               std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> eventScheduleModule,
                               std::shared_ptr<GameLogic::Modules::IFeaturesModule> featuresModule,
                               std::shared_ptr<GameLogic::Modules::Store::IFreeGachaGenerator> freeGachaGenerator,
                               std::shared_ptr<const Platform::IClock> clock,
                               std::shared_ptr<Settings::GameSettingsData> settings,
                               std::shared_ptr<Platform::Services::ILocalNotifications> notifications) {
    _missionsModule = Platform::NotNull(std::move(missionsModule), "missionsModule");
    _generatorsModule = Platform::NotNull(std::move(generatorsModule), "generatorsModule");
    _eventSchedule = Platform::NotNull(std::move(eventScheduleModule), "eventScheduleModule");
    _featuresModule = Platform::NotNull(std::move(featuresModule), "featuresModule");
    _freeGachaGenerator = Platform::NotNull(std::move(freeGachaGenerator), "freeGachaGenerator");
    _clock = Platform::NotNull(std::move(clock), "clock");
    _settings = Platform::NotNull(std::move(settings), "settings");

    // Earlier subscriptions go before the provider is replaced, so a repeated Init neither doubles
    // the focus handler nor stays bound to the old provider.
    _disposableList.Dispose();
    _provider = std::make_unique<PlatformNotificationsProvider>(std::move(notifications));
    _provider->Init();
    _disposableList += _provider->OnLiveNotification().Subscribe([this](const std::string& data) { OnNotification(data); });
    // This overwrites the static payload, with an empty string when no notification opened the
    // app. It is read before Clear cancels everything.
    _payload = _provider->GetPayload();
    _provider->Clear();
    _disposableList += App().Events().FocusChanged().Subscribe([this](bool hasFocus) {
        if (hasFocus) {
            _provider->Clear();
        } else {
            PlanNotifications();
        }
    });
}

void SystemNotifications::OnNotification(const std::string& data) {
    _payload = data;
    _onLiveNotification.Raise(data);
}

// The exchange returns the text and leaves an empty string, so two readers can't both act on one
// notification.
std::string SystemNotifications::GetPayload() { return std::exchange(_payload, std::string()); }

void SystemNotifications::PlanNotifications() {
    // Each pass starts its spacing afresh; otherwise its first notice would be pushed behind the
    // last one of the previous pass.
    _lastTime.reset();
    // The provider is tested first because _settings is null as well until Init has run, and
    // Dispose can get here without it.
    if (!_provider || !_settings->NotificationsEnabled()) return;
    // Cancelling first makes a pass replace the earlier plan, so repeated focus losses don't pile
    // up duplicates.
    _provider->Clear();
    PlanFreeChest();
    PlanEvent();
    PlanMissions();
}

void SystemNotifications::PlanFreeChest() {
    if (!_featuresModule->IsActive(NewLogic::TypedEntities::Features::Store)) return;
    const auto timeToNext = _freeGachaGenerator->TimeToNext().Value();
    // No value means there is no chest time to announce, unlike zero, which is planned and raised
    // to the minimum delay.
    if (!timeToNext) return;
    Plan(_clock->UtcNow(), timeToNext->TotalSeconds(),
         Texts{ReservedLocales::NotificationChestHeader, ReservedLocales::NotificationChestMessage, SHOP_CHEST_PAYLOAD});
}

void SystemNotifications::PlanEvent() {
    if (!_featuresModule->IsActive(NewLogic::TypedEntities::Features::Events)) return;
    const PlayerState::EventInfo& event = _eventSchedule->Event().Value();
    // No world: no event is scheduled, so there is nothing to announce.
    if (!event.WorldId.Value() || event.WorldId.Value()->empty()) return;
    // The event's texts name the notice by the ".message" key and describe it by the ".header" key.
    Plan(event.StartDate.ToUniversalTime(*_clock), 0.0,
         Texts{ReservedLocales::NotificationEventStartMessage, ReservedLocales::NotificationEventStartHeader,
               EVENT_START_PAYLOAD});
    // The warning is a negative offset from the end. With local time equal to UTC, an event ending
    // at 20:00 gives 08:00, which the night rule turns into 10:00.
    Plan(event.EndDate.ToUniversalTime(*_clock), -EventEndWarning.TotalSeconds(),
         Texts{ReservedLocales::NotificationEventEndMessage, ReservedLocales::NotificationEventEndHeader,
               EVENT_END_PAYLOAD});
}

void SystemNotifications::PlanMissions() {
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    for (const auto& mission : _missionsModule->ActiveMissions()) {
        const auto& data = mission->ConditionData();
        if (!data || (data->ConditionType != ConditionType::ResourceQuantity &&
                      data->ConditionType != ConditionType::ResourcesEarnedSinceSubscription)) {
            continue;
        }
        // Only automated production completes a mission by itself: the first mission that waits
        // for anything else ends the planning of missions.
        const auto generator = _generatorsModule->GetGeneratorForResource(TypedEntities::ItemId(data->ConditionId));
        if (!generator || !generator->IsAutomated() || !generator->Status().IsUnlocked().Value()) return;
        const auto condition = mission->Condition();
        // A mission without a condition object is just skipped, whereas the generator test above
        // ends the whole loop.
        if (!condition) continue;

        // A missing threshold counts as 1.
        const BigDouble target = data->Threshold.value_or(BigDouble(1.0));
        // Remaining amount over current production: a target of 1000 with 400 counted and 2 per
        // second gives 300 seconds. It is a snapshot, so later changes in production don't move
        // the notice.
        const double seconds =
            ((target - condition->Counter().Value()) / generator->ProductionPerSecond().Value().Qty()).ToDouble();
        // NaN (no production, nothing left) and infinity fail the comparison too.
        if (!(seconds < MaxMissionSeconds)) continue;
        // A target already reached is due now (the fix-up makes it two hours from now), however
        // far it was passed.
        Plan(_clock->UtcNow(), std::max(seconds, 0.0),
             Texts{ReservedLocales::NotificationMissionEndHeader, ReservedLocales::NotificationMissionEndMessage, ""});
    }
}

void SystemNotifications::Plan(DateTime from, double seconds, const Texts& texts) {
    DateTime time;
    try {
        // Both the addition and the fix-up can leave the calendar's range. _lastTime is assigned
        // at the very end of the fix-up, so a failed notice does not shift the ones after it.
        time = FixNotificationTime(from.AddSeconds(seconds));
    } catch (const Platform::ArgumentOutOfRangeError&) {
        Platform::EngineLog::Warning(std::string("[PUSHES] A notification time beyond the calendar is not planned: ") +
                                     texts.Payload);
        return;
    }
    auto& localization = Localization::LocalizationFacade::Common();
    _provider->Schedule(time.ToLocalTime(*_clock), localization.GetRawLocale(texts.Title),
                        localization.GetRawLocale(texts.Body), texts.Payload);
}

DateTime SystemNotifications::FixNotificationTime(DateTime time) {
    const DateTime now = _clock->UtcNow();
    // This floor also lifts times already past. It is applied before the night rules, so they
    // judge the hour the notice would really have.
    if (time < now + MinimumDelay) time = now + MinimumDelay;

    // The night rules move the reading of the local wall clock, then read it back as an instant.
    const DateTime local = DateTime::SpecifyKind(time.ToLocalTime(*_clock), DateTimeKind::Local);
    const int hour = local.Hour();
    int hours = 0;
    if (hour < MorningHour) {
        // Whole hours are added, so minutes survive: 07:40 gains 3 hours and becomes 10:40.
        hours = MorningHour - hour;
    } else if (hour == 23) {
        // For 23:15 this is 24 - (23 - 10) = 11 hours, which gives 10:15 the next day.
        hours = 24 - (hour - MorningHour);
    }
    if (hours != 0) time = (local + TimeSpan::FromHours(hours)).ToUniversalTime(*_clock);

    // The cast cuts to whole hours, so a gap of 3 h 59 min counts as 3 and is widened to 4 h,
    // while exactly 4 h stays. A time before the previous notice gives a negative gap and is moved
    // behind it too.
    if (_lastTime && static_cast<long long>((time - *_lastTime).TotalHours()) <= 3) time = *_lastTime + MinimumGap;
    _lastTime = time;
    return time;
}

void SystemNotifications::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Subscriptions go first so that no focus change can cancel or redo the final plan, which has
    // to outlast this object. OnDestroy releases as well but does not plan.
    Release();
    PlanNotifications();
    Owner().Destroy();
}

void SystemNotifications::Release() { _disposableList.Dispose(); }

Platform::Engine::Routine SystemNotifications::WaitGameState() { co_return; }

}  // namespace Notifications
