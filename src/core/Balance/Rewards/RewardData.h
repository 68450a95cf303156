#pragma once

// One reward of the balance: its kind, what is given and how much. The reward appliers read
// RewardId and Value according to the kind.

#include "Balance/BalanceTypes.h"

namespace Balance::Rewards {

// Stored as its number or its name; a number outside the list is refused when read.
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

template <>
struct Platform::Json::EnumNames<Balance::Rewards::RewardType> {
    static constexpr EnumName<Balance::Rewards::RewardType> List[] = {
        {Balance::Rewards::RewardType::None, "None"},
        {Balance::Rewards::RewardType::Resources, "Resources"},
        {Balance::Rewards::RewardType::ResearcherByRarity, "ResearcherByRarity"},
        {Balance::Rewards::RewardType::Experiment, "Experiment"},
        {Balance::Rewards::RewardType::Researcher, "Researcher"},
        {Balance::Rewards::RewardType::Gacha, "Gacha"},
    };
};

template <>
struct Platform::Json::Fields<Balance::Rewards::RewardData> {
    static constexpr auto List = std::make_tuple(
        Field("Reward", &Balance::Rewards::RewardData::Reward),
        Field("RewardId", &Balance::Rewards::RewardData::RewardId),
        Field("Value", &Balance::Rewards::RewardData::Value));
};
