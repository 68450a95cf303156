#pragma once

// The root of the old game's save state: its clock, id counters, random generator, the top-level
// units, tutorial progress, unlocked features, pending purchases, and the registry of every unit.
//
// Units are registered by shared pointer (the registry keeps them alive until they are removed);
// units point back at their state without owning it. Events raised without arguments call each
// handler under its own guard (a failure goes to the engine log with the event's name); events
// with arguments are plain: a handler's exception ends the raising and reaches the caller.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "BigNumbers/BigDouble.h"
#include "Logic/Game/BigNumber.h"
#include "Logic/Game/IGameStateUnit.h"
#include "Logic/Game/ItemAmount.h"
#include "Logic/Game/LockFeatures.h"
#include "Logic/Game/StateRecords.h"
#include "Logic/Utilities/Rand.h"
#include "Protobuf/IProtoContext.h"
#include "Protobuf/ProtoObject.h"
#include "errors/Error.h"
#include "rx/Event.h"
#include "rx/Subject.h"
#include "time/DateTime.h"
#include "time/TimeSpan.h"

namespace Logic::Models::Base {
class Model;
}
namespace Logic::Models::Game {
class ChestReward;
class GameModel;
}
namespace Logic::Models::Game::Science {
class RarityConfig;
}
namespace Logic::Models::Game::Items {
class ChestItem;
class Item;
}
namespace Logic::Models::Game::Requirements {
class Requirement;
}
namespace Logic::Models::Game::Ranks {
class RankManagerConfig;
}
namespace Logic::Models::Game {
class WorldModel;
}
namespace Logic::Game::TimeWraps {
class TimeSkipStorage;
}
namespace Logic::Game::Industries {
class GoldStorage;
class IItemStorage;
class IndustryManager;
}
namespace Logic::Game::Events {
class EventScheduler;
}
namespace Logic::Game::BattlePass {
class BattlePassManager;
class BpMission;
}
namespace Logic::Game::Rank {
class RankManager;
class RankMission;
}
namespace Logic::Game::Science {
class Researcher;
class ScienceManager;
}
namespace Logic::Game::Trades {
class IndustryTrade;
class TradeManager;
}

namespace Logic::Game {

class ProducingIndustry;
class WorldState;

// The game-state feature's own error type; nothing raises it.
class InvalidGameState final : public ::Platform::Error {
public:
    InvalidGameState() : ::Platform::Error("Exception of type 'InvalidGameState' was thrown.") {}
};

// What ChestOpened carries: the chest and what it held.
struct ChestOpenedArgs {
    const Models::Game::Items::ChestItem* Chest = nullptr;
    std::vector<ItemAmountPtr> Content;
};

class GameState final : public Protobuf::ProtoObject, public std::enable_shared_from_this<GameState> {
public:
    // One granted reward group: plain items (no chest), or the content of one chest.
    struct SpecialReward {
        std::vector<ItemAmountPtr> Items;
        const Models::Game::Items::ChestItem* Chest = nullptr;
    };
    // A raw reward: config models (items, rarities, chests) with counts.
    using RawReward = std::vector<std::pair<const Models::Base::Model*, std::int32_t>>;

    class Counters final : public Protobuf::ProtoObject {
    public:
        std::int64_t UnitIds = 0;   // the last unit id given out
        std::int64_t TimerIds = 0;  // kept as saved; nothing counts with it
    };

    // The readers' constructor: counters at 0, a generator seeded from the local clock, an empty
    // tutorial; no top-level unit yet.
    GameState();
    // As above, with the root config model (borrowed; the config database owns it).
    explicit GameState(const Models::Game::GameModel* config);
    ~GameState() override;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // A new game at `currentTime`: clock, a generator seeded with its ticks, then the top-level
    // units in this order: gold storage, main world (with its managers), event scheduler, battle
    // pass, time-skip storage.
    void Setup(::Platform::DateTime currentTime);

    // Reader hooks: "GameState" resolves to this state while its members are read.
    void Deserialize(Protobuf::IProtoContext& context);
    // Clears the reference, keeps new ids above every registered one, creates what the save lacked.
    void Deserialized(Protobuf::IProtoContext& context);

    // Resuming: the clock to the current universal time, the current world's load, the event
    // scheduler's load, then the feature fix-up by rank.
    void StateLoaded();
    // One tick (the caller sets CurrentTime first): the current world, the battle pass, on a day
    // change the day pass and the event window, LogicUpdated, LastUpdate.
    void UpdateState(double time);

    ::Platform::TimeSpan GetTimeUntilDayChange() const;
    ::Platform::TimeSpan GetTimeSinceDayChange() const;

    // Registration gives a unit with id 0 the next id; a saved id above the counter raises it. A
    // second unit under one id is ArgumentError (nothing registered); a missing unit ArgumentNullError.
    void AddUnit(const std::shared_ptr<IGameStateUnit>& unit);
    void RemoveUnit(const IGameStateUnit& unit);
    bool HasUnit(const IGameStateUnit& unit) const;

