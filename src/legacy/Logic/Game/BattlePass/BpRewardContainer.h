#pragma once

// One reward step of the battle pass: the tokens put into it and its free and premium halves.

#include <cstdint>
#include <memory>

#include "Logic/Game/BattlePass/BattlePassConfig.h"
#include "Logic/Game/UnitRef.h"
#include "Protobuf/ProtoObject.h"

namespace Logic::Game::BattlePass {

class BattlePassManager;
class BpRewardModel;

class BpRewardContainer final : public Protobuf::ProtoObject {
public:
    // One half of a step.
    class BpReward : public Protobuf::ProtoObject {
    public:
        bool IsCollected = false;          // saved
        BpRewardContainer* Container = nullptr;  // the owning step; restored by its Initialize

    protected:
        BpReward() = default;
    };
    class BpFreeReward final : public BpReward {};
    class BpPremiumReward final : public BpReward {};

    BpRewardContainer() = default;  // readers

    // Saved members.
    UnitRef<BattlePassManager> _managerRef;
    const BpRewardModel* _model = nullptr;
    std::int32_t Tokens = 0;
    std::shared_ptr<BpFreeReward> Free;
    std::shared_ptr<BpPremiumReward> Premium;

    // In memory only.
    std::weak_ptr<BattlePassManager> _manager;
};

}  // namespace Logic::Game::BattlePass
