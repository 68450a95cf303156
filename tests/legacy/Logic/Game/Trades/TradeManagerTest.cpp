/*
 * Checks how the trade manager pays the active trades into its own store: during play in whole
 * seconds, and after an absence in one sum when the world is loaded again. It also checks when
 * that stock is lost and when the trades become visible, both of which follow from the rank
 * manager. The helpers fix the production at a round rate, so the payouts can be worked out by
 * hand.
 */
#include "Logic/Game/Trades/TradeManager.h"

#include <gtest/gtest.h>

#include "Logic/Game/Rank/RankMission.h"
#include "Logic/Game/WorldState.h"
#include "support/LegacyWorld.h"

namespace {

using Platform::TimeSpan;
using Scripts::Utils::MathUtils::BigDouble;

double Stock(const Logic::Game::Trades::TradeManager& trades) { return trades.StoreItem()->Amount->Value().ToDouble(); }

// Both trades at level 2 of an industry paying 10 per level and second, boosted 1.5: 45 per second each.
void MakeTradesPay45(Logic::Game::Trades::TradeManager& trades, LegacyTests::LegacyWorld& world, int active) {
    for (auto& industry : world.Industries) industry.TradeAmount = std::make_shared<Logic::Game::BigNumber>(10);
    for (int i = 0; i < 2; ++i) {
        auto& trade = *(*trades._trades)[i];
        trade.UpgradeLevel = 2;
        trade._boosterValue->UpdateValue(BigDouble(1.5));
        // Trades from this index on are switched off. The helper sets values and adds nothing, so
        // a test may call it again with another number.
        trade.IsActive = i < active;
    }
}

TEST(TradeManagerTest, WholeSecondsOfPlayArePaidAtOnce) {
    LegacyTests::LegacyWorld world;
    auto state = world.Setup();
    state->MainState->StateLoaded();
    auto& trades = *state->MainState->TradeManager;
    MakeTradesPay45(trades, world, 2);
    EXPECT_EQ(trades.GetProductionPerSecond().ToDouble(), 90);
    // Two whole seconds pay 2 x 90 = 180. The remaining 0.4 s are carried over, otherwise short
    // frames would never pay anything.
    trades.UpdateState(2.4);
    EXPECT_EQ(Stock(trades), 180);
    EXPECT_EQ(trades._startProduction, TimeSpan::FromMilliseconds(400));
    MakeTradesPay45(trades, world, 1);
    // The carried 0.4 s and these 0.6 s make one second, paid at the new rate of 45: 180 + 45 =
    // 225.
    trades.UpdateState(0.6);
    EXPECT_EQ(Stock(trades), 225) << "an inactive trade pays nothing";
}

TEST(TradeManagerTest, OfflinePayoutUsesTheOfflineBoost) {
    LegacyTests::LegacyWorld world;
    // The card is added before Setup, so that the state gets a researcher for it. That researcher
    // stays locked until it receives a card.
    world.AddOfflineCard();
    auto state = world.Setup();
    auto& main = *state->MainState;
    main.StateLoaded();
    auto& trades = *main.TradeManager;
    MakeTradesPay45(trades, world, 1);

    // The clock is moved and the world loaded again, as after an absence of one hour: 3600 x 45 =
    // 162,000.
    state->CurrentTime = state->CurrentTime + TimeSpan::FromSeconds(3600);
    main.StateLoaded();
    EXPECT_EQ(Stock(trades), 162000) << "no offline card owned";

    // One card promotes the offline researcher at once, which doubles the next payout.
    main.ScienceManager->GetResearcher(&world.OfflineCard)->IncreaseStoredItem(BigDouble(1));
    state->CurrentTime = state->CurrentTime + TimeSpan::FromSeconds(3600);
    main.StateLoaded();
    // MinedOffline holds the latest payout alone, while the stock adds up. The first hour is not
    // paid again, because each load moves the time of the last update forward.
    EXPECT_EQ(trades.MinedOffline->Value().ToDouble(), 324000);
    EXPECT_EQ(Stock(trades), 162000 + 324000);
}

TEST(TradeManagerTest, OnlyTheMainWorldLosesItsStockAtARankUp) {
    // Each pass builds its own world, so nothing carries over from the main case to the event
    // case.
    for (const bool main : {true, false}) {
        LegacyTests::LegacyWorld world;
        auto state = world.Setup();
        auto target = main ? state->MainState : Logic::Game::WorldState::Create(*state, &world.EventWorld);
        state->CurrentState = target;
        target->StateLoaded();
        target->TradeManager->IncreaseStoredItem(BigDouble(50));
        // The rank is the rank manager's stored item, so adding one is a rank-up, and the trade
        // manager reacts to it within the call.
        target->RankManager->IncreaseStoredItem(BigDouble(1));
        EXPECT_EQ(Stock(*target->TradeManager), main ? 0 : 50) << (main ? "main" : "event");
    }
}

TEST(TradeManagerTest, ShownOnceATradeMissionIsActivated) {
    LegacyTests::LegacyWorld world;
    auto state = world.Setup();
    state->MainState->StateLoaded();
    auto& trades = *state->MainState->TradeManager;
    EXPECT_FALSE(trades.IsVisible());
    // The missions are made by hand and belong to no rank. The kind of the activated mission alone
    // decides: an Own mission leaves the trades hidden, a trade mission shows them.
    Logic::Game::Rank::OwnMission own;
    state->MainState->RankManager->MissionActivated.OnNext(&own);
    EXPECT_FALSE(trades.IsVisible());
    Logic::Game::Rank::TradeMission trade;
    state->MainState->RankManager->MissionActivated.OnNext(&trade);
    EXPECT_TRUE(trades.IsVisible());
}

}  // namespace
