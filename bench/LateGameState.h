/*
 * Builds a complete save state in memory from constants and loop indexes, with no clock or random
 * source, so two calls with one scale give equal data. LateGameState is the entry point: it takes
 * the common part once and calls the world builder twice, for the main world and a half as large
 * event world. Each call allocates its own objects, so the two worlds share nothing and one can be
 * changed without the other. Storage objects are created just before they are filled, and that
 * order has to be kept when a table is added.
 */
#pragma once

// The late-game save state the save benchmarks share: every table of the main and the event world
// filled, a few hundred entries in all (about 28 kB at scale 1). The scale multiplies the generators.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlayerState/State.h"

namespace Bench {

using namespace PlayerState;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::Level;
using TypedEntities::TimeStamp;

// Id("generator_", 7) is generator_7. Tables that describe the same thing call this with the same
// prefix and index, which is what links their entries.
inline ItemId Id(const char* prefix, int index) { return ItemId(std::string(prefix) + std::to_string(index)); }

// Only the generator loop depends on the argument; the other tables keep their size. Resources
// gets one entry per generator plus 40 researchers and 20 plain resources, so 60 generators make
// 120 entries. The differing prefixes keep the keys from overwriting each other.
inline std::shared_ptr<WorldState> LateGameWorld(int generators) {
    auto world = std::make_shared<WorldState>();
    world->Boost = std::make_shared<Boost>();
    world->Boost->EndTime = TimeStamp(987654.0);
    world->Rank = Level(42);
    world->Time = std::make_shared<WorldTimeState>();
    world->Time->LastUpdate = Platform::DateTime(2026, 3, 29, 12, 30, 0, Platform::DateTimeKind::Utc);
    world->Time->WorldTime = TimeStamp(3456789.25);
    world->Missions = std::make_shared<Missions::MissionsStorage>();
    for (int i = 0; i < 40; ++i) {
        auto mission = std::make_shared<Missions::MissionStateData>();
        mission->Id = TypedEntities::MissionId("rank42_mission_" + std::to_string(i));
        // Cycles through the values 0 to 3, ten missions each.
        mission->Status = static_cast<Missions::MissionStatus>(i % 4);
        mission->Counter = BigDouble(1.2345678 + i, 10 + i * 7);
        world->Missions->push_back(mission);
    }
    world->Resources = std::make_shared<Resource::ResourceStorage>();
    world->GeneratorStorage = std::make_shared<Generators::GeneratorStorage>();
    for (int i = 0; i < generators; ++i) {
        (*world->Resources)[Id("generator_", i)] = BigDouble(3.14159 + i % 7, i * 11);
        auto generator = std::make_shared<Generators::GeneratorStateData>();
        // Half of the generators have a running interval of 900.5 and the odd ones keep their
        // default times, so both forms are present in the save.
        if (i % 2 == 0) {
            generator->StartTime = TimeStamp(3456000.0 + i);
            generator->EndTime = TimeStamp(3456900.5 + i);
        }
        generator->LastCollectedObjective = i % 9;
        generator->Status = Generators::GeneratorStatus::Visible | Generators::GeneratorStatus::Unlocked;
        (*world->GeneratorStorage)[Id("generator_", i)] = generator;
    }
    world->Researchers = std::make_shared<Researchers::ResearcherStorage>();
    for (int i = 0; i < 40; ++i) {
        (*world->Resources)[Id("researcher_", i)] = BigDouble(i * 13);
        (*world->Researchers)[Id("researcher_", i)] =
            std::make_shared<Researchers::ResearcherStateData>(Researchers::ResearcherStateData{Level(i % 12)});
    }
    // The second argument runs from 100 to 1050. Taken as a power of ten it leaves the range of a
    // double from i = 5 (350) on, so these values need BigDouble.
    for (int i = 0; i < 20; ++i) (*world->Resources)[Id("resource_", i)] = BigDouble(9.87654321, 100 + i * 50);
    world->Trades = std::make_shared<Trades::TradesStorage>();
    world->UnlockedIndustries = std::make_shared<Industries::IndustriesStatus>();
    for (int i = 0; i < 8; ++i) {
        (*world->Trades)[Id("industry_", i)] = 10 + i;
        world->UnlockedIndustries->insert(Id("industry_", i));
    }
    world->StoreState = std::make_shared<Store::StoreState>();
    world->StoreState->FreeGachaStoreState = std::make_shared<Store::FreeGachaStoreState>();
    world->StoreState->FreeGachaStoreState->Index = 3;
    world->StoreState->FreeGachaStoreState->Current = ItemId("free_chest");
    world->StoreState->FreeGachaStoreState->LockTimes = {TimeStamp(3457000.0), TimeStamp(3460000.0), TimeStamp(3470000.0)};
    world->StoreState->ResearcherStoreState = std::make_shared<Store::ResearcherStoreState>();
    world->StoreState->ResearcherStoreState->RefreshTime = TimeStamp(3500000.0);
    // StoreData starts out empty and must be given its list before the loop can push into it
    // through the arrow. CurrentGifts below needs the same step.
    world->StoreState->ResearcherStoreState->StoreData.emplace();
    for (int i = 0; i < 6; ++i) {
        auto deal = std::make_shared<Balance::Store::StoreData>();
        deal->ItemClass = Balance::Store::StoreItemType::Researcher;
        // Each deal has one reward, naming researcher_0 to researcher_5, which are also keys of
        // the researcher table above.
        deal->Rewards = {Balance::Rewards::RewardData{Balance::Rewards::RewardType::Researcher,
                                                      "researcher_" + std::to_string(i), BigDouble(5 + i)}};
        deal->IsBought = i % 2 == 0;
        world->StoreState->ResearcherStoreState->StoreData->push_back(deal);
    }
    world->OfferState = std::make_shared<Offer::OfferState>();
    for (int i = 0; i < 10; ++i) {
        auto offer = std::make_shared<Offer::OfferSaveData>();
        offer->Type = static_cast<Balance::Offer::OfferType>(i % 5);
        offer->StoreItemId = TypedEntities::StoreItemId("offer_pack_" + std::to_string(i));
        // The day runs from 1 to 10 April. More than 30 offers would ask for a day the month does
        // not have.
        offer->EndTime = Platform::DateTime(2026, 4, 1 + i, 12, 0, 0, Platform::DateTimeKind::Utc);
        offer->Profit = 100 + i * 50;
        offer->Taken = i % 3 == 0;
        world->OfferState->Offers.push_back(offer);
        // Ten offers share five types, so the second half overwrites the first: type 0 ends with
        // index 5 and type 4 with index 9.
        world->OfferState->OfferIndices[static_cast<Balance::Offer::OfferType>(i % 5)] = i;
    }
    return world;
}

// Takes no scale, so this part adds a fixed amount to a state of whatever size.
inline std::shared_ptr<CommonState> LateGameCommon() {
    auto common = std::make_shared<CommonState>();
    common->SpecOps = std::make_shared<SpecOps::SpecOpsState>();
    common->SpecOps->BattlePassLevel = Level(31);
    // The values have the lowest 31 and 20 bits set, 2147483647 and 1048575. The shift is done in
    // 64 bits because the first would overflow a 32-bit int.
    common->SpecOps->Rewards = std::make_shared<SpecOps::SpecOpsRewardsState>(
        SpecOps::SpecOpsRewardsState{(std::int64_t{1} << 31) - 1, (std::int64_t{1} << 20) - 1});
    common->SpecOps->DailyGifts = std::make_shared<SpecOps::SpecOpsDailyGiftsState>();
    common->SpecOps->DailyGifts->CurrentGifts.emplace();
    for (int i = 0; i < 7; ++i) {
        common->SpecOps->DailyGifts->CurrentGifts->push_back(std::make_shared<SpecOps::DailyGiftStatusState>(
            SpecOps::DailyGiftStatusState{TimeStamp(3456000.0 + i * 3600), SpecOps::DailyGiftStatus::Locked}));
    }
    common->SpecOps->Missions = std::make_shared<SpecOps::SpecOpsMissionsStateData>();
    for (int i = 0; i < 6; ++i) {
        // A slot carries two separate identifiers: the text id inside its MissionState
        // (bp_mission_0) and the numeric MissionId (1000).
        auto slot = std::make_shared<SpecOps::SpecOpsMissionStateData>();
        slot->MissionState = std::make_shared<Missions::MissionStateData>();
        slot->MissionState->Id = TypedEntities::MissionId("bp_mission_" + std::to_string(i));
        slot->MissionState->Counter = BigDouble(i * 3);
        slot->MissionId = TypedEntities::BattlePassMissionId(1000 + i);
        slot->RewardId = TypedEntities::BattlePassRewardId(i);
        slot->PointsReward = Balance::ItemQuantity{ItemId("bp_token"), BigDouble(25)};
        common->SpecOps->Missions->push_back(slot);
    }
    common->SpecOps->IsEnabled = true;
    common->SpecOps->EndTime = TimeStamp(4000000.0);
    common->Stats = std::make_shared<Statistic::StatState>(Statistic::StatState{25000, 140, 6, TimeStamp(2900000.0)});
    common->CommonResources = std::make_shared<Resource::CommonResourceStorage>();
    for (int i = 0; i < 10; ++i) (*common->CommonResources)[Id("shared_", i)] = BigDouble(4.5, i * 3);
    (*common->CommonResources)[ItemId("hardcurrency")] = BigDouble(12345);
    common->CompletedTutorials = std::make_shared<std::vector<TypedEntities::TutorialId>>();
    for (int i = 0; i < 25; ++i) common->CompletedTutorials->push_back(TypedEntities::TutorialId("tutorial_" + std::to_string(i)));
    // 1023 is the ten lowest bits set, cast straight to the flags type without naming them.
    common->ActiveFeatures = static_cast<NewLogic::TypedEntities::Features>(1023);
    for (int i = 0; i < 4; ++i) (*common->TimeSkips)[TypedEntities::TimeSkipId("skip_" + std::to_string(i))] = i + 1;
    common->EventsState = std::make_shared<EventsState>();
    // The dates are three days apart, and 259200 is those three days in seconds; change them
    // together. The LastUpdate of both worlds, 29 March, falls inside this window.
    common->EventsState->CurrentEvent = EventInfo{
        TypedEntities::WorldId("event_desert"), TypedEntities::EventTypeId("weekly"),
        Platform::DateTime(2026, 3, 27, 10, 0, 0, Platform::DateTimeKind::Utc),
        Platform::DateTime(2026, 3, 30, 10, 0, 0, Platform::DateTimeKind::Utc), TimeStamp(259200.0)};
    for (int i = 0; i < 3; ++i) {
        common->EventsState->Events[TypedEntities::EventTypeId("type_" + std::to_string(i))] =
            std::make_shared<EventStateData>(EventStateData{i, std::nullopt});
    }
    return common;
}

// Scale 1 gives 60 and 30 generators, scale 4 gives 240 and 120. Because the rest stays fixed, the
// saved size grows more slowly than the scale.
inline State LateGameState(int scale = 1) {
    State state;
    state.Common = LateGameCommon();
    state.MainWorld = LateGameWorld(60 * scale);
    state.EventWorld = LateGameWorld(30 * scale);
    return state;
}

}  // namespace Bench
