#pragma once

// The missions of a world: those on offer now and the counts the rank-up reads. The main world
// offers the current rank's missions; the event world one list for the whole event.

#include <memory>

#include "GameLogic/Modules/IResettable.h"
#include "rx/IReadOnlyReactiveCollection.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Missions {

class IMission;

class IMissionsModule : public IResettable {
public:
    // Missions collected towards the next rank.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<int>& CompletedMissions() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<IMission>>& ActiveMissions() const = 0;
    // Active missions whose reward waits to be collected.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<int>& MissionsReadyToCollect() const = 0;
};

}  // namespace GameLogic::Modules::Missions
