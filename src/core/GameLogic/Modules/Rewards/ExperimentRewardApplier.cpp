/*
 * Pays a time-skip reward as a whole number: ApplyReward turns the reward's value into one int
 * through WholeCount, and that same int goes into both the bus message and the time-skip module,
 * so the two cannot disagree.
 */
#include "GameLogic/Modules/Rewards/ExperimentRewardApplier.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "GameLogic/Messages/ExperimentRewardMessage.h"
#include "errors/Error.h"

namespace GameLogic::Modules::Rewards {

namespace {
std::int32_t WholeCount(double value) {
    // NaN has to leave first: it fails both range tests below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) return 0;
    const double whole = std::trunc(value);
    // The bounds are tested before the cast because casting a double outside the int range is
    // undefined; infinities stop here too. In range, 2.9 becomes 2 and -2.9 becomes -2.
    if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(whole);
}
}  // namespace

ExperimentRewardApplier::ExperimentRewardApplier(std::shared_ptr<ITimeSkipModule> timeSkipModule,
                                                 std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus)
    : _timeSkipModule(std::move(timeSkipModule)), _messageBus(std::move(messageBus)) {
    if (!_timeSkipModule) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'timeSkipModule')");
    if (!_messageBus) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'messageBus')");
}

void ExperimentRewardApplier::ApplyReward(const Balance::Rewards::RewardData& reward, bool register_) {
    const std::int32_t amount = WholeCount(reward.Value.ToDouble());
    const TypedEntities::TimeSkipId id(reward.RewardId);
    if (register_) _messageBus->Fire(Messages::ExperimentRewardMessage{id, amount});
    _timeSkipModule->AddTimeSkip(id, amount);
}

}  // namespace GameLogic::Modules::Rewards
