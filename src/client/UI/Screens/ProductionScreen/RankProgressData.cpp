/*
 * Turns the rank and mission modules into the values the rank progress view follows, through two
 * subscriptions set up in the constructor: one copies the target, the other derives the completion
 * flag from it.
 */
#include "UI/Screens/ProductionScreen/RankProgressData.h"

#include "errors/NotNull.h"

namespace UI::Screens::ProductionScreen {

RankProgressData::RankProgressData(const std::shared_ptr<GameLogic::Modules::Rank::IRankModule>& rankModule,
                                   std::shared_ptr<GameLogic::Modules::Missions::IMissionsModule> missionsModule,
                                   bool isEvent, std::function<void()> onRankUp)
    : _missionsModule(Platform::NotNull(std::move(missionsModule), "missionsModule")),
      _isEvent(isEvent),
      _onRankUp(std::move(onRankUp)) {
    Platform::NotNull(rankModule, "rankModule");
    _disposableList += rankModule->TargetMissions().Subscribe(
        [this](const std::optional<int>& target) { _targetMissions.Set(target.value_or(0)); });
    // Subscribed after the target, which this handler reads. A target of 5 completes at 5
    // collected; a target of 0 never does.
    _disposableList += _missionsModule->CompletedMissions().Subscribe([this](int completed) {
        const int target = _targetMissions.Value();
        _rankComplete.Set(target > 0 && completed >= target);
    });
}

}  // namespace UI::Screens::ProductionScreen
