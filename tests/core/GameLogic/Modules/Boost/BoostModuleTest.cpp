/*
 * Checks the timed production boost that ads extend. AddBoostTime moves the end time, writes it
 * into the saved record and doubles the payout of generators that belong to an industry; Update()
 * compares the end time with the clock, refreshes the time left and ends the boost. Tests
 * therefore call Update() after moving the clock and before reading the time left. The last test
 * runs the module inside a built world to check its place in the frame.
 */
#include "GameLogic/Modules/Boost/BoostModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/Generators/Stats/ProductionStatsProcessor.h"
#include "errors/Error.h"
#include "support/FakeTimeProvider.h"
#include "support/TestWorld.h"

namespace {

using GameLogic::Modules::Boost::BoostModule;
using GameLogic::Modules::Generators::Stats::ProductionStatsProcessor;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::TimeStamp;

// In the same unit as TimeStamp and the fake clock, so it can be added to either.
constexpr double Hour = TimeStamp::HourMs;

// The industry list is all the boost reads.
class FakeIndustries final : public GameLogic::Modules::Industries::IIndustryModule {
public:
    explicit FakeIndustries(std::vector<ItemId> ids) : _ids(std::move(ids)) {}
    const std::vector<ItemId>& Industries() const override { return _ids; }
    // The lookups throw, so a boost that begins to use more than the list of ids fails loudly
    // here.
    GameLogic::Modules::Industries::IIndustry& GetIndustry(const ItemId&) const override {
        throw Platform::NotImplementedError("GetIndustry");
    }
    GameLogic::Modules::Industries::IIndustry& GetRandomUnlockedIndustry() const override {
        throw Platform::NotImplementedError("GetRandomUnlockedIndustry");
    }

private:
    std::vector<ItemId> _ids;
};

Balance::GeneratorData Generator(const char* id, std::optional<const char*> industry) {
    Balance::GeneratorData row;
    row.Id = ItemId(id);
    // Without an industry the id stays unset, which gives a generator no boost can reach.
    if (industry) row.IndustryId = ItemId(*industry);
    row.Crit = Balance::CritData{BigDouble(0.0), BigDouble(1.0)};
    return row;
}

Balance::IndustryData Industry(const char* id) {
    Balance::IndustryData row;
    row.Id = ItemId(id);
    return row;
}

struct BoostModuleTest : ::testing::Test {
    std::shared_ptr<CoreTests::FakeTimeProvider> clock = std::make_shared<CoreTests::FakeTimeProvider>(1000.0);
    std::shared_ptr<ProductionStatsProcessor> stats = std::make_shared<ProductionStatsProcessor>(
        std::make_shared<std::vector<Balance::IndustryData>>(std::vector{Industry("mine"), Industry("farm")}),
        std::make_shared<std::vector<Balance::GeneratorData>>(
            std::vector{Generator("miner", "mine"), Generator("reaper", "farm"), Generator("lonely", std::nullopt)}));
    std::shared_ptr<FakeIndustries> industries = std::make_shared<FakeIndustries>(std::vector{ItemId("mine"), ItemId("farm")});
    // The cap is 12 h and each ad adds 4 h.
    std::shared_ptr<Balance::BoostData> data = std::make_shared<Balance::BoostData>(
        Balance::BoostData{TimeStamp(12 * Hour), TimeStamp(4 * Hour), TypedEntities::AdPlacement("boost_ad")});
    // Shared with the module, so tests can set it before Make() and see what is written back.
    std::shared_ptr<PlayerState::Boost> saved = std::make_shared<PlayerState::Boost>();

    // Built on demand, because some tests change the saved record or drop the boost data first.
    std::unique_ptr<BoostModule> Make() { return std::make_unique<BoostModule>(stats, industries, data, saved, clock); }

