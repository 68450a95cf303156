#pragma once

// One battle-pass mission: a plain object in the pass's mission list, due from its activation
// time, counting progress up to its config's target. Each kind watches one happening of the main
// world; the event kinds watch the running event world and follow the scheduler as event worlds
// come and go. Every link a mission makes is a subscription it holds, so removing its listeners is
// dropping them.

#include <cstdint>
#include <memory>
#include <vector>

#include "BigNumbers/BigDouble.h"
#include "Logic/Game/UnitRef.h"
#include "Protobuf/ProtoObject.h"
#include "rx/Event.h"
#include "rx/Subject.h"
#include "rx/Subscription.h"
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
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    enum class MissionState : std::int32_t { None = 0, Active = 1, Completed = 2, Collected = 3 };

    // What ProgressChanged carries.
    struct Progress {
        std::int32_t Value = 0;
        std::int32_t Target = 0;
    };

    ~BpMission() override = default;

    // The kind for the model's type, owned by `manager`, due at `timeOfActivation`, initialised.
    // A type without a kind (None, or a number outside the list) is logged "Unknown bp mission
    // type (Logic.Game.BattlePass.Bp{0}Mission)" and gives none, as does no model.
    static std::shared_ptr<BpMission> CreateMission(const std::shared_ptr<BattlePassManager>& manager, const BpMissionModel* model,
                                                    ::Platform::DateTime timeOfActivation);

    // Resolves the owner (InvalidOperationError "Failed to get unit: {0}" when it does not);
    // an Active mission watches again with its saved progress. Also the after-read hook.
    void Initialize();
    // A waiting mission whose time has come (at or before `now`) is activated.
    void CheckActivation(::Platform::DateTime now);
    // Watches what the kind counts, state Active. Activating again renews the links.
    virtual void Activate();
    // Drops every link the mission holds.
    virtual void RemoveListeners() { _subscriptions.clear(); }
    void Destroy() { RemoveListeners(); }
    // 0 unless Completed; else Collected and the config's tokens.
    std::int32_t Collect();

    std::int32_t Target() const { return _target; }
    // Capped at the config's target; ProgressChanged; Completed once the target is reached.
    void SetTarget(std::int32_t value);
    ::Platform::DateTime ActivationTime() const { return _timeOfActivation; }
    bool IsInactive() const { return State == MissionState::None; }
    bool IsActive() const { return State == MissionState::Active; }
    bool IsCompleted() const { return State == MissionState::Completed; }
    bool IsCollected() const { return State == MissionState::Collected; }
    // The pass's game state (null before Initialize or once the pass is gone).
    Logic::Game::GameState* GameState() const;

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

    // The kind's links to what it watches, looked up now.
    virtual void AddListeners() {}
    // Progress by `step` (an int sum that stops at the int32 limits); the links end once Completed.
    void Step(std::int64_t step);
    // Progress set to `value`; the links end once Completed.
    void Reach(std::int32_t value);

    // The main world (null without a state).
    WorldState* MainWorld() const;
    // +1 for each raise of `source`.
    void CountRaises(::Platform::Rx::Event<>& source, std::vector<::Platform::Rx::Subscription>& into);
    template <typename T>
    void CountRaises(const ::Platform::Rx::Subject<T>& source, std::vector<::Platform::Rx::Subscription>& into) {
        into.push_back(source.Subscribe([this](const T&) { Step(1); }));
    }
    // + the notified amount rounded half to even.
    void CountRounded(const ::Platform::Rx::Subject<BigDouble>& source, std::vector<::Platform::Rx::Subscription>& into);
    // The science manager's amount changes (OwnScience, CollectScience, SpendScience and their
    // event kinds share these).
    void WatchScience(Science::ScienceManager* science, bool increases, bool decreases, bool own,
                      std::vector<::Platform::Rx::Subscription>& into);
    // +1 for every BecomeUnlocked of these units.
    void CountUnlocks(const std::vector<std::shared_ptr<Industries::IndustryManager>>& industries,
                      std::vector<::Platform::Rx::Subscription>& into);
    void CountUnlocks(const std::vector<std::shared_ptr<ProducingIndustry>>& producers, std::vector<::Platform::Rx::Subscription>& into);

    std::vector<::Platform::Rx::Subscription> _subscriptions;
};

