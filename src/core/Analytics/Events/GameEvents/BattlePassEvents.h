#pragma once

// Battle-pass events.

#include <string>

#include "Analytics/StatEvent.h"
#include "Balance/ConditionData.h"

namespace NewLogic::Analytics::Events::GameEvents {

// "p_battlePass_unlock": a battle-pass level reached; "bp_level".
class BpLevelUp final : public StatEvent {
public:
    explicit BpLevelUp(int pbLevel) : _pbLevel(pbLevel) {}
    std::string Name() const override { return "p_battlePass_unlock"; }

protected:
    void PatchParams(EventParams& evtParams) const override { evtParams.Set("bp_level", _pbLevel); }

private:
    int _pbLevel;
};

// "p_battlePass_mission_complete": a battle-pass mission completed; "bp_mission_id" is made from the
// mission's condition when the event is made: "<condition type name>:<condition id>:<threshold>", the
// threshold in big-number text and 1 when the condition has none.
class BpMissionComplete final : public StatEvent {
public:
    explicit BpMissionComplete(const ::Balance::ConditionData& missionId);
    std::string Name() const override { return "p_battlePass_mission_complete"; }
    const std::string& MissionId() const { return _missionId; }

protected:
    void PatchParams(EventParams& evtParams) const override { evtParams.Set("bp_mission_id", _missionId); }

private:
    std::string _missionId;
};

// "p_battlePass_reward": a battle-pass reward taken; "is_premium", "bp_level".
class BpRewardCollected final : public StatEvent {
public:
    BpRewardCollected(int bpLevel, bool isPremium) : _bpLevel(bpLevel), _isPremium(isPremium) {}
    std::string Name() const override { return "p_battlePass_reward"; }

protected:
    void PatchParams(EventParams& evtParams) const override {
        evtParams.Set("is_premium", _isPremium);
        evtParams.Set("bp_level", _bpLevel);
    }

private:
    int _bpLevel;
    bool _isPremium;
};

// "p_battlePass_enter": the battle-pass screen shown.
class BpScreenShow final : public StatEvent {
public:
    std::string Name() const override { return "p_battlePass_enter"; }
};

// "p_battlePass_exit": the battle-pass screen hidden.
class BpScreenHide final : public StatEvent {
public:
    std::string Name() const override { return "p_battlePass_exit"; }
};

}  // namespace NewLogic::Analytics::Events::GameEvents
