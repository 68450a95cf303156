#pragma once

// One task of a rank: a plain object in its rank unit's mission list, with one kind per mission
// type. Each kind watches one object of the world that is current when it is activated.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BigNumbers/BigDouble.h"
#include "Logic/Game/BigNumber.h"
#include "Logic/Game/ItemAmount.h"
#include "Logic/Game/UnitRef.h"
#include "Logic/Models/Game/Ranks/Ranks.h"
#include "Protobuf/ProtoObject.h"
#include "rx/Event.h"
#include "rx/Subject.h"
#include "rx/Subscription.h"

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
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    enum class State : std::int32_t { None = 0, Active = 1, Completed = 2, Collected = 3 };

    ~RankMission() override = default;

    // The kind for the model's type, owned by `manager`, initialised. A model whose type has no
    // kind gives none (logged "Unknown mission type {0}"), as does no model.
    static std::shared_ptr<RankMission> CreateMission(const std::shared_ptr<RankManager>& manager,
                                                      const Models::Game::Ranks::MissionModel* model);

    // Resolves the owner; a Completed mission shows full progress (and raises Completed again).
    // Also the after-read hook.
    void Initialize();
    // Watches what the kind counts in the world current now, sets the progress, state Active.
    // Activating again (a load, a world switch) renews the links instead of adding more.
    virtual void Activate();
    // None unless Completed; else Collected and the reward: the config chest's content when it
    // opens, else a copy of the reward item (empty when the config names neither).
    std::optional<std::vector<ItemAmountPtr>> Collect();
    void Complete();
    // A mission that left its rank's list stops watching and is never notified again.
    void Release() { _subscriptions.clear(); }

    const BigDouble& CollectedAmount() const { return _collected; }
    // Capped at the demand; Completed once the demand is met. Without a demand the value is kept
    // and the mission never completes.
    void SetCollectedAmount(BigDouble value);

    State CurrentState() const { return _state; }
    bool IsInactive() const { return _state == State::None; }
    bool IsActive() const { return _state == State::Active; }
    bool IsActivated() const { return _state == State::Active || _state == State::Completed; }
    bool IsCompleted() const { return _state == State::Completed; }
    bool IsCollected() const { return _state == State::Collected; }

    std::int32_t GetHashCode() const { return Config ? Config->NameHash() : 0; }
    std::string ToString() const { return Config && Config->Name ? *Config->Name : std::string(); }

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
    BigDouble _collected;

protected:
    RankMission() = default;

    // The owner's game state (null before Initialize or once the owner is gone).
    Logic::Game::GameState* Game() const;
    const Models::Game::Items::Item* DemandItem() const;
    // The current world's storage of the demand item (null, logged, without one).
    std::shared_ptr<Industries::IItemStorage> DemandStorage() const;
    // A saved counter raised by `amount` (a new number; none counts as zero), the progress set
    // from it, and the watching ended once Completed.
    void Count(BigNumberPtr& counter, BigDouble amount);

    // What the kind listens to; cleared once Completed and when released.
    std::vector<::Platform::Rx::Subscription> _subscriptions;
};

// Progress: everything the demand item's storage gained since activation, or, for the demand
// item "CommonCardItem", the cards of every opened chest.
class CollectMission final : public RankMission {
public:
    void Activate() override;

    BigNumberPtr _collected;  // saved: gained since activation
    std::weak_ptr<Industries::IItemStorage> _unit;

private:
    void Handle(BigDouble amount);
};

// Progress: the demand item's current stored amount.
class OwnMission final : public RankMission {
public:
    void Activate() override;

    std::weak_ptr<Industries::IItemStorage> _unit;

private:
    void Handle();
};

// Progress: researcher promotions to level 2 or higher (a first unlock does not count).
class PromoteMission final : public RankMission {
public:
    void Activate() override;

    BigNumberPtr _promoted;  // saved
    std::weak_ptr<Science::ScienceManager> _unit;

private:
    void Add(std::int32_t count);
};

// Progress: the levels gained by the trade of the industry storing the demand item.
class TradeMission final : public RankMission {
public:
    void Activate() override;

    std::int32_t _count = 0;  // saved
    std::weak_ptr<Trades::IndustryTrade> _unit;

private:
    void Handle(std::int32_t count);
};

// Progress: 1 once the industry storing the demand item is unlocked.
class UnlockMission final : public RankMission {
public:
    void Activate() override;

    std::weak_ptr<Industries::IndustryManager> _unit;

private:
    void Handle();
};

// Progress: everything spent from the demand item's storage since activation.
class SpendMission final : public RankMission {
public:
    void Activate() override;

    BigNumberPtr _spent;  // saved
    std::weak_ptr<Industries::IItemStorage> _unit;

private:
    void Handle(BigDouble amount);
};

}  // namespace Logic::Game::Rank
