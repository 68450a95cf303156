/*
 * Tracks one rank task from waiting through Active and Completed to Collected. CreateMission picks
 * the kind for the model, and that kind's Activate drops old subscriptions, finds its object in
 * the current world, subscribes to it, turns Active and then reports its starting progress.
 * Handlers feed SetCollectedAmount, directly or through Count, which caps the value at the demand
 * and completes the mission when it is met. Watching then ends, and Collect hands the reward to
 * the caller, which has to credit it.
 */
#include "Logic/Game/Rank/RankMission.h"

#include <algorithm>
#include <limits>

#include "Logic/Game/Industries/IndustryManager.h"
#include "Logic/Game/Rank/RankManager.h"
#include "Logic/Game/Science/ScienceManager.h"
#include "Logic/Game/Trades/TradeManager.h"
#include "Logic/Game/WorldState.h"
#include "Utils/Logger/Log.h"

namespace Logic::Game::Rank {

using Models::Game::Ranks::MissionType;

namespace {

// The type's name as the old enum printed it (a value without a name prints as its number).
std::string TypeName(MissionType type) {
    switch (type) {
        case MissionType::Unknown: return "Unknown";
        case MissionType::Collect: return "Collect";
        case MissionType::Own: return "Own";
        case MissionType::Upgrade: return "Upgrade";
        case MissionType::Trade: return "Trade";
        case MissionType::Unlock: return "Unlock";
        case MissionType::Spend: return "Spend";
    }
    // Reached by a value with no enumerator, so 42 gives "42".
    return std::to_string(static_cast<std::int32_t>(type));
}

// Items are matched by pointer. Callers test their demand item for null first, so a storage
// without an item never matches.
const Models::Game::Items::Item* StoredItemOf(const Industries::IItemStorage& storage) {
    return storage.StoreItem() ? storage.StoreItem()->Item : nullptr;
}

}  // namespace

std::shared_ptr<RankMission> RankMission::CreateMission(const std::shared_ptr<RankManager>& manager,
                                                        const Models::Game::Ranks::MissionModel* model) {
    if (!model) return nullptr;
    std::shared_ptr<RankMission> mission;
    switch (model->Type) {
        case MissionType::Collect: mission = std::make_shared<CollectMission>(); break;
        case MissionType::Own: mission = std::make_shared<OwnMission>(); break;
        case MissionType::Upgrade: mission = std::make_shared<PromoteMission>(); break;
        case MissionType::Trade: mission = std::make_shared<TradeMission>(); break;
        case MissionType::Unlock: mission = std::make_shared<UnlockMission>(); break;
        case MissionType::Spend: mission = std::make_shared<SpendMission>(); break;
        default:
            Logic::Platform::Logger::Log::Error("Unknown mission type " + TypeName(model->Type));
            return nullptr;
    }
    // The reference and Config must be set before Initialize, which reads both.
    mission->_rankRef = UnitRef<RankManager>(manager);
    mission->Config = model;
    mission->Initialize();
    return mission;
}

void RankMission::Initialize() {
    // Held weakly, since the manager's list owns the missions and a strong pointer back would keep
    // both alive.
    Manager = _rankRef.UnitOrDefault();
    const auto demand = Config ? Config->Demand() : nullptr;
    // The shown progress is not saved, so a Completed mission gets it back from the demand. An
    // Active one gets it when it is activated again.
    if (_state == State::Completed && demand && demand->Amount) SetCollectedAmount(demand->Amount->Value());
}

Logic::Game::GameState* RankMission::Game() const {
    auto manager = Manager.lock();
    return manager ? manager->GameState() : nullptr;
}

const Models::Game::Items::Item* RankMission::DemandItem() const {
    return Config && Config->_demand ? Config->_demand->Item : nullptr;
}

std::shared_ptr<Industries::IItemStorage> RankMission::DemandStorage() const {
    auto* state = Game();
    return state ? state->GetStorage(DemandItem()) : nullptr;
}

void RankMission::Count(BigNumberPtr& counter, BigDouble amount) {
    // Puts a new number in place of the old one, so anyone sharing the old object sees no change.
    // The counter itself is not capped: with a demand of 10, a count of 8 raised by 5 becomes 13,
    // while the progress shows 10.
    counter = std::make_shared<BigNumber>((counter ? counter->Value() : BigDouble::Zero) + amount);
    SetCollectedAmount(counter->Value());
    if (IsCompleted()) _subscriptions.clear();
}

// The current state is not consulted, so callers must stop watching once the mission is Completed;
// another call at full progress would raise Completed again.
void RankMission::SetCollectedAmount(BigDouble value) {
    const auto demand = Config ? Config->Demand() : nullptr;
    const bool hasDemand = demand && demand->Amount;
    _collected = hasDemand ? BigDouble::Min(value, demand->Amount->Value()) : value;
    // Raised before Complete, so listeners see the full amount while the state is still the
    // earlier one.
    ProgressChanged.Raise();
    if (hasDemand && !(_collected < demand->Amount->Value())) Complete();
}

void RankMission::Complete() {
    _state = State::Completed;
    Completed.OnNext(this);
}

void RankMission::Activate() {
    // Set whatever the state was. The kinds therefore call this before reporting progress; the
    // other way round, a mission completed by its starting progress would fall back to Active.
    _state = State::Active;
    Activated.OnNext(this);
}

std::optional<std::vector<ItemAmountPtr>> RankMission::Collect() {
    if (_state != State::Completed) return std::nullopt;
    // Changed before anyone is notified or a chest is opened, so a nested or repeated call gets
    // nothing.
    _state = State::Collected;
    Collected.OnNext(this);
    std::vector<ItemAmountPtr> content;
    auto* state = Game();
    if (Config && state && state->OpenChest(Config->Chest, content)) return content;
    // A failed opening may have left entries behind; the plain reward must stand alone.
    content.clear();
    if (auto reward = Config ? Config->Reward() : nullptr) content.push_back(std::move(reward));
    return content;
}

// Progress is the stock itself, so it can fall again until the demand is met. After that the links
// are gone and spending the item no longer matters.
void OwnMission::Activate() {
    _subscriptions.clear();
    auto storage = DemandStorage();
    _unit = storage;
    if (storage) {
        _subscriptions.push_back(storage->StoreItemIncreased().Subscribe([this](const BigDouble&) { Handle(); }));
        _subscriptions.push_back(storage->StoreItemDecreased().Subscribe([this](const BigDouble&) { Handle(); }));
    }
    RankMission::Activate();
    // The stock may already suffice: with 150 stored and a demand of 100, the mission completes
    // here with progress 100.
    Handle();
}

void OwnMission::Handle() {
    auto storage = _unit.lock();
    // Without a storage the mission stays Active and its progress does not move until it is
    // activated again.
    if (!storage) return;
    const auto& stored = storage->StoreItem();
    SetCollectedAmount(stored && stored->Amount ? stored->Amount->Value() : BigDouble::Zero);
    if (IsCompleted()) _subscriptions.clear();
}

void CollectMission::Activate() {
    _subscriptions.clear();
    _unit.reset();
    const auto* item = DemandItem();
    auto* state = Game();
    // Cards are counted from the game state's own event, so this item needs no storage lookup.
    if (item && item->Name == "CommonCardItem") {
        if (state) _subscriptions.push_back(state->CardsReceived.Subscribe([this](const BigDouble& amount) { Handle(amount); }));
    } else if (auto storage = DemandStorage()) {
        _unit = storage;
        _subscriptions.push_back(storage->StoreItemIncreased().Subscribe([this](const BigDouble& amount) { Handle(amount); }));
    }
    // This counter hides the base class's _collected, which holds the capped progress. A saved
    // count is kept, so activating again continues from it.
    if (!_collected) _collected = std::make_shared<BigNumber>(0);
    // Active first, then the progress (as the other kinds do): a saved count that already meets
    // the demand completes the mission instead of leaving it Active with full progress.
    RankMission::Activate();
    SetCollectedAmount(_collected->Value());
    if (IsCompleted()) _subscriptions.clear();
}

void CollectMission::Handle(BigDouble amount) { Count(_collected, amount); }

void SpendMission::Activate() {
    _subscriptions.clear();
    if (!_spent) _spent = std::make_shared<BigNumber>(0);
    auto storage = DemandStorage();
    _unit = storage;
    if (storage) _subscriptions.push_back(storage->StoreItemDecreased().Subscribe([this](const BigDouble& amount) { Handle(amount); }));
    RankMission::Activate();
    // Adding zero publishes the saved count: 30 already spent of 50 shows as 30, and a count that
    // meets the demand completes at once.
    Handle(BigDouble::Zero);
}

void SpendMission::Handle(BigDouble amount) { Count(_spent, amount); }

void PromoteMission::Activate() {
    _subscriptions.clear();
    if (!_promoted) _promoted = std::make_shared<BigNumber>(0);
    auto* state = Game();
    auto science = state ? state->ScienceManager() : nullptr;
    _unit = science;
    if (science)
        _subscriptions.push_back(science->ManagerPromoted.Subscribe([this](Science::Researcher* researcher) {
            // A card's first unlock (to level 1) is no promotion.
            if (researcher && researcher->Level >= 2) Add(1);
        }));
    RankMission::Activate();
    Add(0);
}

void PromoteMission::Add(std::int32_t count) { Count(_promoted, BigDouble(count)); }

void TradeMission::Activate() {
    _subscriptions.clear();
    _unit.reset();
    auto* state = Game();
    auto trades = state ? state->TradeManager() : nullptr;
    const auto* item = DemandItem();
    if (trades && trades->_trades && item)
        for (const auto& trade : *trades->_trades) {
            auto industry = trade ? trade->Industry() : nullptr;
            // The first trade whose industry stores the demand item is the one watched; the search
            // ends there.
            if (!industry || StoredItemOf(*industry) != item) continue;
            _unit = trade;
            _subscriptions.push_back(trade->Upgraded.Subscribe([this](const std::int32_t& count) { Handle(count); }));
            break;
        }
    RankMission::Activate();
    Handle(0);
}

void TradeMission::Handle(std::int32_t count) {
    // Summed in 64 bits so that the clamp sees the true total: 2147483640 plus 20 is held at
    // 2147483647 instead of overflowing.
    const std::int64_t total = static_cast<std::int64_t>(_count) + count;
    _count = static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                                std::numeric_limits<std::int32_t>::max()));
    SetCollectedAmount(BigDouble(_count));
    if (IsCompleted()) _subscriptions.clear();
}

void UnlockMission::Activate() {
    _subscriptions.clear();
    _unit.reset();
    auto* state = Game();
    const auto* managers = state ? state->IndustryManagers() : nullptr;
    const auto* item = DemandItem();
    if (managers && *managers && item)
        for (const auto& manager : **managers) {
            if (!manager || StoredItemOf(*manager) != item) continue;
            _unit = manager;
            _subscriptions.push_back(manager->BecomeUnlocked.Subscribe([this] { Handle(); }));
            break;
        }
    RankMission::Activate();
    // Starts from 0, then Handle raises it to 1 if the industry is already unlocked, since
    // BecomeUnlocked may have been raised before this subscription. Progress has no value above 1,
    // so a larger demand is never met.
    SetCollectedAmount(BigDouble::Zero);
    Handle();
}

void UnlockMission::Handle() {
    auto industry = _unit.lock();
    // The state is read from the industry rather than assumed, because Activate calls this without
    // any event.
    if (!industry || !industry->IsUnlocked()) return;
    SetCollectedAmount(BigDouble::One);
    if (IsCompleted()) _subscriptions.clear();
}

}  // namespace Logic::Game::Rank