    // KeyNotFoundError "Failed to get unit: {0}" for an unknown id when asked to throw, else null;
    // InvalidCastError for a unit of another type.
    template <typename T>
    std::shared_ptr<T> GetUnit(std::int64_t unitId, bool throwIfNotFound = true) const {
        auto found = _unitsLookup.find(unitId);
        if (found == _unitsLookup.end()) {
            if (throwIfNotFound) throw ::Platform::KeyNotFoundError("Failed to get unit: " + std::to_string(unitId));
            return nullptr;
        }
        auto unit = std::dynamic_pointer_cast<T>(found->second);
        if (!unit) throw ::Platform::InvalidCastError("Unit " + found->second->ToString() + " is not of the requested type");
        return unit;
    }
    // The registered units that are T, in the registry's current order.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetUnits() const {
        std::vector<std::shared_ptr<T>> units;
        for (const auto& unit : _units)
            if (auto typed = std::dynamic_pointer_cast<T>(unit)) units.push_back(std::move(typed));
        return units;
    }

    // Views of the current world.
    bool IsEvent() const { return MainState != CurrentState; }
    bool IsMain() const { return MainState == CurrentState; }
    const std::optional<std::vector<std::shared_ptr<Industries::IndustryManager>>>* IndustryManagers() const;
    std::shared_ptr<Trades::TradeManager> TradeManager() const;
    std::shared_ptr<Rank::RankManager> RankManager() const;
    std::shared_ptr<Science::ScienceManager> ScienceManager() const;
    // The item of the current trade manager's config.
    const Models::Game::Items::Item* TradeItem() const;
    // The current world's config, as booster and as rarity provider.
    const Models::Game::WorldModel* Boosters() const;
    const Models::Game::WorldModel* Rarities() const { return Boosters(); }

    // True for no list; else every requirement holds (a missing one counts as met): HaveRank
    // against the current world's rank, HaveResource against its storages.
    bool CheckRequirements(const std::vector<const Models::Game::Requirements::Requirement*>* requirements) const;
    // The current world's storage of the item (null, logged, when it has none).
    std::shared_ptr<Industries::IItemStorage> GetStorage(const Models::Game::Items::Item* item) const;

    // Feature locks: a feature is locked while it is not listed.
    bool IsFeatureLocked(LockFeatures feature) const;
    // Lists the feature once; raises FeatureUnlocked every time.
    void UnlockFeature(LockFeatures feature);

    // Chests and rewards (GameStateChests.cpp). Every draw comes from `Random`, so a saved
    // generator state replays the same content.
    //
    // Rolls the chest's content into `content` (cleared first) and raises CardsReceived (also
    // for 0 cards) and, unless `disableCallback`, ChestOpened; credits nothing. False for no chest.
    // A rule chest takes its rank multipliers from the main world when `eventReward`, else from
    // the current world.
    bool OpenChest(const Models::Game::ChestReward* chest, std::vector<ItemAmountPtr>& content, bool eventReward = false,
                   bool disableCallback = false);
    void ReportCardsReceived(Scripts::Utils::MathUtils::BigDouble amount) { CardsReceived.OnNext(amount); }
    // Groups the raw reward (runs of plain items, one group per chest), opening chests and drawing
    // researchers of a rarity on the way, and credits every item to the main world's storages.
    // None for no reward. The event, leaderboard and battle-pass rewards go through it.
    std::optional<std::vector<SpecialReward>> ConvertReward(const RawReward* rawReward, bool isEvent, bool disableChestCallback);

    // Operations (GameStateOperations.cpp). Refusals are results: false, nothing changed.
    //
    // To the event world when the main world is played, back to the main world from an event
    // world; nothing without a target. The target's load runs (its offline catch-up).
    void SwitchWorld();
    // Production of the current world over `time` without moving timers; the trade item's gain.
    Scripts::Utils::MathUtils::BigDouble SkipTime(::Platform::TimeSpan time);
    bool IsItemsAvailable(const std::vector<ItemAmountPtr>& items) const;
    // False unless all are available; else each entry's storage decreases, in order.
    bool SpendItems(const std::vector<ItemAmountPtr>& items);
    // The current world's storage of each entry's item (null where it has none).
    std::vector<std::shared_ptr<Industries::IItemStorage>> GetStorage(const std::vector<ItemAmountPtr>& items) const;
    // Buys purchase.Amount producers of a producer item at its config cost times the amount.
    bool PurchaseIndustryItem(const ItemAmountPtr& purchase);
    bool StartProduction(ProducingIndustry* industry);
    bool CollectScience(ProducingIndustry* industry);
    bool UpgradeTrade(Trades::IndustryTrade* trade, bool max);
    bool CollectRankMission(Rank::RankMission* mission, std::vector<ItemAmountPtr>& reward);
    bool StartNewRank(std::vector<ItemAmountPtr>& reward);
    bool UpgradeResearcher(Science::Researcher* researcher);
    void ConfirmUnlock(Industries::IndustryManager* manager);
    void PurchaseBattlePass();
    // The scheduler's event start (nothing outside the window or while inactive).
    void StartEvent();
    // The mission's tokens, when it was Completed, credited to the battle pass's track.
    void CollectBattlePassMission(BattlePass::BpMission* mission);
    // The scheduler's rank and leaderboard rewards, converted and credited; none when there is
    // nothing to compute.
    std::optional<std::vector<SpecialReward>> GetEventReward();
    std::optional<std::vector<SpecialReward>> GetEventLeaderboardReward();
    // One half of a battle-pass step (BpRewardContainer::BpReward, which cannot be named before
    // its header): none when the half refuses to be taken, else its item and amount converted and
    // credited, chest callbacks on.
    template <typename Reward>
    std::optional<std::vector<SpecialReward>> CollectBattlePassReward(Reward* reward) {
        if (!reward || !reward->Collect()) return std::nullopt;
        const RawReward raw{{reward->Item(), reward->Amount()}};
        return ConvertReward(&raw, false, false);
    }
    void ReportTutorialStep(std::optional<std::string> step) { TutorialStep = std::move(step); }

