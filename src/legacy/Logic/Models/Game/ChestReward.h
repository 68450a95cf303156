#pragma once

// What a chest gives: a fixed list of item amounts, or a rule from which the content is made when
// the chest is opened.

#include <cstdint>
#include <memory>

#include "Logic/Game/BigNumber.h"
#include "Logic/Game/ItemAmount.h"
#include "Logic/Models/Base/Model.h"
#include "Protobuf/ProtoObject.h"
#include "json/Fields.h"

namespace Logic::Models::Game::Items {
class ChestItem;
}

namespace Logic::Models::Game {

// Which multipliers of the player's rank apply to a rule chest.
enum class RuleMultiplier : std::int32_t { Normal = 0, Premium = 1, Epic = 2, Fixed = 3 };

class ChestReward final : public Base::Model {
public:
    class Rule final : public Protobuf::ProtoObject {
    public:
        Logic::Game::BigNumberPtr ScienceMin;
        Logic::Game::BigNumberPtr ScienceMax;
        Logic::Game::BigNumberPtr CardsAmount;
        Logic::Game::BigNumberPtr ProbabilityRare;
        Logic::Game::BigNumberPtr ProbabilityEpic;
        Logic::Game::BigNumberPtr ProbabilitySupreme;
        RuleMultiplier Multiplier = RuleMultiplier::Normal;
        Logic::Game::BigNumberPtr TrophyMin;
        Logic::Game::BigNumberPtr TrophyMax;
        Logic::Game::BigNumberPtr GoldMin;
        Logic::Game::BigNumberPtr GoldMax;
    };

    bool IsRule() const { return GenerateRule != nullptr; }
    // The fixed content; empty for a rule chest, even when _reward is filled.
    const std::vector<Logic::Game::ItemAmountPtr>& Reward() const;

    const Items::ChestItem* ChestItem = nullptr;
    std::shared_ptr<Rule> GenerateRule;
    Logic::Game::ItemAmountList _reward;
};

}  // namespace Logic::Models::Game

// The names of the enum's members, as the JSON form writes them.
template <>
struct Platform::Json::EnumNames<Logic::Models::Game::RuleMultiplier> {
    static constexpr EnumName<Logic::Models::Game::RuleMultiplier> List[] = {
        {Logic::Models::Game::RuleMultiplier::Normal, "Normal"},
        {Logic::Models::Game::RuleMultiplier::Premium, "Premium"},
        {Logic::Models::Game::RuleMultiplier::Epic, "Epic"},
        {Logic::Models::Game::RuleMultiplier::Fixed, "Fixed"},
    };
};
