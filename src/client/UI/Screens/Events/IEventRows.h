#pragma once

// IEventRows, IEventProgress, IEventLeaders: the two tables of the event info dialog. Items() is a
// fresh copy of the rows on every read; Invalidated is raised after the rows were rebuilt. The
// leaderboard also carries the player's token bar: Progress (tokens held over the next place's
// requirement), ProgressText ("{held}/{needed}") and CompletedCount (places reached).

#include <memory>
#include <string>
#include <vector>

#include "UI/Views/IEventListItemData.h"
#include "rx/Event.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace UI::Screens::Events {

class IEventRows {
public:
    virtual ~IEventRows() = default;

    virtual Platform::Rx::Event<>& Invalidated() = 0;
    virtual std::vector<std::shared_ptr<Views::IEventListItemData>> Items() const = 0;
};

// The rank rewards of the event world.
class IEventProgress : public IEventRows {};

// The prize places.
class IEventLeaders : public IEventRows {
public:
    virtual const Platform::Rx::IReadOnlyReactiveProperty<float>& Progress() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& ProgressText() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<int>& CompletedCount() const = 0;
};

}  // namespace UI::Screens::Events
