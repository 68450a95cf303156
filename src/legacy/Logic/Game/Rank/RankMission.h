#pragma once

// One task of a rank: a plain object in its rank unit's mission list, with one kind per mission
// type. Each kind watches one object of the world that is current when it is activated.

#include <cstdint>
#include <memory>

#include "BigNumbers/BigDouble.h"
#include "Logic/Game/BigNumber.h"
#include "Logic/Game/UnitRef.h"
#include "Logic/Models/Game/Ranks/Ranks.h"
#include "Protobuf/ProtoObject.h"
#include "rx/Event.h"
#include "rx/Subject.h"

namespace Logic::Game::Industries {
class IItemStorage;
class IndustryManager;
}
namespace Logic::Game::Science {
class ScienceManager;
}
namespace Logic::Game::Trades {
class IndustryTrade;
}

namespace Logic::Game::Rank {

class RankManager;

class RankMission : public Protobuf::ProtoObject {
public:
    enum class State : std::int32_t { None = 0, Active = 1, Completed = 2, Collected = 3 };

    // Saved members ("_rankRef", "Config", "_state").
    UnitRef<RankManager> _rankRef;
    const Models::Game::Ranks::MissionModel* Config = nullptr;
    State _state = State::None;

    // In memory only.
    std::weak_ptr<RankManager> Manager;
    ::Platform::Rx::Subject<RankMission*> Activated;
    ::Platform::Rx::Subject<RankMission*> Completed;
    ::Platform::Rx::Subject<RankMission*> Collected;
    ::Platform::Rx::Event<> ProgressChanged{"ProgressChanged"};
    Scripts::Utils::MathUtils::BigDouble _collected;

protected:
    RankMission() = default;
};

class CollectMission final : public RankMission {
public:
    BigNumberPtr _collected;  // saved: gained since activation
    std::weak_ptr<Industries::IItemStorage> _unit;
};

class OwnMission final : public RankMission {
public:
    std::weak_ptr<Industries::IItemStorage> _unit;
};

class PromoteMission final : public RankMission {
public:
    BigNumberPtr _promoted;  // saved
    std::weak_ptr<Science::ScienceManager> _unit;
};

class TradeMission final : public RankMission {
public:
    std::int32_t _count = 0;  // saved
    std::weak_ptr<Trades::IndustryTrade> _unit;
};

class UnlockMission final : public RankMission {
public:
    std::weak_ptr<Industries::IndustryManager> _unit;
};

class SpendMission final : public RankMission {
public:
    BigNumberPtr _spent;  // saved
    std::weak_ptr<Industries::IItemStorage> _unit;
};

}  // namespace Logic::Game::Rank
