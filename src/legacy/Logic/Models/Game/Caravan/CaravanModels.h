/*
 * Declares the config data of the caravans, with no logic of its own. A settings object holds two
 * timings, a reset interval, a show duration and a list that points to separate reward models,
 * each carrying its type, amounts and limits. The table at the end ties the reward types to their
 * texts.
 */
#pragma once

// The air-drop caravans of a world: their timings, the kinds of reward and how rewards grow.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Logic/Models/Base/Model.h"
#include "Logic/Models/Base/Ref/TextId.h"
#include "Logic/Models/Game/Caravan/CaravanTiming.h"
#include "time/TimeSpan.h"
#include "json/Fields.h"

namespace Logic::Models::Game::Caravan {

// The values are written out, so reordering the members does not change them. A new member also
// needs an entry in the EnumNames list below.
enum class CaravanRewardType : std::int32_t { IndustryResource = 0, SoftCurrency = 1, Mana = 2, HardCurrency = 3 };

class CaravanReward final : public Base::Model {
public:
    std::optional<std::string> Mode;
    CaravanRewardType RewardType = CaravanRewardType::IndustryResource;
    std::int32_t MaxPerInterval = 0;
    double SecForCount = 0.0;
    double Amount = 0.0;
    double PerLevel = 0.0;
    bool IsAd = false;
    Base::Ref::TextId Message;
};

class CaravanSettings final : public Base::Model {
public:
    CaravanTiming AdsTiming;
    CaravanTiming NormalTiming;
    ::Platform::TimeSpan AddCountResetInterval;
    // The pointers do not own the rewards, which must outlive these settings. A null optional is a
    // missing list, distinct from an empty one.
    std::optional<std::vector<const CaravanReward*>> Rewards;
    ::Platform::TimeSpan ShowDuration;
};

}  // namespace Logic::Models::Game::Caravan

// The names of the enum's members, as the JSON form writes them.
template <>
struct Platform::Json::EnumNames<Logic::Models::Game::Caravan::CaravanRewardType> {
    static constexpr EnumName<Logic::Models::Game::Caravan::CaravanRewardType> List[] = {
        {Logic::Models::Game::Caravan::CaravanRewardType::IndustryResource, "IndustryResource"},
        {Logic::Models::Game::Caravan::CaravanRewardType::SoftCurrency, "SoftCurrency"},
        {Logic::Models::Game::Caravan::CaravanRewardType::Mana, "Mana"},
        {Logic::Models::Game::Caravan::CaravanRewardType::HardCurrency, "HardCurrency"},
    };
};
