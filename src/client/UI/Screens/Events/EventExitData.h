#pragma once

// EventExitData: the IEventExitData over the previous generation's event scheduler: EventEnd is
// the running event's finish time (none while no event runs), IsEnded starts false and Refresh
// sets it to whether the event can be finished: an event world is held and the event no longer
// runs. The banners and the name are never set. Nothing in the game makes one. The scheduler
// must outlive it.

#include "UI/Screens/Events/IEventExitData.h"
#include "rx/ReactiveProperty.h"

namespace Logic::Game::Events {
class EventScheduler;
}

namespace UI::Screens::Events {

class EventExitData final : public IEventExitData {
public:
    explicit EventExitData(const Logic::Game::Events::EventScheduler& scheduler);

    const Sprite& TopBanner() const override { return _topBanner; }
    const Sprite& BotBanner() const override { return _botBanner; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<Platform::DateTime>>& EventEnd() const override {
        return _eventEnd;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& EventName() const override { return _eventName; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsEnded() const override { return _isEnded; }

    void Refresh();

private:
    const Logic::Game::Events::EventScheduler* _scheduler;
    Sprite _topBanner;
    Sprite _botBanner;
    Platform::Rx::ReactiveProperty<std::optional<Platform::DateTime>> _eventEnd;
    Platform::Rx::ReactiveProperty<std::string> _eventName{std::string()};
    Platform::Rx::ReactiveProperty<bool> _isEnded{false};
};

}  // namespace UI::Screens::Events
