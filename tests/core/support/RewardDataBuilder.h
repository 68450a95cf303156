#pragma once

// A reward record as the balance would hold it, for tests.

#include <string>
#include <utility>

#include "Balance/Rewards/RewardData.h"
#include "BigNumbers/BigDouble.h"

namespace CoreTests {

inline Balance::Rewards::RewardData Reward(Balance::Rewards::RewardType type, std::string id, double value) {
    Balance::Rewards::RewardData reward;
    reward.Reward = type;
    reward.RewardId = std::move(id);
    reward.Value = Scripts::Utils::MathUtils::BigDouble(value);
    return reward;
}

}  // namespace CoreTests
