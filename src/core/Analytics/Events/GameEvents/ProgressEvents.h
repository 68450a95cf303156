#pragma once

// Missions, ranks, play time and features.

#include <string>
#include <utility>

#include "Analytics/Events/GameEvents/GameEventTypes.h"
#include "Analytics/StatEvent.h"

namespace NewLogic::Analytics::Events::GameEvents {

// A mission started (Get "p_progress_quest_acquire"), completed (Complete
// "p_progress_quest_complete") or removed after its reward (ReceiveReward "p_progress_quest_reward");
// "mission_id". A type outside the table is refused when the event is made.
class MissionEvent final : public StatEvent {
public:
    MissionEvent(std::string missionId, MissionEventType evtType);
    std::string Name() const override { return _name; }
    MissionEventType EvtType() const { return _evtType; }

protected:
    void PatchParams(EventParams& evtParams) const override { evtParams.Set("mission_id", _missionId); }

private:
    std::string _missionId;
    MissionEventType _evtType;
    std::string _name;
};

// "PlayTime": the played time passed another whole minute. No parameters; providers read Minutes.
class PlayTime final : public StatEvent {
public:
    explicit PlayTime(int minutes) : _minutes(minutes) {}
    std::string Name() const override { return "PlayTime"; }
    int Minutes() const { return _minutes; }

private:
    int _minutes;
};

// "p_progress_reset": every rank change. No parameters; providers read Rank.
class RankUp final : public StatEvent {
public:
    explicit RankUp(int newRank) : _rank(newRank) {}
    std::string Name() const override { return "p_progress_reset"; }
    int Rank() const { return _rank; }

private:
    int _rank;
};

// "UnlockFeature"; "feature". Nothing in the game sends it.
class FeatureUnlock final : public StatEvent {
public:
    explicit FeatureUnlock(std::string feature) : _feature(std::move(feature)) {}
    std::string Name() const override { return "UnlockFeature"; }

protected:
    void PatchParams(EventParams& evtParams) const override { evtParams.Set("feature", _feature); }

private:
    std::string _feature;
};

}  // namespace NewLogic::Analytics::Events::GameEvents
