/*
 * Checks the model behind the kingdom screen against a built game world: its trade items, the
 * production of the primary generator and the shop button. Make builds the world and then the
 * model from the modules found in it, so a test changes the balance before calling Make and reads
 * the modules afterwards. The trade items hand out the trader's own live values, which lets a test
 * act on the world and see the result through the model. Analytics and scenarios write to one
 * shared journal, so their order can be checked.
 */
#include "Logic/Models/Game/Kingdom/KingdomModel.h"

#include <gtest/gtest.h>

#include "Modules/Scenarios/ShowShopWithCategory.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "support/FakeUIManager.h"
#include "support/KingdomWorld.h"
#include "support/TestWorld.h"
#include "support/RecordingAnalyticsProvider.h"
#include "support/RecordingScenarioExecutor.h"

namespace Logic::Models::Game::Kingdom {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
namespace M = GameLogic::Modules;

// The kingdom fixture world: primary generator "mine" (makes "gold"), one trade of "ore".
class KingdomModelTest : public testing::Test {
protected:
    // `primaryGenerator`: the model is given another primary generator than the world's.
    std::shared_ptr<KingdomModel> Make(const char* primaryGenerator = nullptr) {
        // The world is built first because the modules and the analytics service below are taken
        // from it.
        world.Build();
        world.Get<NewLogic::Analytics::AnalyticsService>()->AddProvider(analytics);
        // The misc balance is copied so that a replaced generator id reaches the model alone; the
        // world keeps running with "mine".
        auto misc = std::make_shared<Balance::MiscData>(*world.balance->MiscBalance);
        if (primaryGenerator) misc->PrimaryGeneratorId = ItemId(primaryGenerator);
        auto model = std::make_shared<KingdomModel>(misc,
                                                    world.Get<M::Generators::GeneratorsModule>(),
                                                    world.Get<M::Trade::ITradeModule>(), executor,
                                                    world.Get<NewLogic::Analytics::AnalyticsService>());
        model->SetManager(ui.Self());
        return model;
    }
    std::shared_ptr<M::Resource::IResourceModule> Resources() { return world.Get<M::Resource::IResourceModule>(); }

