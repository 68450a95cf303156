/*
 * Checks the module that gives a science collector to each generator with an objective reward and
 * finds it again by generator id. Three sources are matched by id: the generators of the balance,
 * their saved records and the cap rows, with a real resource module supplying the counts. The
 * module makes its collectors on construction, so a missing saved record shows up there, while a
 * generator without a collector shows up on lookup. The last test takes the module from the
 * container of a whole test world and follows a payment into its resources and saved state.
 */
#include "GameLogic/Modules/Science/ScienceCollectionModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameLogic/Modules/Resource/ResourceModule.h"
#include "errors/Error.h"
#include "support/FakeRankModule.h"
#include "support/RecordingRewardApplier.h"
#include "support/TestWorld.h"

namespace {

using GameLogic::Modules::Science::ScienceCollectionModule;
using PlayerState::Generators::GeneratorStateData;
using PlayerState::Generators::GeneratorStorage;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

// A reward of 1 makes the offered quantity equal to the number of objectives. Without a reward the
// optional stays empty, and the generator gets no collector.
Balance::GeneratorData Generator(const char* id, bool withReward) {
    Balance::GeneratorData data;
    data.Id = ItemId(id);
    if (withReward)
        data.ObjectiveReward = Balance::Rewards::RewardData{Balance::Rewards::RewardType::Resources, "science", BigDouble(1.0)};
    return data;
}

struct ScienceCollectionModuleTest : ::testing::Test {
    std::shared_ptr<GameLogic::Modules::Resource::ResourceModule> resources;
    std::shared_ptr<CoreTests::RecordingRewardApplier> rewards = std::make_shared<CoreTests::RecordingRewardApplier>();
    std::shared_ptr<CoreTests::FakeRankModule> rank = std::make_shared<CoreTests::FakeRankModule>(1);
    std::shared_ptr<GeneratorStorage> storage = std::make_shared<GeneratorStorage>();
    std::shared_ptr<std::vector<Balance::GeneratorData>> generators = std::make_shared<std::vector<Balance::GeneratorData>>(
        std::vector{Generator("mine", true), Generator("mill", false), Generator("forge", true)});
    // Two rows for the same generator with different caps show which one is used: at a count of
    // 1000 the first allows 1 objective, the second would allow all 3.
    std::shared_ptr<std::vector<Balance::GeneratorObjectiveLimitData>> limits =
        std::make_shared<std::vector<Balance::GeneratorObjectiveLimitData>>(
            std::vector{Balance::GeneratorObjectiveLimitData{ItemId("mine"), {1}},
                        Balance::GeneratorObjectiveLimitData{ItemId("mine"), {9}}});

    ScienceCollectionModuleTest() {
        auto world = std::make_shared<PlayerState::Resource::ResourceStorage>();
        std::vector<Balance::ResourceData> table;
        for (const char* id : {"mine", "mill", "forge", "science"}) {
            (*world)[ItemId(id)] = BigDouble(0.0);
            Balance::ResourceData resource;
            resource.Id = ItemId(id);
            table.push_back(resource);
        }
        resources = std::make_shared<GameLogic::Modules::Resource::ResourceModule>(
            std::make_shared<PlayerState::Resource::CommonResourceStorage>(), world,
            std::make_shared<std::vector<Balance::ResourceData>>(table));
        // The saved records must be in place before Make, because construction looks them up;
        // "science" is only a resource and has none.
        for (const char* id : {"mine", "mill", "forge"}) (*storage)[ItemId(id)] = std::make_shared<GeneratorStateData>();
    }

