#pragma once

// The ranks of a world, each rank's missions, rank-up chest and chest multipliers, and the mission
// configs.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Logic/Game/BigNumber.h"
#include "Logic/Game/ItemAmount.h"
#include "Logic/Models/Game/ChestReward.h"
#include "Logic/Models/Game/Items/Item.h"
#include "Logic/Models/Game/WorldModels.h"
#include "json/Fields.h"

namespace Logic::Models::Game::Ranks {

enum class MissionType : std::int32_t { Unknown = 0, Collect = 1, Own = 2, Upgrade = 3, Trade = 4, Unlock = 5, Spend = 6 };

class MissionModel final : public Base::Model {
public:
    // Copies (ItemAmount::Clone) the caller may change; nullptr when the member is absent.
    Logic::Game::ItemAmountPtr Demand() const { return _demand ? _demand->Clone() : nullptr; }
    Logic::Game::ItemAmountPtr Reward() const { return _reward ? _reward->Clone() : nullptr; }

    MissionType Type = MissionType::Unknown;
    Logic::Game::ItemAmountPtr _demand;
    Logic::Game::ItemAmountPtr _reward;
    const ChestReward* Chest = nullptr;
    Base::Ref::TextId TitleId;
    Base::Ref::TextId DescriptionId;
    Base::Ref::TextId PrefixId;
};

struct ChestMultipliers {
    Logic::Game::BigDouble Science;
    Logic::Game::BigDouble Card;
    Logic::Game::BigDouble Trophy;
};

class RankConfig final : public Items::Item {
public:
    std::string_view TypeName() const override { return "RankConfig"; }
    const std::optional<std::vector<const MissionModel*>>& Missions() const { return _missions; }
    // The science, card and trophy multipliers of a chest of that kind at this rank; a multiplier
    // the kind needs and the config lacks is a NullReferenceError.
    ChestMultipliers GetMultipliers(RuleMultiplier kind) const;

    std::int32_t MissionsToComplete = 0;
    std::int32_t MissionsAtOnce = 0;
    std::optional<std::vector<const MissionModel*>> _missions;
    const ChestReward* Reward = nullptr;
    Logic::Game::BigNumberPtr _scienceNormalMultiplier;
    Logic::Game::BigNumberPtr _sciencePremiumMultiplier;
    Logic::Game::BigNumberPtr _cardNormalMultiplier;
    Logic::Game::BigNumberPtr _cardPremiumMultiplier;
    Logic::Game::BigNumberPtr _cardEpicMultiplier;
    Logic::Game::BigNumberPtr _trophyMultiplier;
    Base::Ref::SpriteRef AvatarIcon;
};

class RankManagerConfig final : public ManagerConfig {
public:
    const std::optional<std::vector<const RankConfig*>>& RankConfigs() const { return _rankConfigs; }
    // The rank's entry (rank 1 first), clamped into the list; IndexOutOfRangeError when it is empty.
    const RankConfig* GetRankConfig(std::int32_t rank) const;

    std::optional<std::vector<const RankConfig*>> _rankConfigs;
};

}  // namespace Logic::Models::Game::Ranks

namespace Logic::Models::Game::Requirements {

// A condition on the state; Evaluate comes with the state.
class Requirement : public Base::Model {
public:
    virtual std::string_view TypeName() const = 0;
    std::string ToString() const { return Name.value_or("") + " : " + std::string(TypeName()); }
};

class HaveResource final : public Requirement {
public:
    std::string_view TypeName() const override { return "HaveResource"; }
    Logic::Game::ItemAmountPtr Resource;
};

class HaveRank final : public Requirement {
public:
    std::string_view TypeName() const override { return "HaveRank"; }
    std::int32_t Rank = 0;
};

}  // namespace Logic::Models::Game::Requirements

// The names of the enum's members, as the JSON form writes them.
template <>
struct Platform::Json::EnumNames<Logic::Models::Game::Ranks::MissionType> {
    static constexpr EnumName<Logic::Models::Game::Ranks::MissionType> List[] = {
        {Logic::Models::Game::Ranks::MissionType::Unknown, "Unknown"},
        {Logic::Models::Game::Ranks::MissionType::Collect, "Collect"},
        {Logic::Models::Game::Ranks::MissionType::Own, "Own"},
        {Logic::Models::Game::Ranks::MissionType::Upgrade, "Upgrade"},
        {Logic::Models::Game::Ranks::MissionType::Trade, "Trade"},
        {Logic::Models::Game::Ranks::MissionType::Unlock, "Unlock"},
        {Logic::Models::Game::Ranks::MissionType::Spend, "Spend"},
    };
};
