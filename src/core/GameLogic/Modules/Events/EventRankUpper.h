#pragma once

#include <memory>

#include "GameLogic/Modules/Missions/IMissionsModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Events {

// The event world's rank-up, in place of the main world's reset: whenever the missions collected
// towards the next rank reach the rank's target, the rank goes up (once per target reached; at the
// last rank, which has no target, nothing happens).
class EventRankUpper final : public Platform::Rx::IDisposable {
public:
    // Empty arguments are an ArgumentNullError.
    EventRankUpper(std::shared_ptr<Rank::IRankModule> rankModule, std::shared_ptr<Missions::IMissionsModule> missions);
    EventRankUpper(const EventRankUpper&) = delete;
    EventRankUpper& operator=(const EventRankUpper&) = delete;
    ~EventRankUpper() override { Dispose(); }

    void Dispose() override { _disposableList.Dispose(); }

private:
    std::shared_ptr<Rank::IRankModule> _rankModule;
    std::shared_ptr<Missions::IMissionsModule> _missions;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace GameLogic::Modules::Events
