/*
 * Builds the root state, completes it after reading, and runs its ticks, its registry of units and
 * its feature locks. A new game enters through Setup and a saved one through Deserialize and then
 * Deserialized; both paths end in DoInitialize, which makes the main world current. StateLoaded
 * then brings a resumed state up to the present, and UpdateState advances it tick by tick.
 * Questions about managers and storages are passed on to CurrentState and give null without one,
 * so their answers change when the played world does.
 */
#include "Logic/Game/GameState.h"

#include <algorithm>

#include "Logic/Game/BattlePass/BattlePassManager.h"
#include "Logic/Game/Events/EventScheduler.h"
#include "Logic/Game/Industries/GoldStorage.h"
#include "Logic/Game/TimeWraps/TimeSkipStorage.h"
#include "Logic/Game/WorldState.h"
#include "Logic/Models/Game/Ranks/Ranks.h"
#include "time/LocalTimeZone.h"

namespace Logic::Game {

// Features and pending purchases start as present but empty lists. IsFeatureLocked reads an empty
// list and an absent one alike: everything is locked.
GameState::GameState()
    : _counters(std::make_shared<Counters>()),
      Random(std::make_shared<Utilities::Rand>()),
      Tutorial(std::make_shared<TutorialState>()),
      _features(std::in_place),
      PendingPurchases(std::in_place) {}

GameState::GameState(const Models::Game::GameModel* config) : GameState() { Config = config; }

GameState::~GameState() = default;

void GameState::Setup(::Platform::DateTime currentTime) {
    // Clock and generator are set before DoInitialize because the units created there receive this
    // state. LastUpdate starts equal to CurrentTime, so a first tick on the same day sees no day
    // change.
    CurrentTime = currentTime;
    LastUpdate = currentTime;
    DebugTime = ::Platform::TimeSpan::Zero();
    Random = std::make_shared<Utilities::Rand>(currentTime.Ticks());
    DoInitialize(true);
}

void GameState::DoInitialize(bool /*firstTime*/) {
    // A missing model is refused by the unit that needs it, naming it.
    if (!GoldStorage) GoldStorage = Industries::GoldStorage::Create(*this, Config ? Config->GoldConfig : nullptr);
    // Each unit is created only where it is missing, so those read from a save are kept.
    if (!MainState) MainState = WorldState::Create(*this, Config ? Config->MainWorldConfig : nullptr);
    if (!EventScheduler) EventScheduler = std::make_shared<Events::EventScheduler>(*this);
    if (!BattlePass) BattlePass = Logic::Game::BattlePass::BattlePassManager::Create(*this);
    if (!TimeSkipStorage) TimeSkipStorage = std::make_shared<TimeWraps::TimeSkipStorage>();
    // CurrentState is not saved, so a game left in the event world comes back in the main world.
    CurrentState = MainState;
}

// Null means no current world; a non-null result may still hold no list. It points into that
// world, so fetch it again after a switch.
const std::optional<std::vector<std::shared_ptr<Industries::IndustryManager>>>* GameState::IndustryManagers() const {
    return CurrentState ? &CurrentState->IndustryManagers() : nullptr;
}

std::shared_ptr<Trades::TradeManager> GameState::TradeManager() const { return CurrentState ? CurrentState->TradeManager : nullptr; }

std::shared_ptr<Rank::RankManager> GameState::RankManager() const { return CurrentState ? CurrentState->RankManager : nullptr; }

std::shared_ptr<Science::ScienceManager> GameState::ScienceManager() const {
    return CurrentState ? CurrentState->ScienceManager : nullptr;
}

const Models::Game::Items::Item* GameState::TradeItem() const {
    auto trades = TradeManager();
    // A config of another type casts to null and gives no item, just like a missing manager.
    const auto* config = trades ? dynamic_cast<const Models::Game::ManagerConfig*>(trades->_config) : nullptr;
    return config ? config->Item : nullptr;
}

const Models::Game::WorldModel* GameState::Boosters() const { return CurrentState ? CurrentState->Config : nullptr; }

// The state must already be owned by a shared_ptr, otherwise shared_from_this throws.
void GameState::Deserialize(Protobuf::IProtoContext& context) { context.SetReference("GameState", shared_from_this()); }

void GameState::Deserialized(Protobuf::IProtoContext& context) {
    context.SetReference("GameState", nullptr);
    if (!_counters) _counters = std::make_shared<Counters>();
    // Runs before DoInitialize, so units registered there get unused ids. With a saved counter of
    // 5 and units 3 and 9 the counter becomes 9, and the next new unit gets 10.
    for (const auto& [id, unit] : _unitsLookup) _counters->UnitIds = std::max(_counters->UnitIds, id);
    DoInitialize(false);
}

void GameState::StateLoaded() {
    // The clock moves first so the loads below run against the present time.
    CurrentTime = ::Platform::LocalTimeZone::Current().UtcNow();
    if (CurrentState) CurrentState->StateLoaded();
    if (EventScheduler) EventScheduler->StateLoaded();
    FixState();
}

std::shared_ptr<Industries::IItemStorage> GameState::GetStorage(const Models::Game::Items::Item* item) const {
    return CurrentState ? CurrentState->GetStorage(item) : nullptr;
}

void GameState::UpdateState(double time) {
    if (CurrentState) CurrentState->UpdateState(time);
    if (BattlePass) BattlePass->UpdateState();
    // Day of the year only: the same date a year later is no day change.
    if (LastUpdate.DayOfYear() != CurrentTime.DayOfYear()) {
        // Units go first, then the scheduler, which is not a registered unit and needs its own
        // call, and DayChanged last, so its handlers see units already moved to the new day. A
        // jump over several days still makes one pass.
        ForEachUnit([](IGameStateUnit& unit) { unit.DayChanged(); });
        if (EventScheduler) EventScheduler->GetEventDates();
        DayChanged.Raise();
    }
    LogicUpdated.Raise();
    // Stays last: the day comparison above and the handlers need the time of the previous tick.
    LastUpdate = CurrentTime;
}

::Platform::TimeSpan GameState::GetTimeSinceDayChange() const {
    return ::Platform::TimeSpan(CurrentTime.Ticks() % ::Platform::TimeSpan::TicksPerDay);
}

::Platform::TimeSpan GameState::GetTimeUntilDayChange() const {
    // At 18:00 this gives 6 hours; exactly at midnight it gives a full day, not zero.
    return ::Platform::TimeSpan(::Platform::TimeSpan::TicksPerDay - GetTimeSinceDayChange().Ticks());
}

void GameState::AddUnit(const std::shared_ptr<IGameStateUnit>& unit) {
    if (!unit) throw ::Platform::ArgumentNullError("Value cannot be null. (Parameter 'unit')");
    if (!_counters) _counters = std::make_shared<Counters>();
    // The counter is raised before use, so ids start at 1 and 0 keeps meaning "no id yet".
    if (unit->Id() == 0) unit->AssignId(++_counters->UnitIds);
    const std::int64_t id = unit->Id();
    // Checked before anything changes, so a refused unit is not left in the registry.
    if (_unitsLookup.contains(id))
        throw ::Platform::ArgumentError("An item with the same key has already been added. Key: " + std::to_string(id));
    // A saved id above the counter: new units must never reuse it.
    _counters->UnitIds = std::max(_counters->UnitIds, id);
    _units.push_back(unit);
    // The new unit sits at the end, out of order, until the next ForEachUnit sorts the list.
    _unitsDirty = true;
    _unitsLookup.emplace(id, unit);
}

void GameState::RemoveUnit(const IGameStateUnit& unit) {
    auto found = std::find_if(_units.begin(), _units.end(), [&](const auto& entry) { return entry.get() == &unit; });
    // Erasing keeps the order of the others, so no new sort is needed. The lookup still holds a
    // registered unit here, which keeps it alive while its id is read below.
    if (found != _units.end()) _units.erase(found);
    // Only the unit's own entry: a refused duplicate must not unregister the unit that holds the id.
    auto entry = _unitsLookup.find(unit.Id());
    if (entry != _unitsLookup.end() && entry->second.get() == &unit) _unitsLookup.erase(entry);
}

bool GameState::HasUnit(const IGameStateUnit& unit) const {
    // Compares the object as well as the id, so another unit with the same id does not count.
    auto entry = _unitsLookup.find(unit.Id());
    return entry != _unitsLookup.end() && entry->second.get() == &unit;
}

void GameState::ForEachUnit(const std::function<void(IGameStateUnit&)>& action) {
    if (_unitsDirty) {
        // The sort is stable: units that compare equal keep their relative order.
        std::stable_sort(_units.begin(), _units.end(), [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
        _unitsDirty = false;
    }
    _unitsCopy = _units;
    // The pass walks its own copy: a nested pass (from inside an action) takes a new one.
    const auto pass = _unitsCopy;
    // Units added by an action wait for the next pass; units removed by one are still visited
    // unless destroyed.
    for (const auto& unit : pass)
        if (!unit->IsDestroyed()) action(*unit);
}

bool Evaluate(const Models::Game::Requirements::Requirement& requirement, const GameState& state) {
    // Uses the world being played, so in an event the event's own rank counts. With Rank 5 a
    // stored amount of 5 passes and 4 fails; a missing manager or amount fails.
    if (const auto* rank = dynamic_cast<const Models::Game::Requirements::HaveRank*>(&requirement)) {
        auto manager = state.RankManager();
        const auto& stored = manager ? manager->StoreItem() : nullptr;
        return stored && stored->Amount && stored->Amount->Value() >= Scripts::Utils::MathUtils::BigDouble(rank->Rank);
    }
    if (const auto* resource = dynamic_cast<const Models::Game::Requirements::HaveResource*>(&requirement))
        return state.CurrentState && state.CurrentState->IsItemsAvailable({resource->Resource});
    throw ::Platform::NotSupportedError("Requirement " + requirement.ToString() + " cannot be evaluated");
}

bool GameState::CheckRequirements(const std::vector<const Models::Game::Requirements::Requirement*>* requirements) const {
    if (!requirements) return true;
    // Stops at the first unmet requirement, so an unsupported kind listed after it does not throw.
    for (const auto* requirement : *requirements)
        if (requirement && !Evaluate(*requirement, *this)) return false;
    return true;
}

bool GameState::IsFeatureLocked(LockFeatures feature) const {
    return !_features || std::find(_features->begin(), _features->end(), feature) == _features->end();
}

void GameState::UnlockFeature(LockFeatures feature) {
    if (IsFeatureLocked(feature)) {
        if (!_features) _features.emplace();
        _features->push_back(feature);
    }
    // Raised after listing, so handlers already find the feature unlocked.
    FeatureUnlocked.OnNext(feature);
}

}  // namespace Logic::Game