// The notified amount converted to a double, rounded half to even, converted to an int
// (saturating).
std::int32_t RoundedCount(Scripts::Utils::MathUtils::BigDouble amount);

// The kinds of the main world; none adds a saved member.
class BpPurchaseProducerMission final : public BpMission {
protected:
    void AddListeners() override;
};
class BpUnlockProducerMission final : public BpMission {
public:
    void RemoveListeners() override;
    std::vector<std::weak_ptr<ProducingIndustry>> _producers;

protected:
    void AddListeners() override;
};
class BpUnlockIndustryMission final : public BpMission {
public:
    void RemoveListeners() override;
    std::vector<std::weak_ptr<Industries::IndustryManager>> _industries;

protected:
    void AddListeners() override;
};
class BpOwnScienceMission final : public BpMission {
protected:
    void AddListeners() override;
};
class BpCollectScienceMission final : public BpMission {
protected:
    void AddListeners() override;
};
class BpSpendScienceMission final : public BpMission {
protected:
    void AddListeners() override;
};
class BpOpenChestMission final : public BpMission {
protected:
    void AddListeners() override;
};
class BpCollectRankMissionMission final : public BpMission {
public:
    void RemoveListeners() override;
    std::weak_ptr<Rank::RankManager> _rank;

protected:
    void AddListeners() override;
};
class BpRankUpMission final : public BpMission {
protected:
    void AddListeners() override;
};
class BpCollectCardMission final : public BpMission {
protected:
    void AddListeners() override;
};
class BpPromoteManagerMission final : public BpMission {
protected:
    void AddListeners() override;
};

// The kinds that follow the running event world: they listen to the scheduler's EventStarted and
// EventFinished and, while an event world exists, to their target in it. Progress carries over
// from one event to the next.
class BpEventMission : public BpMission {
public:
    void RemoveListeners() override;

protected:
    BpEventMission() = default;
    void AddListeners() override;
    // The kind's target taken from the scheduler's current event world (none without one).
    virtual void GetListenerTarget(const std::shared_ptr<WorldState>& eventWorld) = 0;
    virtual void AddTargetListener() = 0;
    virtual void RemoveTargetListener() = 0;

    std::vector<::Platform::Rx::Subscription> _targetSubscriptions;

private:
    // An event started or finished: the links follow the scheduler's current event world.
    void UpdateListener();
};
class BpEventPurchaseProducerMission final : public BpEventMission {
public:
    std::weak_ptr<WorldState> _eventWorld;

protected:
    void GetListenerTarget(const std::shared_ptr<WorldState>& eventWorld) override;
    void AddTargetListener() override;
    void RemoveTargetListener() override;
};
class BpEventUnlockProducerMission final : public BpEventMission {
public:
    std::vector<std::weak_ptr<ProducingIndustry>> _producers;

protected:
    void GetListenerTarget(const std::shared_ptr<WorldState>& eventWorld) override;
    void AddTargetListener() override;
    void RemoveTargetListener() override;
};
class BpEventUnlockIndustryMission final : public BpEventMission {
public:
    std::vector<std::weak_ptr<Industries::IndustryManager>> _industries;

protected:
    void GetListenerTarget(const std::shared_ptr<WorldState>& eventWorld) override;
    void AddTargetListener() override;
    void RemoveTargetListener() override;
};
// The four event kinds that watch the event world's science manager.
class BpEventScienceMission : public BpEventMission {
public:
    std::weak_ptr<Science::ScienceManager> _science;

protected:
    void GetListenerTarget(const std::shared_ptr<WorldState>& eventWorld) override;
    void RemoveTargetListener() override;
};
class BpEventCollectScienceMission final : public BpEventScienceMission {
protected:
    void AddTargetListener() override;
};
class BpEventSpendScienceMission final : public BpEventScienceMission {
protected:
    void AddTargetListener() override;
};
class BpEventCollectCardMission final : public BpEventScienceMission {
protected:
    void AddTargetListener() override;
};
class BpEventPromoteManagerMission final : public BpEventScienceMission {
protected:
    void AddTargetListener() override;
};
class BpEventRankUpMission final : public BpEventMission {
public:
    std::weak_ptr<Rank::RankManager> _rank;

protected:
    void GetListenerTarget(const std::shared_ptr<WorldState>& eventWorld) override;
    void AddTargetListener() override;
    void RemoveTargetListener() override;
};

}  // namespace Logic::Game::BattlePass