    // Saved members, under these names.
    const Models::Game::GameModel* Config = nullptr;
    std::shared_ptr<Counters> _counters;
    ::Platform::DateTime CurrentTime;
    ::Platform::TimeSpan DebugTime;
    ::Platform::DateTime LastUpdate;
    std::shared_ptr<Utilities::Rand> Random;
    std::shared_ptr<Industries::GoldStorage> GoldStorage;
    std::shared_ptr<WorldState> MainState;
    std::shared_ptr<Events::EventScheduler> EventScheduler;
    std::shared_ptr<BattlePass::BattlePassManager> BattlePass;
    std::shared_ptr<TimeWraps::TimeSkipStorage> TimeSkipStorage;
    std::optional<std::string> TutorialStep;
    std::optional<std::string> TutorialScenario;
    std::shared_ptr<TutorialState> Tutorial;
    std::optional<std::vector<LockFeatures>> _features;
    std::optional<std::vector<std::shared_ptr<PendingPurchaseInfo>>> PendingPurchases;
    std::int32_t PaymentsCount = 0;
    BigNumberPtr PlayedSeconds;

    // In memory only.
    bool ReviewDone = false;
    std::int32_t RvAdWatched = 0;
    // The world being played: the main world or the event scheduler's event world.
    std::shared_ptr<WorldState> CurrentState;

    ::Platform::Rx::Event<> DayChanged{"DayChanged"};
    ::Platform::Rx::Subject<LockFeatures> FeatureUnlocked;
    ::Platform::Rx::Event<> LogicUpdated{"LogicUpdated"};
    ::Platform::Rx::Event<> BeforeWorldChanged{"BeforeWorldChanged"};
    ::Platform::Rx::Subject<std::shared_ptr<WorldState>> WorldChanged;
    ::Platform::Rx::Subject<Scripts::Utils::MathUtils::BigDouble> CardsReceived;
    ::Platform::Rx::Subject<ChestOpenedArgs> ChestOpened;

private:
    void DoInitialize(bool firstTime);
    // The unlocks by rank, run at the end of StateLoaded.
    void FixState();
    // `Random`, made first when a read state has none.
    Utilities::Rand& Rng();
    // One value in [min, max] times the multiplier, rounded; appended when above 0.
    void TryAddItem(std::vector<ItemAmountPtr>& content, const Models::Game::Items::Item* item, const BigNumberPtr& min,
                    const BigNumberPtr& max, Scripts::Utils::MathUtils::BigDouble multiplier);
    // Adds `amount` cards (its fraction is the chance of one more) of one unlocked researcher of
    // the rarity, merged with an earlier entry of the same card at the end; the cards added.
    std::int32_t AddRandomUnlockedCards(std::vector<ItemAmountPtr>& content, double amount, const Models::Game::Science::RarityConfig* rarity);
    // The main world's storage of the item increased (logged and skipped without one).
    ItemAmountPtr ApplyReward(const ItemAmountPtr& itemAmount);
    // Sorts the registry when needed, then calls `action` on every unit of a copy taken now,
    // skipping those destroyed by the time the pass reaches them.
    void ForEachUnit(const std::function<void(IGameStateUnit&)>& action);

    std::vector<std::shared_ptr<IGameStateUnit>> _units;
    std::vector<std::shared_ptr<IGameStateUnit>> _unitsCopy;
    std::unordered_map<std::int64_t, std::shared_ptr<IGameStateUnit>> _unitsLookup;
    bool _unitsDirty = true;
};

// A requirement model against the state: HaveRank by the current rank unit's stored amount,
// HaveResource by the current world's storages; NotSupportedError for any other kind.
bool Evaluate(const Models::Game::Requirements::Requirement& requirement, const GameState& state);

}  // namespace Logic::Game