    // Declared first so that the headless engine exists before the next member creates its game
    // object.
    Platform::Engine::HeadlessApplication app;
    Support::FakeUIManager& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::FakeUIManager>();
    CoreTests::KingdomWorld world;
    std::shared_ptr<Support::RecordingScenarioExecutor> executor = std::make_shared<Support::RecordingScenarioExecutor>();
    // Takes the executor's journal, so it must be declared after the executor. One common list is
    // what makes the order of an event and a scenario visible.
    std::shared_ptr<CoreTests::RecordingAnalyticsProvider> analytics =
        std::make_shared<CoreTests::RecordingAnalyticsProvider>("analytics", executor->journal);
};

TEST_F(KingdomModelTest, AWorldWithoutTradesHasNoTradeItems) {
    // The trades are emptied before the new state and the model are made, and the list is present
    // but empty, which must give zero items.
    world.balance->Trades = std::vector<Balance::TradesData>{};
    world.NewState();
    EXPECT_EQ(Make()->Data().TradeItems().Count(), 0u);
}

TEST_F(KingdomModelTest, TradeItemsShareTheTradersValues) {
    auto model = Make();
    const auto& items = model->Data().TradeItems();
    ASSERT_EQ(items.Count(), 1u);
    const auto& item = *items.At(0);
    auto trader = world.Get<M::Trade::ITradeModule>()->FindTrader(ItemId("ore"));
    EXPECT_EQ(item.IndustryItemId(), ItemId("ore"));
    // "gold" is what the primary generator makes, while "ore" is the item being traded.
    EXPECT_EQ(item.PrimaryResourceId(), ItemId("gold"));
    EXPECT_EQ(model->Data().PrimaryItemId(), ItemId("gold"));
    // Addresses are compared, not values: the item must expose the trader's own properties, so
    // that later changes in the trade show without any copying by the model.
    EXPECT_EQ(&item.CanCollect(), &trader->CanTrade());
    EXPECT_EQ(&item.CurrentBonus(), &trader->Performance());
    EXPECT_EQ(&item.Target(), &trader->NextPrice());
    EXPECT_EQ(&item.Progress(), &trader->TradeProgress());
}

TEST_F(KingdomModelTest, PrimaryProductionFollowsThePrimaryGeneratorsPayout) {
    CoreTests::TestWorld small;  // its primary generator "mine" pays 1 "gold" a cycle per mine owned
    auto& container = small.Build();
    small.world->Start();
    KingdomModel model(std::make_shared<const Balance::MiscData>(*small.balance->MiscBalance),
                       container.Resolve<M::Generators::GeneratorsModule>(), container.Resolve<M::Trade::ITradeModule>(), executor,
                       small.parent->Resolve<NewLogic::Analytics::AnalyticsService>());
    // The reference is taken before any mine is added, so the checks below show that the value
    // follows the generator: 3 mines at 1 gold each give 3.
    const auto& production = model.Data().PrimaryProduction();
    auto mine = container.Resolve<M::Generators::GeneratorsModule>()->GetGenerator(ItemId("mine"));
    container.Resolve<M::Resource::IResourceModule>()->AddAmount(ItemId("mine"), BigDouble(3.0));
    EXPECT_EQ(production.Value(), mine->ProductionAmount().Value().Qty());
    EXPECT_EQ(production.Value(), BigDouble(3.0));
}

TEST_F(KingdomModelTest, AMissingPrimaryGeneratorLeavesTheProductionAtZeroWithAnError) {
    // The capture starts before Make so that an error logged while the model is being built is
    // caught. The model must still come out usable, with zero production.
    Platform::ScopedEngineLogCapture log;
    auto model = Make("no_such_mine");
    EXPECT_EQ(model->Data().PrimaryProduction().Value(), BigDouble(0.0));
    EXPECT_TRUE(log.Contains("no_such_mine"));
}

TEST_F(KingdomModelTest, CollectTradesOnlyOnceTheHeldAmountReachesThePrice) {
    auto model = Make();
    auto& item = *model->Data().TradeItems().At(0);
    auto trader = world.Get<M::Trade::ITradeModule>()->FindTrader(ItemId("ore"));
    // Copied by value, because the target moves to the next price after a trade and the last check
    // compares it with this old one.
    const BigDouble price = item.Target().Value();
    // One below the price, Collect is called in spite of CanCollect being false. The trade level
    // stays at 0, so the refusal does not depend on the caller checking first.
    Resources()->SetAmount(ItemId("ore"), price - BigDouble(1.0));
    EXPECT_FALSE(item.CanCollect().Value());
    item.Collect();
    EXPECT_EQ(trader->TradeLevel().Value(), 0);

    // Holding exactly the price is enough. The trade raises the level from 0 to 1 and changes the
    // price.
    Resources()->SetAmount(ItemId("ore"), price);
    EXPECT_TRUE(item.CanCollect().Value());
    item.Collect();
    EXPECT_EQ(trader->TradeLevel().Value(), 1);
    EXPECT_NE(item.Target().Value(), price);
}

TEST_F(KingdomModelTest, TheShopButtonFiresItsEventThenOpensTheShopAtTheTimeSkips) {
    auto model = Make();
    model->Data().OnShop();
    // The whole journal is compared, so the event must come first and neither entry may be missing
    // or repeated.
    EXPECT_EQ(*executor->journal, (std::vector<std::string>{"analytics.FireEvent m_kingdom_store_tap", "ExecuteScenario"}));
    auto scenarios = executor->Of<::Modules::Scenarios::ShowShopWithCategory>();
    ASSERT_EQ(scenarios.size(), 1u);
    ASSERT_TRUE(scenarios[0]);
    EXPECT_EQ(scenarios[0]->Category(), Logic::Models::Game::Shop::ShopCategory::TimeWrap);
}

}  // namespace
}  // namespace Logic::Models::Game::Kingdom
