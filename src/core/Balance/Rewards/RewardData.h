#pragma once

// One reward of the balance: its kind, what is given and how much. The reward appliers read
// RewardId and Value according to the kind.

#include "Balance/BalanceTypes.h"

namespace Balance::Rewards {

// Stored as its number or its name; values outside the list are kept and refused where used.
enum class RewardType : int {
    None = 0,
    Resources = 1,           // RewardId: an item id; Value: the amount added
    ResearcherByRarity = 2,  // RewardId: a Rarity name; Value: cards of one random researcher of it
    Experiment = 3,          // RewardId: a time-skip id; Value: the number of items (cut to an integer)
    Researcher = 4,          // RewardId: a researcher id; Value: the number of its cards
    Gacha = 5,               // RewardId: a chest id; Value ignored, one chest is opened
};

struct RewardData {
    RewardType Reward = RewardType::None;
    std::string RewardId;
    BigDouble Value;
};

}  // namespace Balance::Rewards
