#pragma once

// FakeEventScheduleModule: an event schedule whose current event, countdowns and flags a test sets,
// outside any event. MarkFinished is recorded and, as the real schedule does, ends the collect flag
// at once.

#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Modules/Events/IEventScheduleModule.h"
#include "rx/ReactiveProperty.h"

namespace CoreTests {

class FakeEventScheduleModule final : public GameLogic::Modules::Events::IEventScheduleModule {
public:
    bool IsInEvent() const override { return false; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& TimeToStart() const override {
        return timeToStart;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& TimeToEnd() const override {
        return timeToEnd;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<PlayerState::EventInfo>& Event() const override { return event; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& HaveActiveEvent() const override { return haveActiveEvent; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanCollect() const override { return canCollect; }
    void MarkFinished(const TypedEntities::EventTypeId& type) override {
        finished.push_back(type.ToString());
        canCollect.Set(false);
    }

    Platform::Rx::ReactiveProperty<std::optional<TypedEntities::TimeStamp>> timeToStart;
    Platform::Rx::ReactiveProperty<std::optional<TypedEntities::TimeStamp>> timeToEnd;
    Platform::Rx::ReactiveProperty<PlayerState::EventInfo> event;
    Platform::Rx::ReactiveProperty<bool> haveActiveEvent{false};
    Platform::Rx::ReactiveProperty<bool> canCollect{false};
    std::vector<std::string> finished;  // the event types marked finished, in order
};

}  // namespace CoreTests
