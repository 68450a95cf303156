#include "GameLogic/Modules/Rewards/ExperimentRewardApplier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Messages/ExperimentRewardMessage.h"
#include "Utils/MessageBus/MessageBus.h"
#include "errors/Error.h"
#include "rx/ReactiveProperty.h"

namespace {

using GameLogic::Messages::ExperimentRewardMessage;
using GameLogic::Modules::Rewards::ExperimentRewardApplier;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::TimeSkipId;

// Records what is added; the count is what a subscriber of the announcement would see.
class RecordingTimeSkips final : public GameLogic::Modules::ITimeSkipModule {
public:
    const Platform::Rx::IReadOnlyReactiveProperty<std::int32_t>& GetSkipAmount(const TimeSkipId&) const override {
        // One count serves all ids, which is enough while a test uses a single id.
        return _count;
    }
    bool TryUseTimeSkip(const TimeSkipId&) override { return false; }
    void AddTimeSkip(const TimeSkipId& id, std::int32_t amount) override {
        added.push_back({id, amount});
        // The sum is 32-bit. The extreme values below are added as maximum, minimum and 0, giving
        // the maximum, then -1 twice, so it does not overflow.
        _count.Set(_count.Value() + amount);
    }
    void EnsureTimeSkip(const TimeSkipId&, std::int32_t) override {}

    std::vector<std::pair<TimeSkipId, std::int32_t>> added;

private:
    Platform::Rx::ReactiveProperty<std::int32_t> _count{0};
};

Balance::Rewards::RewardData Experiment(double value) {
    return {Balance::Rewards::RewardType::Experiment, "Hour", BigDouble(value)};
}

TEST(ExperimentRewardApplierTest, AnnouncesTheWholeCountBeforeAddingIt) {
    auto skips = std::make_shared<RecordingTimeSkips>();
    auto bus = std::make_shared<Utils::MessageBus::MessageBus>();
    std::vector<std::pair<std::int32_t, std::int32_t>> heard;  // (announced, held when announced)
    auto subscription = bus->Subscribe<ExperimentRewardMessage>([&](const ExperimentRewardMessage& message) {
        EXPECT_EQ(message.Id, TimeSkipId("Hour"));
        heard.push_back({message.Amount, skips->GetSkipAmount(message.Id).Value()});
    });
    ExperimentRewardApplier applier(skips, bus);
    EXPECT_EQ(applier.Type(), Balance::Rewards::RewardType::Experiment);

    // 2.9 is cut to 2, not rounded to 3, and message and addition carry the same count.
    applier.ApplyReward(Experiment(2.9), true);
    applier.ApplyReward(Experiment(4), false);
    // Held is 0, so the handler ran inside ApplyReward before the addition; the other order would
    // give {2, 2}. The silent reward of 4 leaves no entry.
    EXPECT_EQ((std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 0}}), heard);
    EXPECT_EQ((std::vector<std::pair<TimeSkipId, std::int32_t>>{{TimeSkipId("Hour"), 2}, {TimeSkipId("Hour"), 4}}),
              skips->added);
}

TEST(ExperimentRewardApplierTest, ValuesBeyondACountAreHeldToIt) {
    auto skips = std::make_shared<RecordingTimeSkips>();
    ExperimentRewardApplier applier(skips, std::make_shared<Utils::MessageBus::MessageBus>());
    // Converting such a double straight to a 32-bit integer is undefined in C++, so the applier
    // has to limit the value first; NaN counts as 0.
    applier.ApplyReward(Experiment(1e12), false);
    applier.ApplyReward(Experiment(-1e12), false);
    applier.ApplyReward({Balance::Rewards::RewardType::Experiment, "Hour", BigDouble::NaN}, false);
    ASSERT_EQ(skips->added.size(), 3u);
    EXPECT_EQ(skips->added[0].second, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(skips->added[1].second, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(skips->added[2].second, 0);
}

}  // namespace
