#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Balance/Events/EventsConfig.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/Events/IEventScheduleModule.h"
#include "PlayerState/EventsState.h"
#include "PlayerState/State.h"
#include "TypedEntities/WorldId.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Events {

// The weekly event schedule, bound in both worlds. The current event is the first schedule entry
// whose occurrence covers the local time now, else the occurrence that starts soonest from now
// (the first entry on equal starts); each event type walks its worlds in turn by the saved
// EventIndex. The current event is saved as it changes and kept over restarts; once it has ended
// it is replaced on the next frame, unless the player has an event world in progress: then it
// stays until its rewards are collected (MarkFinished). The countdowns and flags are set at
// construction and at every Update.
//
// Selection compares local wall-clock dates, so an event starts at the same time of day on both
// sides of a daylight-saving change; the countdowns are real seconds between the two instants
// (through the process's local zone), so they do not jump by the hour the clocks move.
class EventScheduleModule final : public IEventScheduleModule,
                                  public Platform::Rx::IDisposable,
                                  public Common::Updater::IUpdatable {
public:
    // The configuration is checked first (Validate: a FormatError names a world without a plain
    // name or an entry without worlds); an empty schedule is an InvalidOperationError. Empty
    // arguments are an ArgumentNullError. A saved current event that the configuration does not
    // schedule (its type does not list its world) is replaced by the selection, so the world to
    // enter always comes from the configuration.
    EventScheduleModule(std::shared_ptr<const Balance::Events::EventsConfig> eventsConfig,
                        std::shared_ptr<PlayerState::State> state,
                        std::shared_ptr<PlayerState::EventsState> eventsState,
                        std::shared_ptr<Common::ITimeProvider> timeProvider, bool isInEvent);
    EventScheduleModule(const EventScheduleModule&) = delete;
    EventScheduleModule& operator=(const EventScheduleModule&) = delete;
    ~EventScheduleModule() override;

    bool IsInEvent() const override { return _isInEvent; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& TimeToStart()
        const override {
        return _timeToStart;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& TimeToEnd()
        const override {
        return _timeToEnd;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<PlayerState::EventInfo>& Event() const override { return _event; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& HaveActiveEvent() const override { return _haveActiveEvent; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanCollect() const override { return _canCollect; }

    // A type without a rotation record is a KeyNotFoundError. The countdowns and flags follow at
    // once, so the collected event cannot be collected again before the next frame.
    void MarkFinished(const TypedEntities::EventTypeId& type) override;
    // Debug start: the first entry that lists the world starts now in that world, for the entry's
    // duration, with a fresh event world. A world no entry lists changes nothing.
    void SetEventNow(const TypedEntities::WorldId& worldId);

    void Update() override;
    void Dispose() override;

private:
    PlayerState::EventInfo SelectEvent() const;
    bool IsScheduled(const PlayerState::EventInfo& event) const;
    void Refresh(Platform::DateTime now);

    std::shared_ptr<Common::ITimeProvider> _timeProvider;
    std::vector<Balance::Events::EventScheduleData> _schedules;
    std::shared_ptr<PlayerState::EventsState> _eventsState;
    bool _isInEvent;
    Platform::Rx::ReactiveProperty<PlayerState::EventInfo> _event;
    Platform::Rx::ReactiveProperty<std::optional<TypedEntities::TimeStamp>> _timeToStart;
    Platform::Rx::ReactiveProperty<std::optional<TypedEntities::TimeStamp>> _timeToEnd;
    Platform::Rx::ReactiveProperty<bool> _haveActiveEvent{false};
    std::shared_ptr<PlayerState::State> _state;
    Platform::Rx::ReactiveProperty<bool> _canCollect{false};
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace GameLogic::Modules::Events