    double Payout(const char* generator) { return stats->GetStats(ItemId(generator)).Value().PayoutMultiplier->ToDouble(); }
    // An idle boost has no time left and reads as -1 here, which no expected time can equal.
    static double Left(const BoostModule& boost) { return boost.TimeLeft().Value().value_or(TimeStamp(-1)).Value(); }
};

TEST_F(BoostModuleTest, StartsIdle) {
    auto boost = Make();
    boost->Update();
    EXPECT_FALSE(boost->IsActive().Value());
    EXPECT_FALSE(boost->EndTime().Value());
    EXPECT_FALSE(boost->TimeLeft().Value());
    EXPECT_TRUE(boost->CanSpeedup().Value());
    EXPECT_EQ(boost->Progress().Value(), 0.0f);
    // 1 is the neutral factor: an idle boost leaves payouts as they are.
    EXPECT_EQ(boost->ProductionMultiplier().Value().ToDouble(), 1.0);
    EXPECT_EQ(boost->Placement(), TypedEntities::AdPlacement("boost_ad"));
    EXPECT_EQ(boost->MaxBoost(), TimeStamp(12 * Hour));
    EXPECT_EQ(Payout("miner"), 1.0);
}

TEST_F(BoostModuleTest, EachAdAddsItsTimeUpToTheCap) {
    auto boost = Make();
    struct Step {
        double left;
        bool canSpeedup;
    };
    // 4 h per ad under a 12 h cap: one more ad fits while at most 8 h are left.
    const Step steps[] = {{4 * Hour, true}, {8 * Hour, true}, {12 * Hour, false}, {12 * Hour, false}};
    // The fourth ad is watched at the cap and changes nothing: the time left stays at 12 h. The
    // clock stands still in this loop, so the saved end is 1000 plus the time left.
    for (const auto& step : steps) {
        boost->AddBoostTime();
        boost->Update();
        EXPECT_EQ(Left(*boost), step.left);
        EXPECT_EQ(boost->CanSpeedup().Value(), step.canSpeedup);
        EXPECT_EQ(saved->EndTime, TimeStamp(1000 + step.left));
    }
    EXPECT_EQ(boost->Progress().Value(), 1.0f);
    // 12 h - (4 h - 1 s) leaves 8 h and 1 s, and another 4 h would pass the cap by that second.
    clock->Advance(4 * Hour - 1);
    boost->Update();
    EXPECT_FALSE(boost->CanSpeedup().Value());  // 8 h and one second left
    clock->Advance(1);
    boost->Update();
    EXPECT_TRUE(boost->CanSpeedup().Value());
    EXPECT_FLOAT_EQ(boost->Progress().Value(), 8.0f / 12.0f);
}

TEST_F(BoostModuleTest, AnAdNearTheEndExtendsTheRunningBoost) {
    auto boost = Make();
    boost->AddBoostTime();
    clock->Advance(3 * Hour);
    boost->AddBoostTime();
    boost->Update();
    // One hour was left and 4 are added to the running end, giving 5. Counting from now would give
    // only 4 and lose the rest.
    EXPECT_EQ(Left(*boost), 5 * Hour);
}

TEST_F(BoostModuleTest, DoublesThePayoutOfEveryIndustryGeneratorWhileItRuns) {
    auto boost = Make();
    boost->AddBoostTime();
    // Read without an Update(): the ad switches the boost and the payouts on within its own call.
    EXPECT_TRUE(boost->IsActive().Value());
    EXPECT_EQ(boost->ProductionMultiplier().Value().ToDouble(), 2.0);
    EXPECT_EQ(Payout("miner"), 2.0);
    EXPECT_EQ(Payout("reaper"), 2.0);
    EXPECT_EQ(Payout("lonely"), 1.0);  // in no industry
}

TEST_F(BoostModuleTest, EndsAtExactlyTheEndTime) {
    auto boost = Make();
    boost->AddBoostTime();
    clock->Advance(4 * Hour - 0.5);
    boost->Update();
    EXPECT_TRUE(boost->IsActive().Value());
    // The clock now equals the end time, and that already counts as over. The Update() below also
    // clears the saved end time and takes the doubling off the stats.
    clock->Advance(0.5);
    boost->Update();
    EXPECT_FALSE(boost->IsActive().Value());
    EXPECT_FALSE(boost->EndTime().Value());
    EXPECT_FALSE(saved->EndTime);
    EXPECT_FALSE(boost->TimeLeft().Value());
    EXPECT_EQ(boost->Progress().Value(), 0.0f);
    EXPECT_TRUE(boost->CanSpeedup().Value());
    EXPECT_EQ(Payout("miner"), 1.0);
}

TEST_F(BoostModuleTest, ResumesASavedBoost) {
    saved->EndTime = TimeStamp(1000 + 2 * Hour);
    auto boost = Make();
    // The constructor alone picks up the saved end time and patches the stats; no Update() has run
    // yet.
    EXPECT_TRUE(boost->IsActive().Value());
    EXPECT_EQ(Payout("miner"), 2.0);
    boost->Update();
    EXPECT_EQ(Left(*boost), 2 * Hour);
}

TEST_F(BoostModuleTest, ASavedBoostThatRanOutReadsActiveUntilTheFirstUpdate) {
    // The end time of 500 lies before the clock's 1000, so the boost ran out while the game was
    // closed.
    saved->EndTime = TimeStamp(500);
    auto boost = Make();
    EXPECT_TRUE(boost->IsActive().Value());
    // IsActive still reads true here, but the multiplier is already 1, so a boost that ran out is
    // never paid, not even before the first Update().
    EXPECT_EQ(boost->ProductionMultiplier().Value().ToDouble(), 1.0);
    EXPECT_EQ(Payout("miner"), 1.0);
    boost->Update();
    EXPECT_FALSE(boost->IsActive().Value());
    EXPECT_FALSE(saved->EndTime);
}

TEST_F(BoostModuleTest, WithoutBoostDataAnAdAddsNothing) {
    // Must come before Make(), which hands the pointer to the module.
    data.reset();
    auto boost = Make();
    boost->AddBoostTime();
    boost->Update();
    EXPECT_FALSE(boost->IsActive().Value());
    EXPECT_EQ(Payout("miner"), 1.0);
}

TEST_F(BoostModuleTest, DisposeStopsTheWriteBackAndThePatching) {
    auto boost = Make();
    boost->Dispose();
    // The call is still allowed after Dispose(), but nothing reaches the save or the stats any
    // more.
    EXPECT_NO_THROW(boost->AddBoostTime());
    EXPECT_FALSE(saved->EndTime);
    EXPECT_EQ(Payout("miner"), 1.0);
}

TEST_F(BoostModuleTest, TheWorldRunsItFirstEveryFrameOverItsSavedRecord) {
    CoreTests::TestWorld test;
    test.balance->BoostData = *data;
    auto& c = test.Build();
    auto boost = c.Resolve<BoostModule>();
    // The class and its interface must resolve to one instance, or an ad would extend a boost
    // other than the one that is updated.
    EXPECT_EQ(boost.get(), c.Resolve<GameLogic::Modules::Boost::IBoostModule>().get());
    auto updatables = c.ResolveAll<GameLogic::Common::Updater::IUpdatable>();
    ASSERT_FALSE(updatables.empty());
    // First in the list, so the modules updated after it in a frame already see the current boost.
    // The cast gives the address of the IUpdatable base, the one the list holds.
    EXPECT_EQ(updatables.front().get(), static_cast<GameLogic::Common::Updater::IUpdatable*>(boost.get()));

    boost->AddBoostTime();
    // This world's clock starts at 0, so the end time equals the 4 h of a single ad.
    EXPECT_EQ(test.state->MainWorld->Boost->EndTime, TimeStamp(4 * Hour));
    auto world = c.Resolve<ProductionStatsProcessor>();
    EXPECT_EQ(world->GetStats(ItemId("smelter")).Value().PayoutMultiplier->ToDouble(), 2.0);
    EXPECT_EQ(world->GetStats(ItemId("forge")).Value().PayoutMultiplier->ToDouble(), 2.0);

    test.world->Start();
    test.updater.Frame(1.0f);
    EXPECT_EQ(Left(*boost), 4 * Hour);  // updated before the clock moved
    test.updater.Frame(1.0f);
    // The first frame moved the clock by 1 s after its updates, and the second frame's update sees
    // it.
    EXPECT_EQ(Left(*boost), 4 * Hour - 1);
}

}  // namespace
