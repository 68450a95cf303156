/*
 * Turns the count of completed missions into rank-ups by comparing it, on each notice, with the
 * target the rank has at that moment.
 */
#include "GameLogic/Modules/Events/EventRankUpper.h"

#include <utility>

#include "errors/NotNull.h"

namespace GameLogic::Modules::Events {

EventRankUpper::EventRankUpper(std::shared_ptr<Rank::IRankModule> rankModule,
                               std::shared_ptr<Missions::IMissionsModule> missions)
    : _rankModule(Platform::NotNull(std::move(rankModule), "rankModule")),
      _missions(Platform::NotNull(std::move(missions), "missions")) {
    // The handler captures this, so it must not outlive the object; the destructor drops the
    // subscription.
    _disposableList.Add(_missions->CompletedMissions().Subscribe([this](int completed) {
        const std::optional<int>& target = _rankModule->TargetMissions().Value();
        if (target && completed >= *target) _rankModule->RankUp();
    }));
}

}  // namespace GameLogic::Modules::Events
