/*
 * Builds the starting save data from the balance tables. A new state gets a common part, shared by
 * the worlds, and a main world; an event world is made by the same CreateWorldState and put into
 * an existing state. Resources are split by SharedData: shared ones go to the common storage, the
 * others to the world. Missing tables are read as empty, so their storages exist but hold nothing,
 * while a repeated key in a storage filled through AddUnique throws.
 */
#include "GameLogic/StateFactory.h"

#include <string>
#include <utility>
#include <vector>

#include "Utils/TableOrEmpty.h"
#include "errors/Error.h"

namespace GameLogic {

using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::Level;
using TypedEntities::TimeStamp;

namespace {

// A plain emplace would quietly keep the first entry and lose the second, so a failed insertion
// becomes an error. An id without a string is shown as an empty key in the message.
template <typename Map, typename Value>
void AddUnique(Map& map, const ItemId& key, Value&& value) {
    if (!map.emplace(key, std::forward<Value>(value)).second)
        throw Platform::ArgumentError("An item with the same key has already been added. Key: " +
                                      key.Value().value_or(""));
}


// Rewards, daily gifts and missions are allocated along with the state, so none of these pointers
// is null in a new save.
std::shared_ptr<PlayerState::SpecOps::SpecOpsState> CreateSpecOpsState() {
    auto specOps = std::make_shared<PlayerState::SpecOps::SpecOpsState>();
    specOps->BattlePassLevel = Level::Zero();
    specOps->SegmentIndex = 0;
    specOps->Rewards = std::make_shared<PlayerState::SpecOps::SpecOpsRewardsState>();
    auto gifts = std::make_shared<PlayerState::SpecOps::SpecOpsDailyGiftsState>();
    gifts->GroupId = 0;
    gifts->Order = 0;
    // This starts as Invalid, unlike the researcher store's refresh time, which starts at Zero;
    // the two are different starting values.
    gifts->RefreshTime = TimeStamp::Invalid();
    specOps->DailyGifts = std::move(gifts);
    specOps->Missions = std::make_shared<PlayerState::SpecOps::SpecOpsMissionsStateData>();
    specOps->IsPremium = false;
    specOps->IsEnabled = false;
    return specOps;
}

std::shared_ptr<PlayerState::Resource::CommonResourceStorage> CreateCommonResources(const Balance::GameBalance& balance) {
    auto storage = std::make_shared<PlayerState::Resource::CommonResourceStorage>();
    for (const auto& resource : Utils::TableOrEmpty(balance.Resources))
        if (resource.SharedData) AddUnique(*storage, resource.Id, resource.StartingQty);
    if (balance.MiscBalance) {
        const auto& misc = *balance.MiscBalance;
        // The tokens get a zero entry only if the table has not already supplied one: a shared row
        // with a starting quantity of 5 keeps its 5, and a token without such a row starts at 0.
        if (!misc.SpecOpsTokenId.IsEmpty() && !storage->contains(misc.SpecOpsTokenId))
            storage->emplace(misc.SpecOpsTokenId, BigDouble::Zero);
        // A balance without an event token adds none: a null id could not be saved as a key.
        if (misc.EventToken.Value() && !storage->contains(misc.EventToken))
            storage->emplace(misc.EventToken, BigDouble::Zero);
    }
    return storage;
}

}  // namespace

// The state is returned only once both parts are complete; a duplicate key in any step throws out
// of here and leaves the caller with nothing half built.
PlayerState::State StateFactory::CreateNewState(const Balance::GameBalance& gameBalance, const Platform::IClock& clock) {
    auto common = std::make_shared<PlayerState::CommonState>();
    common->Stats = std::make_shared<PlayerState::Statistic::StatState>();
    common->SpecOps = CreateSpecOpsState();
    common->CompletedTutorials = std::make_shared<std::vector<TypedEntities::TutorialId>>();
    common->ActiveFeatures = NewLogic::TypedEntities::Features::None;
    common->CommonResources = CreateCommonResources(gameBalance);
    common->EventsState = std::make_shared<PlayerState::EventsState>();
    common->TimeSkips = std::make_shared<PlayerState::TimeSkipStorage>();
    common->ReviewDone = false;

    PlayerState::State state;
    state.Common = std::move(common);
    state.MainWorld = CreateWorldState(gameBalance, clock);
    return state;
}

// Replaces any event world already in the state. The common part is not touched, so shared amounts
// carry over, and the new world is built before the assignment, so an exception leaves the old one
// in place.
void StateFactory::CreateEventState(PlayerState::State& state, const Balance::GameBalance& gameBalance,
                                    const Platform::IClock& clock) {
    state.EventWorld = CreateWorldState(gameBalance, clock);
}

// Serves the main and event worlds alike, so a record added here appears in both. Each call
// allocates its own storages, and the two worlds share none of them.
std::shared_ptr<PlayerState::WorldState> StateFactory::CreateWorldState(const Balance::GameBalance& balance,
                                                                        const Platform::IClock& clock) {
    auto world = std::make_shared<PlayerState::WorldState>();
    world->Rank = Level::One();

    auto resources = std::make_shared<PlayerState::Resource::ResourceStorage>();
    // The researcher cards go into this same map below, so a researcher whose id equals that of an
    // unshared resource fails as a duplicate.
    for (const auto& resource : Utils::TableOrEmpty(balance.Resources))
        if (!resource.SharedData) AddUnique(*resources, resource.Id, resource.StartingQty);
    // A researcher's card count is a world resource that starts at zero.
    for (const auto& researcher : Utils::TableOrEmpty(balance.Researchers))
        AddUnique(*resources, researcher.Id, BigDouble::Zero);
    world->Resources = std::move(resources);

    world->Missions = std::make_shared<PlayerState::Missions::MissionsStorage>();

    auto generators = std::make_shared<PlayerState::Generators::GeneratorStorage>();
    // Each generator gets a record of its own with default contents; one record shared between ids
    // would make their progress change together.
    for (const auto& generator : Utils::TableOrEmpty(balance.Generators))
        AddUnique(*generators, generator.Id, std::make_shared<PlayerState::Generators::GeneratorStateData>());
    world->GeneratorStorage = std::move(generators);

    auto researchers = std::make_shared<PlayerState::Researchers::ResearcherStorage>();
    for (const auto& researcher : Utils::TableOrEmpty(balance.Researchers)) {
        auto data = std::make_shared<PlayerState::Researchers::ResearcherStateData>();
        data->Level = Level::Zero();
        AddUnique(*researchers, researcher.Id, std::move(data));
    }
    world->Researchers = std::move(researchers);

    world->Boost = std::make_shared<PlayerState::Boost>();

    auto trades = std::make_shared<PlayerState::Trades::TradesStorage>();
    // Every trade needs an entry even at level 0, because the Trader constructor throws when its
    // item is missing from the storage.
    for (const auto& trade : Utils::TableOrEmpty(balance.Trades)) AddUnique(*trades, trade.Resource, 0);
    world->Trades = std::move(trades);

    // An industry without an unlock cost is unlocked from the start.
    auto industries = std::make_shared<PlayerState::Industries::IndustriesStatus>();
    // This insertion does not go through AddUnique, so a repeated industry row is not reported
    // here.
    for (const auto& industry : Utils::TableOrEmpty(balance.Industries))
        if (!industry.UnlockCostResourceId) industries->insert(industry.Id);
    world->UnlockedIndustries = std::move(industries);

    auto store = std::make_shared<PlayerState::Store::StoreState>();
    store->ResearcherStoreState = std::make_shared<PlayerState::Store::ResearcherStoreState>();
    store->ResearcherStoreState->RefreshTime = TimeStamp::Zero();
    // Gives StoreData a default-constructed value, so it is present though nothing has been put
    // into it.
    store->ResearcherStoreState->StoreData.emplace();
    store->FreeGachaStoreState = std::make_shared<PlayerState::Store::FreeGachaStoreState>();
    world->StoreState = std::move(store);

    world->OfferState = std::make_shared<PlayerState::Offer::OfferState>();

    auto time = std::make_shared<PlayerState::WorldTimeState>();
    // Wall-clock time starts at the moment of creation and world time at zero, so a new world has
    // no earlier span to catch up on.
    time->LastUpdate = clock.UtcNow();
    time->WorldTime = TimeStamp::Zero();
    world->Time = std::move(time);
    return world;
}

}  // namespace GameLogic
