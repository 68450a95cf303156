/*
 * Checks a world as a whole: its load, which collects the units, hands them the time away and
 * starts production, and its queries and purchases, which find the storage for an item among those
 * units. Main and event worlds differ in the trophy storage. Loading comes before everything else,
 * because the item lookups rest on the units gathered there.
 */
#include "Logic/Game/WorldState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LegacyWorld.h"

namespace {

using Logic::Game::WorldState;
using Platform::TimeSpan;
using Scripts::Utils::MathUtils::BigDouble;

double AmountOf(const Logic::Game::ItemAmountPtr& amount) { return amount->Amount->Value().ToDouble(); }

TEST(WorldStateTest, CatchUpGivesEveryUnitTheTimeAwayThenStartsProduction) {
    LegacyTests::LegacyWorld world;
    world.Industries[0].DefaultSpeedBoost = std::make_shared<Logic::Game::BigNumber>(2);  // Wood automated: 1.5 s cycles
    // The other two producers need 1e9 gold and stay locked. They would otherwise feed the first
    // one and make the offline sum longer.
    for (int i = 1; i < 3; ++i)  // only the first producer runs, so the chain is one generator long
        world.Producers[0][i]._unlockRequirements = Logic::Game::ItemAmountList(std::vector{LegacyTests::LegacyWorld::Amount(&world.Gold, 1e9)});
    auto state = world.Setup();
    auto& main = *state->MainState;
    // The clock moves on before the first load, so that load already sees an hour away.
    state->CurrentTime = state->CurrentTime + TimeSpan::FromSeconds(3600);
    main.StateLoaded();

    EXPECT_EQ(main.TradeManager->TimeOffline.TotalSeconds(), 3600.0);
    EXPECT_EQ(main._lastUpdate, state->CurrentTime);
    auto& wood = *(*main.IndustryManagers())[0];
    const auto& producer = *(*wood.ProducingIndustries())[0];
    // 3600 s at 1/1.5 per second from one unit, over the big-number factorial of 1 (not quite 1).
    const double expected = (BigDouble(3600) * producer.GetOneUnitProductionPerSec() / BigDouble::Factorial(BigDouble(1))).ToDouble();
    EXPECT_DOUBLE_EQ(AmountOf(wood.StoreItem()), expected);
    // With a factorial of exactly 1 the result would be 3600 / 1.5 = 2400. Staying below it shows
    // that the big-number factorial really is part of the sum.
    EXPECT_LT(expected, 2400.0);

    // The chain is wired: one whole cycle of play pays into the industry's store.
    main.UpdateState(1.5);
    EXPECT_NEAR(AmountOf(wood.StoreItem()), expected + 1, 1e-9);

    // The unit list: shared gold storage first, managers, researchers, industries, producers.
    ASSERT_EQ(main._units.size(), 4u + 2 + 2 + 6);
    EXPECT_EQ(main._units[0], state->GoldStorage);
    EXPECT_EQ(main._units[1], main.TradeManager);
    EXPECT_EQ(main._units.back(), (*(*main.IndustryManagers())[1]->ProducingIndustries())[2]) << "the main world has no trophy storage";
}

// The difference is passed on as -60 and not cut off at 0, so units must be able to take a
// negative time. The last update still moves to the earlier clock, and later time counts from
// there.
TEST(WorldStateTest, AClockSetBackGivesANegativeTimeAway) {
    LegacyTests::LegacyWorld world;
    auto state = world.Setup();
    state->CurrentTime = state->CurrentTime - TimeSpan::FromSeconds(60);
    state->MainState->StateLoaded();
    EXPECT_EQ(state->MainState->TradeManager->TimeOffline.TotalSeconds(), -60.0);
    EXPECT_EQ(state->MainState->_lastUpdate, state->CurrentTime);
}

TEST(WorldStateTest, EventWorldListsItsTrophyStorageLastAndRefusesDuplicateStorages) {
    LegacyTests::LegacyWorld world;
    auto state = world.Setup();
    auto event = WorldState::Create(*state, &world.EventWorld);
    // The event world is made current before it is loaded, in both halves of this test.
    state->CurrentState = event;
    event->StateLoaded();
    ASSERT_NE(event->TrophyStorage, nullptr);
    EXPECT_EQ(event->_units.back(), event->TrophyStorage);
    EXPECT_EQ(event->GetStorage(&world.Trophy), event->TrophyStorage);

    LegacyTests::LegacyWorld clashing;
    // Trophies and gold now share one item, and the shared gold storage already holds it. An item
    // may have one storage only, as lookups go by item.
    clashing.EventWorld.TrophyItem = &clashing.Gold;
    auto other = clashing.Setup();
    // Creating the world still works. The clash shows up in StateLoaded, where the storages are
    // collected.
    auto clash = WorldState::Create(*other, &clashing.EventWorld);
    other->CurrentState = clash;
    try {
        clash->StateLoaded();
        FAIL();
    } catch (const Platform::KeyNotFoundError& e) {
        EXPECT_EQ(e.Message(), "Duplicate storage for Gold");
    }
}

TEST(WorldStateTest, AvailabilityAndPurchases) {
    LegacyTests::LegacyWorld world;
    auto state = world.Setup();
    auto& main = *state->MainState;
    main.StateLoaded();
    state->GoldStorage->IncreaseStoredItem(BigDouble(10));
    using LegacyTests::LegacyWorld;
    EXPECT_TRUE(main.IsItemsAvailable({}));
    // Holding exactly the asked amount is enough here, unlike a trade level, which needs more than
    // its cost.
    EXPECT_TRUE(main.IsItemsAvailable({LegacyWorld::Amount(&world.Gold, 10)}));
    EXPECT_FALSE(main.IsItemsAvailable({LegacyWorld::Amount(&world.Gold, 11)}));
    // An item without a storage is unavailable even for an amount of 0, while GetItemsCount
    // reports 0 for it instead of failing.
    EXPECT_FALSE(main.IsItemsAvailable({LegacyWorld::Amount(&world.Chest, 0)})) << "no unit stores the chest";
    EXPECT_EQ(main.GetStorage(&world.Chest), nullptr);
    EXPECT_EQ(AmountOf(main.GetItemsCount(&world.Chest)), 0);
    EXPECT_EQ(main.GetItemsCount(std::string("Gold")).ToDouble(), 10);

    int purchased = 0;
    auto subscription = main.ProducerPurchased.Subscribe([&] { ++purchased; });
    auto& producer = *(*(*main.IndustryManagers())[0]->ProducingIndustries())[1];
    // The purchase does not test availability: the chest cost could not be met, yet the rest goes
    // through. Callers have to ask IsItemsAvailable first. Gold goes from 10 to 6.
    main.PurchaseIndustryItem({LegacyWorld::Amount(&world.Chest, 3), LegacyWorld::Amount(&world.Gold, 4)},
                              LegacyWorld::Amount(&world.Producers[0][1], 2));
    EXPECT_EQ(AmountOf(state->GoldStorage->StoreItem()), 6);
    EXPECT_EQ(AmountOf(producer.StoreItem()), 3) << "its free unit and the two bought, the unstored cost skipped";
    EXPECT_EQ(purchased, 1);
    // A target without a storage makes the call end quietly, so the event counter is the way to
    // notice it.
    main.PurchaseIndustryItem({}, LegacyWorld::Amount(&world.Chest, 1));
    EXPECT_EQ(purchased, 1) << "nothing stores a chest: nothing added, nothing raised";

    EXPECT_EQ(main.GetPreviousIndustryManager(*(*main.IndustryManagers())[0]), nullptr);
    EXPECT_EQ(main.GetPreviousIndustryManager(*(*main.IndustryManagers())[1]), (*main.IndustryManagers())[0]);
    // Within an industry each producer makes units of the one before it, so asking who produces
    // the first yields the second.
    EXPECT_EQ(main.GetProductionByTarget(&world.Producers[1][0]), (*(*main.IndustryManagers())[1]->ProducingIndustries())[1]);
}

TEST(WorldStateTest, RequirementsAreEvaluatedAgainstTheCurrentWorld) {
    LegacyTests::LegacyWorld world;
    auto state = world.Setup();
    state->MainState->StateLoaded();
    Logic::Models::Game::Requirements::HaveRank rank;
    // The rank is a minimum: 3 itself passes, and so does 4.
    rank.Rank = 3;
    const struct {
        int Rank;
        bool Met;
    } cases[] = {{2, false}, {3, true}, {4, true}};
    for (const auto& c : cases) {
        auto& ranks = *state->MainState->RankManager;
        // Replaces the stored rank directly, which allows each case to set its own value, whatever
        // the order of the cases.
        ranks.SetStoreItem(LegacyTests::LegacyWorld::Amount(&world.RankItem, c.Rank));
        EXPECT_EQ(Logic::Game::Evaluate(rank, *state), c.Met) << "rank " << c.Rank;
    }
    Logic::Models::Game::Requirements::HaveResource gold;
    gold.Resource = LegacyTests::LegacyWorld::Amount(&world.Gold, 1);
    // No gold is stored yet, so a demand of 1 fails. One piece then meets it exactly, which is
    // sufficient.
    EXPECT_FALSE(Logic::Game::Evaluate(gold, *state));
    state->GoldStorage->IncreaseStoredItem(BigDouble(1));
    EXPECT_TRUE(Logic::Game::Evaluate(gold, *state));
}

}  // namespace
