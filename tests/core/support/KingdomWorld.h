#pragma once

// A whole main world (GameModules) on a small kingdom balance, for the tests of the modules that
// only a full world wires together:
// - "gold", the primary resource (resettable, starts at 10), made by the automatic generator "mine";
// - "cash", the soft currency (kept on rank-up), pays the ranks and the quarry;
// - the industry "quarry" (costs 50 cash) makes "ore" with the manual generator "pit", which
//   unlocks once the player holds 100 gold;
// - the trade "ore": price 10 * 2^level, adds 2 to the primary payout, up to level 10;
// - three ranks, rank n paying 100 * n cash.
// Generator counts are resettable resources. The parent container can carry extra bindings (fakes
// of modules the world does not bind yet) before the world is made.

#include <memory>
#include <vector>

#include "Analytics/AnalyticsService.h"
#include "Balance/GameBalance.h"
#include "GameLogic/Modules/GameModules.h"
#include "GameLogic/StateFactory.h"
#include "di/Container.h"
#include "support/FakeCrashReporter.h"
#include "support/FakeUpdater.h"
#include "time/ManualClock.h"

namespace CoreTests {

struct KingdomWorld {
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using ItemId = TypedEntities::ItemId;

    static Balance::ResourceData Resource(const char* id, double startingQty, bool resettable) {
        Balance::ResourceData data;
        data.Id = ItemId(id);
        data.StartingQty = BigDouble(startingQty);
        data.Resettable = resettable;
        return data;
    }

    static Balance::GeneratorData Generator(const char* id, const char* produces, Balance::GeneratorType type) {
        Balance::GeneratorData data;
        data.Id = ItemId(id);
        data.GeneratorType = type;
        data.Generate = Balance::ItemQuantity(ItemId(produces), BigDouble(1.0));
        data.BaseCompletionTime = TypedEntities::TimeStamp(10.0);
        data.Crit = Balance::CritData{BigDouble(0.0), BigDouble(1.0)};
        return data;
    }

    static Balance::RankData Rank(int n) {
        Balance::RankData data;
        data.Rank = TypedEntities::Level(n);
        data.Missions = 2;
        data.ActiveMissionCount = 2;
        data.RewardType = Balance::Rewards::RewardType::Resources;
        data.RewardId = "cash";
        data.RewardQuantity = BigDouble(100.0 * n);
        return data;
    }

    static std::shared_ptr<Balance::GameBalance> MakeBalance() {
        auto balance = std::make_shared<Balance::GameBalance>();
        balance->Resources = std::vector{Resource("gold", 10, true), Resource("cash", 0, false),
                                         Resource("ore", 0, true),   Resource("mine", 0, true),
                                         Resource("pit", 0, true),   Resource("hardcurrency", 0, false)};
        auto mine = Generator("mine", "gold", Balance::GeneratorType::Automatic);
        auto pit = Generator("pit", "ore", Balance::GeneratorType::Manual);
        pit.IndustryId = ItemId("quarry");
        pit.Unlock = Balance::ConditionData{Balance::ConditionType::ResourceQuantity, BigDouble(100.0), "gold"};
        balance->Generators = std::vector{mine, pit};

        Balance::IndustryData quarry;
        quarry.Id = ItemId("quarry");
        quarry.ProducingItem = ItemId("ore");
        quarry.UnlockCostResourceId = ItemId("cash");
        quarry.UnlockCostResourceQty = BigDouble(50.0);
        balance->Industries = std::vector{quarry};

        Balance::TradesData ore;
        ore.Resource = ItemId("ore");
        ore.CostMultiplier = BigDouble(10.0);
        ore.CostExponent = BigDouble(2.0);
        ore.PrimaryCurrencyAdd = BigDouble(2.0);
        ore.MaxLevel = 10;
        balance->Trades = std::vector{ore};

        balance->Ranks = std::vector{Rank(1), Rank(2), Rank(3)};

        Balance::MiscData misc;
        misc.SoftCurrencyId = ItemId("cash");
        misc.HardCurrencyId = ItemId("hardcurrency");
        misc.SpecOpsTokenId = ItemId("bptoken");
        misc.EventToken = ItemId("eventtoken");
        misc.PrimaryGeneratorId = ItemId("mine");
        misc.PrimaryResourceId = ItemId("gold");
        balance->MiscBalance = misc;
        return balance;
    }

    KingdomWorld() {
        parent->BindInstance<NewLogic::Analytics::AnalyticsService>(
            std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<FakeCrashReporter>()));
        parent->BindInstance<Platform::IClock>(std::shared_ptr<Platform::IClock>(clock));
        NewState();
    }

    // A new player's state from the balance as it stands.
    void NewState() {
        state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*balance, *clock));
    }

    // Sets a saved amount of the main world before the world is built.
    void Hold(const char* id, double amount) { (*state->MainWorld->Resources)[ItemId(id)] = BigDouble(amount); }

    // Builds the world on the state as it stands and starts it.
    void Build(std::shared_ptr<PlayerState::WorldState> worldState = nullptr) {
        world = std::make_unique<GameLogic::Modules::GameModules>(
            parent, balance, state, events, worldState ? worldState : state->MainWorld, updater);
        world->Start();
    }

    template <typename T>
    std::shared_ptr<T> Get() const {
        return world->Container()->Resolve<T>();
    }

    std::shared_ptr<Platform::ManualClock> clock = std::make_shared<Platform::ManualClock>(
        Platform::DateTime(2026, 6, 1, 8, 0, 0, Platform::DateTimeKind::Utc));
    std::shared_ptr<Platform::Di::Container> parent = std::make_shared<Platform::Di::Container>();
    std::shared_ptr<Balance::GameBalance> balance = MakeBalance();
    std::shared_ptr<Balance::Events::EventsConfig> events = std::make_shared<Balance::Events::EventsConfig>();
    std::shared_ptr<PlayerState::State> state;
    FakeUpdater updater;
    std::unique_ptr<GameLogic::Modules::GameModules> world;
};

}  // namespace CoreTests
