#pragma once

#include <optional>
#include <string>

#include "Balance/Rewards/RewardData.h"
#include "BigNumbers/BigDouble.h"

namespace GameLogic::Modules::Gacha {

// One row of a chest preview; what does not apply to the row is left unset.
struct GachaRewardEstimation {
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    // Resources, ResearcherByRarity or Researcher.
    Balance::Rewards::RewardType Type = Balance::Rewards::RewardType::None;
    // An item id, a rarity name ("RareCard") or "any".
    std::string RewardId;
    std::optional<BigDouble> MinValue;
    std::optional<BigDouble> MaxValue;
    std::optional<BigDouble> Value;
    std::optional<BigDouble> Chance;
};

}  // namespace GameLogic::Modules::Gacha
