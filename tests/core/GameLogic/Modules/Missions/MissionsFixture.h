/*
 * Builds the objects a mission needs and gives tests short ways to steer and inspect them. The
 * constructor sets up two resources at zero, puts the real condition module on top of them and
 * wraps that in a recorder, which is what missions receive. A call to SetGold then travels through
 * the resource module to the conditions and on to the missions. The tests hold the same rank,
 * reward and save objects as the code they run, so they can change or read them directly.
 */
#pragma once

// A small world for mission tests: real resources, bus and condition module over "gold" and
// "science", a recording reward applier and a rank set by hand (which rank conditions watch).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Modules/Conditions/ConditionModule.h"
#include "GameLogic/Modules/Resource/ResourceModule.h"
#include "PlayerState/Missions/MissionsStorage.h"
#include "Utils/MessageBus/MessageBus.h"
#include "support/FakeRankModule.h"
#include "support/RecordingRewardApplier.h"

namespace CoreTests {

// Remembers every condition it hands out.
class RecordingConditionModule final : public NewLogic::GameLogic::Modules::Conditions::IConditionModule {
public:
    using ICondition = NewLogic::GameLogic::Modules::Conditions::ICondition;

    // Wraps the real module, so conditions behave as usual and are noted on the way out.
    explicit RecordingConditionModule(std::shared_ptr<IConditionModule> inner) : _inner(std::move(inner)) {}

    std::shared_ptr<ICondition> CreateCondition(const std::optional<Balance::ConditionData>& data) override {
        return Keep(_inner->CreateCondition(data));
    }
    // The counter is the amount to start from, which lets a mission go on from its saved progress.
    std::shared_ptr<ICondition> CreateCondition(const std::optional<Balance::ConditionData>& data, BigDouble counter) override {
        return Keep(_inner->CreateCondition(data, counter));
    }
    std::shared_ptr<ICondition> CreateCondition(std::span<const std::optional<Balance::ConditionData>> data) override {
        return Keep(_inner->CreateCondition(data));
    }

    // Holds shared ownership, so a condition stays alive after its mission lets go of it. A
    // mission therefore has to release a condition explicitly; dropping the pointer would not stop
    // it from counting.
    std::vector<std::shared_ptr<ICondition>> created;

private:
    std::shared_ptr<ICondition> Keep(std::shared_ptr<ICondition> condition) {
        created.push_back(condition);
        return condition;
    }
    std::shared_ptr<IConditionModule> _inner;
};

// Not a GoogleTest class itself: suites inherit it next to ::testing::Test.
struct MissionsFixture {
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using MissionStatus = PlayerState::Missions::MissionStatus;

    std::shared_ptr<GameLogic::Modules::Resource::ResourceModule> resources;
    std::shared_ptr<Utils::MessageBus::MessageBus> bus = std::make_shared<Utils::MessageBus::MessageBus>();
    std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::ConditionModule> realConditions;
    // The one to pass to missions; conditions made directly through realConditions are not
    // recorded.
    std::shared_ptr<RecordingConditionModule> conditions;
    std::shared_ptr<RecordingRewardApplier> rewards = std::make_shared<RecordingRewardApplier>();
    // Starts at rank 1 with 3 active missions allowed.
    std::shared_ptr<FakeRankModule> rank = std::make_shared<FakeRankModule>(1, 3);
    // Modules write into this same object, so SavedList shows their changes without a reload.
    std::shared_ptr<PlayerState::Missions::MissionsStorage> saved = std::make_shared<PlayerState::Missions::MissionsStorage>();

    MissionsFixture() {
        auto world = std::make_shared<PlayerState::Resource::ResourceStorage>();
        std::vector<Balance::ResourceData> table;
        // An id needs both an amount in the storage and a record in the balance table.
        for (const char* id : {"gold", "science"}) {
            (*world)[TypedEntities::ItemId(id)] = BigDouble(0.0);
            Balance::ResourceData resource;
            resource.Id = TypedEntities::ItemId(id);
            table.push_back(resource);
        }
        resources = std::make_shared<GameLogic::Modules::Resource::ResourceModule>(
            std::make_shared<PlayerState::Resource::CommonResourceStorage>(), world,
            std::make_shared<std::vector<Balance::ResourceData>>(table));
        // The lambda copies the rank pointer, so SetRank on that object reaches the conditions,
        // while assigning another object to the member would not.
        realConditions = std::make_shared<NewLogic::GameLogic::Modules::Conditions::ConditionModule>(
            resources, bus, std::make_shared<Balance::GameBalance>(), std::make_shared<PlayerState::State>(),
            NewLogic::GameLogic::Modules::Conditions::ConditionModule::IndustriesProvider{}, [rank = rank] { return rank; });
        conditions = std::make_shared<RecordingConditionModule>(realConditions);
    }

    // Sets the total, it does not add. Conditions that count earnings see the difference: going
    // from 3 to 5 earns 2.
    void SetGold(double amount) { resources->SetAmount(TypedEntities::ItemId("gold"), BigDouble(amount)); }

    // A mission that holds while gold is at least `gold` (no condition when `gold` is absent),
    // paying 1 science.
    static Balance::MissionData Data(const char* id, int rankNumber = 1, std::optional<double> gold = 10.0,
                                     std::optional<const char*> abTest = std::nullopt,
                                     Balance::ConditionType type = Balance::ConditionType::ResourceQuantity) {
        Balance::MissionData data;
        data.Id = TypedEntities::MissionId(id);
        data.Rank = TypedEntities::Level(rankNumber);
        if (abTest) data.AbTestConfig = TypedEntities::AbConfigId(*abTest);
        // The type has an effect only when a gold amount is given, as that is when a condition is
        // made.
        if (gold) data.Condition = Balance::ConditionData{type, BigDouble(*gold), "gold"};
        data.Reward = Balance::Rewards::RewardData{Balance::Rewards::RewardType::Resources, "science", BigDouble(1.0)};
        return data;
    }

    static std::shared_ptr<PlayerState::Missions::MissionStateData> State(const char* id, MissionStatus status,
                                                                         double counter = 0) {
        return std::make_shared<PlayerState::Missions::MissionStateData>(
            PlayerState::Missions::MissionStateData{TypedEntities::MissionId(id), status, BigDouble(counter)});
    }

    // The saved states as "id:status" texts, status as its number.
    std::vector<std::string> SavedList() const {
        // Keeps the saved order, so tests can check order and status together. Waiting missions
        // read 0, Started 1, Completed 2 and Collected 3.
        std::vector<std::string> list;
        for (const auto& state : *saved) list.push_back(state->Id.ToString() + ":" + std::to_string(static_cast<int>(state->Status)));
        return list;
    }
};

}  // namespace CoreTests
