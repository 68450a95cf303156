#pragma once

// One battle-pass mission: a plain object in the pass's mission list, due from its activation
// time, counting progress up to its config's target.

#include <cstdint>
#include <memory>
#include <vector>

#include "Logic/Game/UnitRef.h"
#include "Protobuf/ProtoObject.h"
#include "rx/Subject.h"
#include "time/DateTime.h"

namespace Logic::Game {
class ProducingIndustry;
class WorldState;
}  // namespace Logic::Game
namespace Logic::Game::Industries {
class IndustryManager;
}
namespace Logic::Game::Rank {
class RankManager;
}
namespace Logic::Game::Science {
class ScienceManager;
}

namespace Logic::Game::BattlePass {

class BattlePassManager;
class BpMissionModel;

class BpMission : public Protobuf::ProtoObject {
public:
    enum class MissionState : std::int32_t { None = 0, Active = 1, Completed = 2, Collected = 3 };

    // What ProgressChanged carries.
    struct Progress {
        std::int32_t Value = 0;
        std::int32_t Target = 0;
    };

    // Saved members.
    UnitRef<BattlePassManager> _managerRef;
    const BpMissionModel* Config = nullptr;
    ::Platform::DateTime _timeOfActivation;
    std::int32_t _target = 0;
    MissionState State = MissionState::None;

    // In memory only.
    std::weak_ptr<BattlePassManager> _manager;
    ::Platform::Rx::Subject<Progress> ProgressChanged;
    ::Platform::Rx::Subject<MissionState> StateChanged;
    bool _isActive = false;

protected:
    BpMission() = default;
};

// The kinds of the main world; none adds a saved member.
class BpPurchaseProducerMission final : public BpMission {};
class BpUnlockProducerMission final : public BpMission {
public:
    std::vector<std::weak_ptr<ProducingIndustry>> _producers;
};
class BpUnlockIndustryMission final : public BpMission {
public:
    std::vector<std::weak_ptr<Industries::IndustryManager>> _industries;
};
class BpOwnScienceMission final : public BpMission {};
class BpCollectScienceMission final : public BpMission {};
class BpSpendScienceMission final : public BpMission {};
class BpOpenChestMission final : public BpMission {};
class BpCollectRankMissionMission final : public BpMission {
public:
    std::weak_ptr<Rank::RankManager> _rank;
};
class BpRankUpMission final : public BpMission {};
class BpCollectCardMission final : public BpMission {};
class BpPromoteManagerMission final : public BpMission {};

// The kinds that follow the running event world.
class BpEventMission : public BpMission {
protected:
    BpEventMission() = default;
};
class BpEventPurchaseProducerMission final : public BpEventMission {
public:
    std::weak_ptr<WorldState> _eventWorld;
};
class BpEventUnlockProducerMission final : public BpEventMission {
public:
    std::vector<std::weak_ptr<ProducingIndustry>> _producers;
};
class BpEventUnlockIndustryMission final : public BpEventMission {
public:
    std::vector<std::weak_ptr<Industries::IndustryManager>> _industries;
};
class BpEventCollectScienceMission final : public BpEventMission {
public:
    std::weak_ptr<Science::ScienceManager> _science;
};
class BpEventSpendScienceMission final : public BpEventMission {
public:
    std::weak_ptr<Science::ScienceManager> _science;
};
class BpEventCollectCardMission final : public BpEventMission {
public:
    std::weak_ptr<Science::ScienceManager> _science;
};
class BpEventPromoteManagerMission final : public BpEventMission {
public:
    std::weak_ptr<Science::ScienceManager> _science;
};
class BpEventRankUpMission final : public BpEventMission {
public:
    std::weak_ptr<Rank::RankManager> _rank;
};

}  // namespace Logic::Game::BattlePass
