#pragma once

// The weekly event: when it runs, its worlds, the rewards of its ranks and the leaderboard
// positions whose required trophies rise over the event's hours.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Logic/Game/BigNumber.h"
#include "Logic/Game/ItemAmount.h"
#include "Logic/Models/Base/Model.h"
#include "Logic/Models/Base/Ref/TextId.h"
#include "Logic/Models/Game/ChestReward.h"
#include "Logic/Models/Game/Science/Science.h"
#include "Logic/Models/Game/WorldModels.h"
#include "time/DayOfWeek.h"
#include "time/TimeSpan.h"

namespace Logic::Models::Game::Events {

class BaseEventProgressModel : public Base::Model {
public:
    const ChestReward* GetChestReward() const { return dynamic_cast<const ChestReward*>(Reward); }
    // A new amount of the item and RewardAmount when Reward is an item; else nullptr.
    Logic::Game::ItemAmountPtr ItemReward() const;
    const Science::RarityConfig* CardReward() const { return dynamic_cast<const Science::RarityConfig*>(Reward); }

    Base::Ref::TextId TitleId;
    const Base::Model* Reward = nullptr;
    std::int32_t RewardAmount = 0;
    std::optional<std::string> EventId;
};

class EventRewardModel final : public BaseEventProgressModel {
public:
    std::int32_t Level = 0;
    std::int32_t Rank = 0;
};

// The amount required at an hour since the event start.
class LeaderboardTimingModel final : public Protobuf::ProtoObject {
public:
    std::int32_t Time = 0;
    Logic::Game::ItemAmountPtr Target;
};

class EventLeaderboardModel final : public BaseEventProgressModel {
public:
    // The target at elapsed time, interpolated between the two timings around it; the ends answer
    // their own targets. IndexOutOfRangeError without timings.
    Logic::Game::ItemAmountPtr GetRequiredAmount(::Platform::TimeSpan elapsed) const;
    // RequiredItem's amount as a double (0 without one), the order of positions.
    double FinalAmount() const;

    std::optional<std::string> Position;
    Logic::Game::ItemAmountPtr RequiredItem;
    std::optional<std::vector<std::shared_ptr<LeaderboardTimingModel>>> Timings;
};

class EventSchedulerConfig final : public Base::Model {
public:
    const std::optional<std::vector<const WorldModel*>>& Events() const { return _events; }
    const std::optional<std::vector<const EventRewardModel*>>& Rewards() const { return _rewards; }
    const std::optional<std::vector<const EventLeaderboardModel*>>& Leaderboards() const { return _leaderboards; }

    // The rewards of that event, in configured order.
    std::vector<const EventRewardModel*> GetRewardsForEvent(std::string_view eventName) const;
    // The positions of that event, highest final amount first (ties keep configured order).
    std::vector<const EventLeaderboardModel*> GetLeaderboardForEvent(std::string_view eventName) const;
    // The last position, counted lowest final amount first, whose current requirement the trophies
    // meet; -1 for none.
    std::int32_t GetLeaderboardIndex(std::int32_t trophy, std::string_view eventName, ::Platform::TimeSpan elapsed) const;

    std::int32_t RankToUnlock = 0;
    ::Platform::DayOfWeek StartDay = ::Platform::DayOfWeek::Sunday;
    std::int32_t StartHour = 0;
    ::Platform::DayOfWeek FinishDay = ::Platform::DayOfWeek::Sunday;
    std::int32_t FinishHour = 0;
    std::optional<std::vector<const WorldModel*>> _events;
    std::optional<std::vector<const EventRewardModel*>> _rewards;
    std::optional<std::vector<const EventLeaderboardModel*>> _leaderboards;
};

class EventRewardsConfig final : public Base::Model {
public:
    // (model, amount) for every model, built on first read and kept; IndexOutOfRangeError when
    // _amounts is shorter than _models.
    const std::vector<std::pair<const Base::Model*, std::int32_t>>& Rewards() const;

    std::optional<std::vector<const Base::Model*>> _models;
    std::optional<std::vector<std::int32_t>> _amounts;

private:
    mutable std::optional<std::vector<std::pair<const Base::Model*, std::int32_t>>> _rewards;
};

}  // namespace Logic::Models::Game::Events
