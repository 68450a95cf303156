#pragma once

// One mission of a battle-pass season: what it counts, how far, and the tokens it pays.

#include <cstdint>

#include "Logic/Models/Base/Model.h"
#include "Logic/Models/Base/Ref/TextId.h"

namespace Logic::Game::BattlePass {

enum class BpMissionType : std::int32_t {
    None = 0,
    PurchaseProducer = 1,
    UnlockProducer = 2,
    UnlockIndustry = 3,
    OwnScience = 4,
    CollectScience = 5,
    SpendScience = 6,
    OpenChest = 7,
    CollectRankMission = 8,
    RankUp = 9,
    CollectCard = 10,
    PromoteManager = 11,
    EventPurchaseProducer = 12,
    EventUnlockProducer = 13,
    EventUnlockIndustry = 14,
    EventCollectScience = 15,
    EventSpendScience = 16,
    EventCollectCard = 17,
    EventPromoteManager = 18,
    EventRankUp = 19,
};

class BpMissionModel final : public Models::Base::Model {
public:
    BpMissionType Type = BpMissionType::None;
    Models::Base::Ref::TextId TitleId;
    Models::Base::Ref::TextId DescriptionId;
    std::int32_t Target = 0;  // the count to reach
    std::int32_t Tokens = 0;  // paid on collect
};

}  // namespace Logic::Game::BattlePass