    std::unique_ptr<ScienceCollectionModule> Make() {
        return std::make_unique<ScienceCollectionModule>(storage, generators, resources, rewards, limits, rank, nullptr);
    }
};

TEST_F(ScienceCollectionModuleTest, GivesACollectorToEachGeneratorWithAnObjectiveReward) {
    auto module = Make();
    // The collectors already exist with counts of zero, so the offers below come from watching the
    // resources.
    resources->SetAmount(ItemId("mine"), BigDouble(1000.0));
    resources->SetAmount(ItemId("forge"), BigDouble(1000.0));
    // The first limit row of a generator counts; a generator without a row is not capped.
    EXPECT_TRUE(BigDouble(1.0) == module->GetGeneratorCollector(ItemId("mine")).AmountToCollect().Value()->Qty());
    // 1000 is 10^3, so an uncapped generator offers three objectives of 1 each.
    EXPECT_TRUE(BigDouble(3.0) == module->GetGeneratorCollector(ItemId("forge")).AmountToCollect().Value()->Qty());
    try {
        // The mill is in the balance and has a saved record; only its missing reward keeps it
        // without a collector.
        module->GetGeneratorCollector(ItemId("mill"));
        FAIL() << "expected an error";
    } catch (const Platform::KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "Science Collector not found");
    }
}

TEST_F(ScienceCollectionModuleTest, ResetSendsEveryCollectorBackToObjectiveZero) {
    (*storage)[ItemId("mine")]->LastCollectedObjective = 3;
    (*storage)[ItemId("forge")]->LastCollectedObjective = 5;
    auto module = Make();
    module->Reset();
    // The collectors work on the same records as the storage, so the reset can be read here with
    // no separate save.
    EXPECT_EQ((*storage)[ItemId("mine")]->LastCollectedObjective, 0);
    EXPECT_EQ((*storage)[ItemId("forge")]->LastCollectedObjective, 0);
}

TEST_F(ScienceCollectionModuleTest, AGeneratorWithoutASaveRecordStopsConstruction) {
    // Only the record goes; forge stays in the balance with a reward and therefore still needs
    // one.
    storage->erase(ItemId("forge"));
    try {
        Make();
        ADD_FAILURE() << "made without the generator's saved record";
    } catch (const Platform::KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "The save has no GeneratorStorage record for \"forge\", a generator of the balance");
    }
}

TEST_F(ScienceCollectionModuleTest, AbsentTablesGiveNoCollectors) {
    // The storage still holds all three records, which shows that collectors are made from the
    // balance table and not from the save.
    ScienceCollectionModule module(storage, nullptr, resources, rewards, nullptr, rank, nullptr);
    EXPECT_THROW(module.GetGeneratorCollector(ItemId("mine")), Platform::KeyNotFoundError);
}

TEST_F(ScienceCollectionModuleTest, TheWorldBindsItUnderItsInterfaceOverTheWorldsRecords) {
    CoreTests::TestWorld test;
    (*test.balance->Generators)[0].ObjectiveReward =
        Balance::Rewards::RewardData{Balance::Rewards::RewardType::Resources, "cash", BigDouble(2.0)};
    // The balance is changed before Build, since the module reads its tables when it is
    // constructed and would not pick up a later reward.
    test.balance->GeneratorObjectiveLimits = std::vector{Balance::GeneratorObjectiveLimitData{ItemId("mine"), {1}}};
    auto& c = test.Build();
    // The concrete type is not bound, so users of the container have to ask for the interface.
    EXPECT_FALSE(c.TryResolve<ScienceCollectionModule>());
    auto science = c.Resolve<GameLogic::Modules::Science::IScienceCollectModule>();
    auto world = c.Resolve<GameLogic::Modules::Resource::IResourceModule>();

    auto& collector = science->GetGeneratorCollector(ItemId("mine"));
    world->SetAmount(ItemId("mine"), BigDouble(1000.0));
    ASSERT_TRUE(collector.AmountToCollect().Value());
    EXPECT_TRUE(collector.AmountToCollect().Value()->Qty() == BigDouble(2.0));  // capped at one objective
    // Taken before Collect, so the check measures the gain and does not depend on how much cash
    // the world starts with.
    const BigDouble cash = world->GetFlatAmount(ItemId("cash"));
    collector.Collect();
    // Collect pays all three powers of ten in 1000, 3 * 2 = 6, although the offer was capped at
    // one objective, and then saves 3.
    EXPECT_TRUE(world->GetFlatAmount(ItemId("cash")) == cash + BigDouble(6.0));
    EXPECT_EQ(test.state->MainWorld->GeneratorStorage->at(ItemId("mine"))->LastCollectedObjective, 3);
}

}  // namespace
