/*
 * Builds player states from a fixture balance and a hand-set clock, and checks what a new game
 * starts with, how an event world is put in, and which balances are refused. The fixture object is
 * made anew for each test, so a test can edit the balance before it calls the factory.
 * CreateEventState works on a state that CreateNewState has made before, which is why the event
 * test keeps the old pointers and compares them afterwards.
 */
#include "GameLogic/StateFactory.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "errors/Error.h"
#include "support/WorldFixture.h"
#include "time/ManualClock.h"

namespace {

using GameLogic::StateFactory;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::Level;
using TypedEntities::TimeStamp;

// Equality from operator< alone: 3 against 3 gives false both ways, so the two count as the same.
bool Same(const BigDouble& a, const BigDouble& b) { return !(a < b) && !(b < a); }

// The ids and amounts of a storage as text, for whole-map comparisons.
template <typename Storage>
std::vector<std::string> Entries(const Storage& storage) {
    std::vector<std::string> entries;
    // Entries come out in the storage's iteration order, and the expected lists have to be written
    // in that order. A gold amount of 10 becomes "gold=10".
    for (const auto& [id, amount] : storage) entries.push_back(id.ToString() + "=" + amount.ToString());
    return entries;
}

struct StateFactoryTest : ::testing::Test {
    // Time stands still unless a test calls Advance, so LastUpdate can be compared exactly.
    Platform::ManualClock clock{Platform::DateTime(2026, 6, 1, 8, 30, 0, Platform::DateTimeKind::Utc)};
    std::shared_ptr<Balance::GameBalance> balance = CoreTests::MakeFixtureBalance();
};

TEST_F(StateFactoryTest, ANewStateSplitsTheResourcesAndFillsEveryWorldRecord) {
    const auto state = StateFactory::CreateNewState(*balance, clock);

    ASSERT_TRUE(state.Common);
    const auto& common = *state.Common;
    // hardcurrency is listed in the balance with its 5. The two tokens at 0 are added because
    // MiscBalance names them; the next test takes those names away and the entries go with them.
    EXPECT_EQ(Entries(*common.CommonResources),
              (std::vector<std::string>{"bptoken=0", "eventtoken=0", "hardcurrency=5"}));
    EXPECT_EQ(common.ActiveFeatures, NewLogic::TypedEntities::Features::None);
    EXPECT_TRUE(common.CompletedTutorials && common.CompletedTutorials->empty());
    EXPECT_TRUE(common.TimeSkips && common.TimeSkips->empty());
    ASSERT_TRUE(common.Stats);
    EXPECT_EQ(common.Stats->Played, TimeStamp::Zero());
    ASSERT_TRUE(common.EventsState);
    EXPECT_FALSE(common.EventsState->CurrentEvent);
    EXPECT_TRUE(common.EventsState->Events.empty());
    EXPECT_FALSE(common.ReviewDone);

    ASSERT_TRUE(common.SpecOps);
    const auto& specOps = *common.SpecOps;
    EXPECT_EQ(specOps.BattlePassLevel, Level::Zero());
    ASSERT_TRUE(specOps.Rewards && specOps.DailyGifts && specOps.Missions);
    // Invalid() here, whereas the researcher store further down starts at Zero(): the two starting
    // values are not interchangeable.
    EXPECT_EQ(specOps.DailyGifts->RefreshTime, TimeStamp::Invalid());
    EXPECT_FALSE(specOps.DailyGifts->CurrentGifts);
    EXPECT_TRUE(specOps.Missions->empty());
    // One check for four members: the chain is false only if each of them is unset or false. For
    // an optional time this tests presence, so a stored time of 0 would fail too.
    EXPECT_FALSE(specOps.NextFreeReplaceTime || specOps.EndTime || specOps.IsPremium || specOps.IsEnabled);

    // A new game has no event world; CreateEventState is what puts one in.
    EXPECT_FALSE(state.EventWorld);
    ASSERT_TRUE(state.MainWorld);
    const auto& world = *state.MainWorld;
    EXPECT_EQ(world.Rank, Level::One());
    // The researchers' ids r1 and r2 join the listed resources in one map, at zero. A researcher
    // named like a resource therefore clashes, as the last test shows.
    EXPECT_EQ(Entries(*world.Resources),
              (std::vector<std::string>{"cash=0", "copper=0", "gold=10", "mine=0", "r1=0", "r2=0"}));
    EXPECT_TRUE(world.Missions && world.Missions->empty());
    ASSERT_EQ(world.GeneratorStorage->size(), 1u);
    const auto& mine = *world.GeneratorStorage->at(ItemId("mine"));
    EXPECT_FALSE(mine.StartTime || mine.EndTime);
    EXPECT_EQ(mine.LastCollectedObjective, 0);
    // The value-initialised status is 0, that is, no flag set.
    EXPECT_EQ(mine.Status, PlayerState::Generators::GeneratorStatus{});
    ASSERT_EQ(world.Researchers->size(), 2u);
    EXPECT_EQ(world.Researchers->at(ItemId("r2"))->Level, Level::Zero());
    EXPECT_TRUE(world.Boost && !world.Boost->EndTime);
    EXPECT_EQ(*world.Trades, (PlayerState::Trades::TradesStorage{{ItemId("copper"), 0}}));
    // Only the industry without an unlock cost starts unlocked.
    EXPECT_EQ(*world.UnlockedIndustries, (PlayerState::Industries::IndustriesStatus{ItemId("smelter")}));
    ASSERT_TRUE(world.StoreState && world.StoreState->ResearcherStoreState && world.StoreState->FreeGachaStoreState);
    EXPECT_EQ(world.StoreState->ResearcherStoreState->RefreshTime, TimeStamp::Zero());
    EXPECT_TRUE(world.StoreState->ResearcherStoreState->StoreData && world.StoreState->ResearcherStoreState->StoreData->empty());
    EXPECT_EQ(world.StoreState->FreeGachaStoreState->Index, 0);
    EXPECT_FALSE(world.StoreState->FreeGachaStoreState->Current);
    EXPECT_TRUE(world.OfferState && world.OfferState->Offers.empty() && world.OfferState->OfferIndices.empty());
    // Two clocks start side by side: LastUpdate takes the moment of the given clock, while the
    // world's own time counts from zero.
    EXPECT_EQ(world.Time->LastUpdate, clock.UtcNow());
    EXPECT_EQ(world.Time->WorldTime, TimeStamp::Zero());

    // The saved form of a new state reads back.
    const auto reread = PlayerState::State::FromJson(state.ToJson());
    EXPECT_EQ(reread.ToJson(), state.ToJson());
}

TEST_F(StateFactoryTest, TokenIdsAreAddedOnlyWhenNamedAndNotListed) {
    balance->MiscBalance->SpecOpsTokenId = ItemId("");
    // The entry that is there must win: hardcurrency stays at 5 and is neither reset to 0 nor
    // listed twice.
    balance->MiscBalance->EventToken = ItemId("hardcurrency");  // already a shared resource
    auto state = StateFactory::CreateNewState(*balance, clock);
    EXPECT_EQ(Entries(*state.Common->CommonResources), (std::vector<std::string>{"hardcurrency=5"}));

    balance->MiscBalance.reset();  // no tokens named at all: nothing unsaveable is added
    state = StateFactory::CreateNewState(*balance, clock);
    EXPECT_EQ(Entries(*state.Common->CommonResources), (std::vector<std::string>{"hardcurrency=5"}));
    EXPECT_NO_THROW((void)state.ToJson());
}

TEST_F(StateFactoryTest, AnEventStateReplacesOnlyTheEventWorld) {
    auto state = StateFactory::CreateNewState(*balance, clock);
    // Kept to compare by address at the end: the event build must leave these very objects in
    // place, not put equal copies there.
    const auto main = state.MainWorld;
    const auto common = state.Common;

    auto eventBalance = CoreTests::MakeFixtureBalance();
    eventBalance->Resources = std::vector{CoreTests::FixtureResource("tokens", 3)};
    // Without researchers no ids are added, so "tokens" is left as the one resource. The generator
    // "mine" is still in this balance and brings no resource entry.
    eventBalance->Researchers.reset();
    StateFactory::CreateEventState(state, *eventBalance, clock);
    ASSERT_TRUE(state.EventWorld);
    const auto first = state.EventWorld;
    EXPECT_EQ(Entries(*first->Resources), (std::vector<std::string>{"tokens=3"}));
    // Marks the first event world. Had the second build reused it, the check below would find 99
    // and not the balance's 3.
    first->Resources->at(ItemId("tokens")) = BigDouble(99);

    // Moves the clock from 8:30 to 9:30, so a LastUpdate carried over from the first event world
    // would show.
    clock.Advance(Platform::TimeSpan::FromHours(1));
    StateFactory::CreateEventState(state, *eventBalance, clock);
    // Compares addresses. As `first` still owns the old world, the new one cannot have been given
    // the same address.
    EXPECT_NE(state.EventWorld, first);
    EXPECT_TRUE(Same(state.EventWorld->Resources->at(ItemId("tokens")), BigDouble(3)));
    EXPECT_EQ(state.EventWorld->Time->LastUpdate, clock.UtcNow());
    EXPECT_EQ(state.MainWorld, main);
    EXPECT_EQ(state.Common, common);
}

TEST_F(StateFactoryTest, DuplicateKeysInTheBalanceFailTheBuild) {
    // Each case takes the fixture balance, changes one thing and passes it here, so the
    // ArgumentError can be put down to that change.
    const auto expectDuplicate = [&](Balance::GameBalance broken) {
        EXPECT_THROW((void)StateFactory::CreateNewState(broken, clock), Platform::ArgumentError);
    };
    auto researcherIsAResource = *balance;
    // "gold" is a listed resource, so the researcher's entry in the resource map meets a key that
    // is already taken.
    researcherIsAResource.Researchers->front().Id = ItemId("gold");
    expectDuplicate(researcherIsAResource);

    auto twoGenerators = *balance;
    twoGenerators.Generators->push_back(twoGenerators.Generators->front());
    expectDuplicate(twoGenerators);

    auto twoTrades = *balance;
    twoTrades.Trades->push_back(twoTrades.Trades->front());
    expectDuplicate(twoTrades);

    auto twoShared = *balance;
    // The id alone makes the clash; that the amount is 1 here and 5 in the first entry plays no
    // part.
    twoShared.Resources->push_back(CoreTests::FixtureResource("hardcurrency", 1, true));
    expectDuplicate(twoShared);
}

}  // namespace
