/*
 * Turns battle-pass mission models into running missions and moves them from waiting to active,
 * completed and collected. CreateMission picks a factory by type value; activation then lets the
 * kind subscribe to what it counts, and counted notifications run through Step or Reach into
 * SetTarget, which caps the progress and completes the mission. The handlers capture the mission's
 * raw pointer, so the mission holds the subscriptions itself and they end with it at the latest.
 * Event kinds keep a second list for links into the current event world and rebuild both lists
 * when the scheduler reports a start or a finish.
 */
#include "Logic/Game/BattlePass/BpMission.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "Logic/Game/BattlePass/BattlePassManager.h"
#include "Logic/Game/BattlePass/BpMissionModel.h"
#include "Logic/Game/BigNumber.h"
#include "Logic/Game/Events/EventScheduler.h"
#include "Logic/Game/Industries/IndustryManager.h"
#include "Logic/Game/ProducingIndustry.h"
#include "Logic/Game/Rank/RankManager.h"
#include "Logic/Game/Science/ScienceManager.h"
#include "Logic/Game/WorldState.h"
#include "Utils/Logger/Log.h"

namespace Logic::Game::BattlePass {

using ::Platform::Rx::Subscription;

namespace {

using Factory = std::shared_ptr<BpMission> (*)();

// Gives every kind a factory of the same plain function type, so that the table below can hold
// them side by side as constants.
template <typename T>
std::shared_ptr<BpMission> Make() {
    return std::make_shared<T>();
}

// One row of the table. A row's position must equal the numeric value of its mission type, because
// CreateMission indexes the table with that value directly.
struct Kind {
    // Read only when a row has no factory, to build the name in the error log.
    const char* Name;
    Factory Create;
};

// The closed table of kinds, by type value; None has no kind.
constexpr std::array<Kind, 20> Kinds = {{
    {"None", nullptr},
    {"PurchaseProducer", &Make<BpPurchaseProducerMission>},
    {"UnlockProducer", &Make<BpUnlockProducerMission>},
    {"UnlockIndustry", &Make<BpUnlockIndustryMission>},
    {"OwnScience", &Make<BpOwnScienceMission>},
    {"CollectScience", &Make<BpCollectScienceMission>},
    {"SpendScience", &Make<BpSpendScienceMission>},
    {"OpenChest", &Make<BpOpenChestMission>},
    {"CollectRankMission", &Make<BpCollectRankMissionMission>},
    {"RankUp", &Make<BpRankUpMission>},
    {"CollectCard", &Make<BpCollectCardMission>},
    {"PromoteManager", &Make<BpPromoteManagerMission>},
    {"EventPurchaseProducer", &Make<BpEventPurchaseProducerMission>},
    {"EventUnlockProducer", &Make<BpEventUnlockProducerMission>},
    {"EventUnlockIndustry", &Make<BpEventUnlockIndustryMission>},
    {"EventCollectScience", &Make<BpEventCollectScienceMission>},
    {"EventSpendScience", &Make<BpEventSpendScienceMission>},
    {"EventCollectCard", &Make<BpEventCollectCardMission>},
    {"EventPromoteManager", &Make<BpEventPromoteManagerMission>},
    {"EventRankUp", &Make<BpEventRankUpMission>},
}};

// Clamps instead of wrapping: 2147483652 becomes 2147483647, so a huge step can't turn progress
// negative.
std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The industries of a world, or none.
std::vector<std::shared_ptr<Industries::IndustryManager>> IndustriesOf(const WorldState* world) {
    std::vector<std::shared_ptr<Industries::IndustryManager>> industries;
    if (world && world->IndustryManagers())
        for (const auto& industry : *world->IndustryManagers())
            if (industry) industries.push_back(industry);
    return industries;
}

// Every producing industry of every industry of a world, in order.
std::vector<std::shared_ptr<ProducingIndustry>> ProducersOf(const WorldState* world) {
    std::vector<std::shared_ptr<ProducingIndustry>> producers;
    for (const auto& industry : IndustriesOf(world))
        if (industry->ProducingIndustries())
            for (const auto& producer : *industry->ProducingIndustries())
                if (producer) producers.push_back(producer);
    return producers;
}

// A missing config, a missing list and an empty list all count as having no requirements; the
// industry-unlock kinds leave such industries out.
bool HasUnlockRequirements(const Industries::IndustryManager& industry) {
    return industry.Config && industry.Config->_unlockRequirements && !industry.Config->_unlockRequirements->empty();
}

// Missions remember their targets weakly, so a mission never keeps the units of a world alive.
template <typename T>
std::vector<std::weak_ptr<T>> Weak(const std::vector<std::shared_ptr<T>>& units) {
    return {units.begin(), units.end()};
}

// Units that are already gone are left out; the others are held alive for as long as the returned
// list exists.
template <typename T>
std::vector<std::shared_ptr<T>> Locked(const std::vector<std::weak_ptr<T>>& units) {
    std::vector<std::shared_ptr<T>> locked;
    for (const auto& unit : units)
        if (auto live = unit.lock()) locked.push_back(std::move(live));
    return locked;
}

}  // namespace

// Each amount is rounded on its own and fractions are not carried over: 2.5 counts as 2, 3.5 as 4,
// and three separate amounts of 0.4 add nothing.
std::int32_t RoundedCount(Scripts::Utils::MathUtils::BigDouble amount) {
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    return SaturatingInt32(std::nearbyint(amount.ToDouble()));
}

// A new mission is still in state None, so the Initialize call here only links the owner; watching
// begins when CheckActivation finds the time has come. Callers must expect null and skip it.
std::shared_ptr<BpMission> BpMission::CreateMission(const std::shared_ptr<BattlePassManager>& manager, const BpMissionModel* model,
                                                    ::Platform::DateTime timeOfActivation) {
    if (!model) return nullptr;
    const auto type = static_cast<std::int32_t>(model->Type);
    // The range check has to come before any table access. With 20 rows, type 20 is the first one
    // outside: it is logged by number, while type 0 is inside but has no factory and is logged as
    // None.
    const bool known = type >= 0 && type < static_cast<std::int32_t>(Kinds.size());
    if (!known || !Kinds[type].Create) {
        const std::string name = known ? Kinds[type].Name : std::to_string(type);
        Logic::Platform::Logger::Log::Error("Unknown bp mission type (Logic.Game.BattlePass.Bp" + name + "Mission)");
        return nullptr;
    }
    auto mission = Kinds[type].Create();
    // The owner reference must be set before Initialize, which resolves it.
    mission->_managerRef = UnitRef<BattlePassManager>(manager);
    mission->Config = model;
    mission->_timeOfActivation = timeOfActivation;
    mission->Initialize();
    return mission;
}

void BpMission::Initialize() {
    // Kept weak because the pass owns its missions; a strong link back would keep both alive
    // forever.
    _manager = _managerRef.Unit();
    // Subscriptions are not saved, so a mission read back as Active has to build them again.
    // Waiting, Completed and Collected missions need none.
    if (State == MissionState::Active) Activate();
}

// The owner is locked only for this call, so the returned pointer is meant for immediate use and
// not for keeping.
Logic::Game::GameState* BpMission::GameState() const {
    auto manager = _manager.lock();
    return manager ? manager->GameState() : nullptr;
}

WorldState* BpMission::MainWorld() const {
    auto* state = GameState();
    return state ? state->MainState.get() : nullptr;
}

// The check for None makes repeated updates harmless: a mission that is already active or finished
// is not activated a second time.
void BpMission::CheckActivation(::Platform::DateTime now) {
    if (State == MissionState::None && _timeOfActivation <= now) Activate();
}

void BpMission::Activate() {
    // Dropping the old links first keeps a second activation from subscribing twice, which would
    // count each happening double. The progress in _target is left as it is.
    RemoveListeners();
    AddListeners();
    State = MissionState::Active;
    StateChanged.OnNext(State);
}

// The state changes before the tokens are returned, so a second call gives 0 and the reward is
// paid once. StateChanged handlers run before the caller has received the tokens.
std::int32_t BpMission::Collect() {
    if (State != MissionState::Completed) return 0;
    State = MissionState::Collected;
    StateChanged.OnNext(State);
    return Config ? Config->Tokens : 0;
}

// With a goal of 10, a value of 13 is stored as 10, reported as 10 of 10, and completes an Active
// mission. Values below the current progress are accepted too, so progress can fall. Without a
// config the goal is 0, which any value of 0 or more reaches. The links are left in place here;
// Reach drops them.
void BpMission::SetTarget(std::int32_t value) {
    const std::int32_t goal = Config ? Config->Target : 0;
    _target = std::min(value, goal);
    ProgressChanged.OnNext({_target, goal});
    // Only an Active mission completes: progress can never make a collected one collectable again.
    if (_target >= goal && State == MissionState::Active) {
        State = MissionState::Completed;
        StateChanged.OnNext(State);
    }
}

// The sum is made in 64 bits, since adding to an int32 near its limit would overflow before it
// could be clamped.
void BpMission::Step(std::int64_t step) { Reach(Saturate(static_cast<std::int64_t>(_target) + step)); }

// RemoveListeners is virtual, so an event mission also lets go of the scheduler and its target
// here, and a later event can't link a completed mission again.
void BpMission::Reach(std::int32_t value) {
    SetTarget(value);
    if (State == MissionState::Completed) RemoveListeners();
}

void BpMission::CountRaises(::Platform::Rx::Event<>& source, std::vector<Subscription>& into) {
    into.push_back(source.Subscribe([this] { Step(1); }));
}

// Subscribes to a stream of amounts, where CountRaises would add 1 whatever the size of the
// change.
void BpMission::CountRounded(const ::Platform::Rx::Subject<BigDouble>& source, std::vector<Subscription>& into) {
    into.push_back(source.Subscribe([this](const BigDouble& amount) { Step(RoundedCount(amount)); }));
}

// With `own` set, progress mirrors the stored amount and the other two flags are ignored;
// otherwise it adds up the changes in the chosen directions. A null manager adds no link.
void BpMission::WatchScience(Science::ScienceManager* science, bool increases, bool decreases, bool own, std::vector<Subscription>& into) {
    if (!science) return;
    if (own) {
        // Reads the current balance rather than the notified change, so both directions share one
        // handler. With a goal of 100, going from 60 to 40 lowers progress to 40; once 100 is
        // reached the links end and later spending no longer matters.
        auto follow = [this, science](const BigDouble&) {
            const auto& stored = science->StoreItem();
            Reach(stored && stored->Amount ? SaturatingInt32(stored->Amount->Value().ToDouble()) : 0);
        };
        into.push_back(science->StoreItemIncreased().Subscribe(follow));
        into.push_back(science->StoreItemDecreased().Subscribe(follow));
        return;
    }
    if (increases) CountRounded(science->StoreItemIncreased(), into);
    if (decreases) CountRounded(science->StoreItemDecreased(), into);
}

void BpMission::CountUnlocks(const std::vector<std::shared_ptr<Industries::IndustryManager>>& industries, std::vector<Subscription>& into) {
    for (const auto& industry : industries) CountRaises(industry->BecomeUnlocked, into);
}

void BpMission::CountUnlocks(const std::vector<std::shared_ptr<ProducingIndustry>>& producers, std::vector<Subscription>& into) {
    for (const auto& producer : producers) CountRaises(producer->BecomeUnlocked, into);
}

// Main-world kinds.

void BpPurchaseProducerMission::AddListeners() {
    if (auto* world = MainWorld()) CountRaises(world->ProducerPurchased, _subscriptions);
}

void BpUnlockProducerMission::AddListeners() {
    auto producers = ProducersOf(MainWorld());
    // Only a weak record of what is watched; the counting itself hangs on the subscriptions.
    _producers = Weak(producers);
    CountUnlocks(producers, _subscriptions);
}

void BpUnlockProducerMission::RemoveListeners() {
    BpMission::RemoveListeners();
    _producers.clear();
}

// Industries without unlock requirements are neither recorded nor watched.
void BpUnlockIndustryMission::AddListeners() {
    std::vector<std::shared_ptr<Industries::IndustryManager>> watched;
    for (const auto& industry : IndustriesOf(MainWorld())) {
        if (!HasUnlockRequirements(*industry)) continue;
        watched.push_back(industry);
        CountRaises(industry->BecomeUnlocked, _subscriptions);
        // An industry already unlocked also counts the unlock of its first producer.
        if (industry->IsUnlocked() && industry->ProducingIndustries() && !industry->ProducingIndustries()->empty())
            if (const auto& first = industry->ProducingIndustries()->front()) CountRaises(first->BecomeUnlocked, _subscriptions);
    }
    _industries = Weak(watched);
}

void BpUnlockIndustryMission::RemoveListeners() {
    BpMission::RemoveListeners();
    _industries.clear();
}

void BpOwnScienceMission::AddListeners() {
    if (auto* world = MainWorld()) WatchScience(world->ScienceManager.get(), false, false, true, _subscriptions);
}

void BpCollectScienceMission::AddListeners() {
    if (auto* world = MainWorld()) WatchScience(world->ScienceManager.get(), true, false, false, _subscriptions);
}

void BpSpendScienceMission::AddListeners() {
    if (auto* world = MainWorld()) WatchScience(world->ScienceManager.get(), false, true, false, _subscriptions);
}

// Chests are reported by the game state itself, so this kind needs no world.
void BpOpenChestMission::AddListeners() {
    if (auto* state = GameState()) CountRaises(state->ChestOpened, _subscriptions);
}

void BpCollectRankMissionMission::AddListeners() {
    auto* world = MainWorld();
    auto rank = world ? world->RankManager : nullptr;
    _rank = rank;
    if (rank) CountRaises(rank->MissionCollected, _subscriptions);
}

void BpCollectRankMissionMission::RemoveListeners() {
    BpMission::RemoveListeners();
    _rank.reset();
}

void BpRankUpMission::AddListeners() {
    auto* world = MainWorld();
    if (world && world->RankManager) CountRaises(world->RankManager->RankCompleted, _subscriptions);
}

// Counts the amount on each received card notification, so one notification can add more than 1.
void BpCollectCardMission::AddListeners() {
    auto* world = MainWorld();
    if (!world || !world->ScienceManager) return;
    _subscriptions.push_back(
        world->ScienceManager->CardReceived.Subscribe([this](const Science::CardReceivedArgs& card) { Step(RoundedCount(card.Amount)); }));
}

void BpPromoteManagerMission::AddListeners() {
    auto* world = MainWorld();
    // Every level-up counts, the first unlock to level 1 included.
    if (world && world->ScienceManager) CountRaises(world->ScienceManager->ManagerPromoted, _subscriptions);
}

// Event-world kinds.

void BpEventMission::AddListeners() {
    auto* state = GameState();
    auto scheduler = state ? state->EventScheduler : nullptr;
    if (scheduler) {
        _subscriptions.push_back(scheduler->EventStarted.Subscribe([this] { UpdateListener(); }));
        _subscriptions.push_back(scheduler->EventFinished.Subscribe([this] { UpdateListener(); }));
    }
    // The target must be stored before AddTargetListener reads it. A null world leaves it empty,
    // and then no target link is made.
    GetListenerTarget(scheduler ? scheduler->CurrentEventWorld : nullptr);
    AddTargetListener();
}

// Target links go before the target reference is cleared, and the scheduler links in the base list
// go as well.
void BpEventMission::RemoveListeners() {
    BpMission::RemoveListeners();
    _targetSubscriptions.clear();
    RemoveTargetListener();
}

// Rebuilds everything, scheduler links included, instead of only swapping the target; AddListeners
// would otherwise add a second pair of scheduler links. Progress is not touched.
void BpEventMission::UpdateListener() {
    RemoveListeners();
    AddListeners();
}

void BpEventPurchaseProducerMission::GetListenerTarget(const std::shared_ptr<WorldState>& eventWorld) {
    _eventWorld = eventWorld;
}
void BpEventPurchaseProducerMission::AddTargetListener() {
    if (auto world = _eventWorld.lock()) CountRaises(world->ProducerPurchased, _targetSubscriptions);
}
void BpEventPurchaseProducerMission::RemoveTargetListener() { _eventWorld.reset(); }

void BpEventUnlockProducerMission::GetListenerTarget(const std::shared_ptr<WorldState>& eventWorld) { _producers = Weak(ProducersOf(eventWorld.get())); }
void BpEventUnlockProducerMission::AddTargetListener() { CountUnlocks(Locked(_producers), _targetSubscriptions); }
void BpEventUnlockProducerMission::RemoveTargetListener() { _producers.clear(); }

void BpEventUnlockIndustryMission::GetListenerTarget(const std::shared_ptr<WorldState>& eventWorld) { _industries = Weak(IndustriesOf(eventWorld.get())); }
// Filters by unlock requirements here, while _industries keeps the unfiltered list. Unlike the
// main-world kind, it does not also count the first producer of an industry that is already
// unlocked.
void BpEventUnlockIndustryMission::AddTargetListener() {
    auto industries = Locked(_industries);
    std::erase_if(industries, [](const auto& industry) { return !HasUnlockRequirements(*industry); });
    CountUnlocks(industries, _targetSubscriptions);
}
void BpEventUnlockIndustryMission::RemoveTargetListener() { _industries.clear(); }

// Shared by the science-based event kinds, which differ only in what they subscribe to in
// AddTargetListener.
void BpEventScienceMission::GetListenerTarget(const std::shared_ptr<WorldState>& eventWorld) {
    _science = eventWorld ? eventWorld->ScienceManager : nullptr;
}
void BpEventScienceMission::RemoveTargetListener() { _science.reset(); }

// The temporary shared pointer from lock() lives until WatchScience returns, so the raw pointer is
// valid while the links are made; an expired one arrives as null and is ignored.
void BpEventCollectScienceMission::AddTargetListener() { WatchScience(_science.lock().get(), true, false, false, _targetSubscriptions); }
void BpEventSpendScienceMission::AddTargetListener() { WatchScience(_science.lock().get(), false, true, false, _targetSubscriptions); }
void BpEventCollectCardMission::AddTargetListener() {
    if (auto science = _science.lock())
        _targetSubscriptions.push_back(
            science->CardReceived.Subscribe([this](const Science::CardReceivedArgs& card) { Step(RoundedCount(card.Amount)); }));
}
void BpEventPromoteManagerMission::AddTargetListener() {
    if (auto science = _science.lock()) CountRaises(science->ManagerPromoted, _targetSubscriptions);
}

// Held weakly, so a mission waiting for the next event does not keep the rank unit of a finished
// one alive.
void BpEventRankUpMission::GetListenerTarget(const std::shared_ptr<WorldState>& eventWorld) { _rank = eventWorld ? eventWorld->RankManager : nullptr; }
void BpEventRankUpMission::AddTargetListener() {
    if (auto rank = _rank.lock()) CountRaises(rank->RankCompleted, _targetSubscriptions);
}
void BpEventRankUpMission::RemoveTargetListener() { _rank.reset(); }

}  // namespace Logic::Game::BattlePass
