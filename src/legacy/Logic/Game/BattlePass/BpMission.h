#pragma once

// One battle-pass mission: a plain object in the pass's mission list, due from its activation
// time, counting progress up to its config's target.

#include <cstdint>
#include <memory>

#include "Logic/Game/UnitRef.h"
#include "Protobuf/ProtoObject.h"
#include "rx/Subject.h"
#include "time/DateTime.h"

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

}  // namespace Logic::Game::BattlePass
