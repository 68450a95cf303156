/*
 * Purchases, lookups, updates and disposal are checked on a module built over a small world. A
 * test adds rows and amounts, calls Build, starts watching if the order of events matters, and
 * then acts. Amounts are read back from the shared storage and announcements from the recorded
 * messages. Purchases get the closest look: the whole price must be covered before anything is
 * spent, and the units are granted last.
 */
#include "GameLogic/Modules/Generators/GeneratorsModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLogic/Modules/Generators/GeneratorsFixture.h"
#include "log/Log.h"
#include "rx/Operators.h"

namespace GeneratorsTests {
namespace {

using Balance::GeneratorType;
using Flags = PlayerState::Generators::GeneratorStatus;

// Members are destroyed in reverse order, so the subscriptions in watching go before the events
// they write to, and the module goes before the world it was built from.
class GeneratorsModuleTest : public ::testing::Test {
protected:
    GeneratorWorld world;
    std::unique_ptr<GeneratorsModule> module;
    // Resource changes and bus messages in the order they happened.
    std::vector<std::string> events;
    Platform::Rx::DisposableList watching;

    // Call it after Build, since the resource module does not exist before.
    void Watch(std::initializer_list<const char*> items) {
        for (const char* item : items) {
            // A subscription first delivers the current amount; skipping that one leaves real
            // changes in the list.
            watching += Platform::Rx::Skip(world.resources->GetResource(ItemId(item)), 1).Subscribe(
                [this, item](const BigDouble& amount) { events.push_back(std::string(item) + "=" + Text(amount)); });
        }
        watching += world.bus->Subscribe<GeneratorAmountChange>([this](const GeneratorAmountChange& change) {
            events.push_back("message " + change.Amount.Resource().ToString() + " " + Text(change.Amount.Qty()));
        });
    }

    // "factory" costs 3 "cart" and 100 gold a unit.
    void AddFactoryAndCart() {
        // The cart has a cost of its own, yet buying factories takes carts from the stock of 50
        // and never buys new ones.
        world.Add(Row("cart", "copper", 1, 4), 50).Cost = {ItemQuantity(ItemId("cash"), BigDouble(1))};
        world.Add(Row("factory", "gold", 1, 4), 0).Cost = {ItemQuantity(ItemId("cart"), BigDouble(3)),
                                                           ItemQuantity(ItemId("gold"), BigDouble(100))};
    }
};

// Ten factories cost 30 carts and 1000 gold, which leaves 50 - 30 = 20 and 1500 - 1000 = 500. Gold
// changes without a message because it is not a generator, while each generator's message follows
// the change of its amount.
TEST_F(GeneratorsModuleTest, PurchaseSpendsInCostOrderAnnouncingGeneratorsSpentThenTheUnitsBought) {
    AddFactoryAndCart();
    world.Hold("gold", 1500);
    module = world.Build();
    Watch({"cart", "gold", "factory"});

    module->Purchase(ItemId("factory"), BigDouble(10));
    EXPECT_EQ(events, (std::vector<std::string>{"cart=20", "message cart -30", "gold=500", "factory=10",
                                                "message factory 10"}));
    EXPECT_FALSE(world.messages.back().IsProduction);
    EXPECT_FALSE(world.messages.back().IsCrit);
    // The new count reaches the generator at once.
    EXPECT_EQ(Text(module->GetGenerator(ItemId("factory"))->ProductionAmount().Value().Qty()), "10");
}

// Ten units need 30 carts and 1000 gold, so each case is short by exactly one. With 999 gold the
// carts, which come first in the cost, are enough; that they stay untouched shows the whole price
// is checked before the first spend.
TEST_F(GeneratorsModuleTest, PurchaseThatCannotBePaidInFullSpendsAndAnnouncesNothing) {
    struct Case {
        const char* name;
        double gold, carts;
    };
    for (const Case& c : {Case{"second item short", 999, 50}, Case{"first item short", 5000, 29}}) {
        // A fresh world for each case, so amounts and messages cannot carry over.
        GeneratorWorld local;
        local.Add(Row("cart", "copper", 1, 4), c.carts);
        local.Add(Row("factory", "gold", 1, 4), 0).Cost = {ItemQuantity(ItemId("cart"), BigDouble(3)),
                                                           ItemQuantity(ItemId("gold"), BigDouble(100))};
        local.Hold("gold", c.gold);
        auto built = local.Build();
        built->Purchase(ItemId("factory"), BigDouble(10));
        EXPECT_EQ(Text(local.Held("gold")), Text(BigDouble(c.gold))) << c.name;
        EXPECT_EQ(Text(local.Held("cart")), Text(BigDouble(c.carts))) << c.name;
        EXPECT_EQ(Text(local.Held("factory")), "0") << c.name;
        EXPECT_TRUE(local.messages.empty()) << c.name;
    }
}

// Each entry of 60 fits into 100 on its own, but together they need 120, so the check has to add
// up entries for the same item. With 130 both are spent and 10 remain.
TEST_F(GeneratorsModuleTest, ItemListedTwiceMustBeAffordableForBothEntries) {
    world.Add(Row("press", "gold", 1, 4), 0).Cost = {ItemQuantity(ItemId("copper"), BigDouble(60)),
                                                     ItemQuantity(ItemId("copper"), BigDouble(60))};
    world.Hold("copper", 100);
    module = world.Build();
    module->Purchase(ItemId("press"), BigDouble(1));
    EXPECT_EQ(Text(world.Held("copper")), "100");
    EXPECT_EQ(Text(world.Held("press")), "0");

    world.resources->SetAmount(ItemId("copper"), BigDouble(130));
    module->Purchase(ItemId("press"), BigDouble(1));
    EXPECT_EQ(Text(world.Held("copper")), "10");
    EXPECT_EQ(Text(world.Held("press")), "1");
}

// The price is covered when the purchase starts, but the message about the carts lets a handler
// drop the gold to 1 before its 1000 are spent. The purchase then stops without granting
// factories, and the carts already spent stay spent.
TEST_F(GeneratorsModuleTest, SpendThatFailsMidwayGrantsNothing) {
    AddFactoryAndCart();
    world.Hold("gold", 1000);
    module = world.Build();
    // A handler of the first announcement takes the gold that the next spend needs.
    auto thief = world.bus->Subscribe<GeneratorAmountChange>([this](const GeneratorAmountChange& change) {
        // Setting gold publishes no generator message, so the handler does not call itself.
        if (change.Amount.Resource() == ItemId("cart")) world.resources->SetAmount(ItemId("gold"), BigDouble(1));
    });
    module->Purchase(ItemId("factory"), BigDouble(10));
    EXPECT_EQ(Text(world.Held("factory")), "0");
    EXPECT_EQ(Text(world.Held("gold")), "1");
    EXPECT_EQ(world.messages.size(), 1u);  // only the carts spent
}

// Gold is a resource that no row defines as a generator, so its id is unknown here. NaN is neither
// zero nor negative but has to be refused as well. All of these fail before anything is spent.
TEST_F(GeneratorsModuleTest, PurchaseRefusesUnknownIdsAndCountsNotAboveZero) {
    AddFactoryAndCart();
    world.Hold("gold", 5000);
    module = world.Build();
    EXPECT_THROW(module->Purchase(ItemId("gold"), BigDouble(1)), Platform::KeyNotFoundError);
    for (const BigDouble& count : {BigDouble::Zero, BigDouble(-1), BigDouble::NaN}) {
        EXPECT_THROW(module->Purchase(ItemId("factory"), count), Platform::ArgumentOutOfRangeError);
    }
    EXPECT_EQ(Text(world.Held("gold")), "5000");
    EXPECT_TRUE(world.messages.empty());
}

// At 2e9 gold per second a count of 1e5 is effective and 99999 is not, so for this producer the
// limit lies at 1/20000 of a second's output. Copper has a manual producer, cash a locked one and
// "mine" none at all, so for them even a count of 1 is effective.
TEST_F(GeneratorsModuleTest, IsEffectiveComparesTheCountWithTheAutomatedUnlockedProducer) {
    world.Add(Row("mine", "gold", 2e9, 1), 1);  // 2e9 gold per second
    world.Add(Row("press", "copper", 2e9, 1, GeneratorType::Manual), 1);
    // The saved flags lack Unlocked and "key" is never switched on, so this producer stays locked.
    world.Add(Row("locked", "cash", 2e9, 1), 1, Flags::Visible).Unlock = WatchCondition("key");
    module = world.Build();
    EXPECT_EQ(Text(module->GetGenerator(ItemId("mine"))->ProductionPerSecond().Value().Qty()), "2000000000");

    struct Case {
        const char* item;
        double count;
        bool effective;
    };
    for (const Case& c : {Case{"gold", 1e5, true}, Case{"gold", 99999, false}, Case{"gold", 1, false},
                          Case{"copper", 1, true}, Case{"cash", 1, true}, Case{"mine", 1, true}}) {
        EXPECT_EQ(module->IsEffective(ItemId(c.item), BigDouble(c.count)), c.effective) << c.item << " " << c.count;
    }
}

TEST_F(GeneratorsModuleTest, LookupsFollowBalanceOrder) {
    world.Add(Row("a", "gold", 1, 4)).IndustryId = ItemId("smelter");
    world.Add(Row("b", "copper", 1, 4));
    world.Add(Row("c", "gold", 1, 4)).IndustryId = ItemId("smelter");
    // The industry needs a row of its own, because the statistics refuse a generator whose
    // industry is not listed.
    Balance::IndustryData smelter;
    smelter.Id = ItemId("smelter");
    world.industries.push_back(smelter);
    module = world.Build();

    // Both "a" and "c" make gold; the earlier row wins.
    EXPECT_EQ(module->GetGeneratorForResource(ItemId("gold"))->Id(), ItemId("a"));
    EXPECT_EQ(module->GetGeneratorForResource(ItemId("cash")), nullptr);
    EXPECT_EQ(module->GetGenerator(ItemId("nothing")), nullptr);
    auto industry = module->GetGeneratorsForIndustry(ItemId("smelter"));
    // Walking the result twice shows that it can be iterated again and gives the same order.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::string> ids;
        for (const auto& generator : industry) ids.push_back(generator->Id().ToString());
        EXPECT_EQ(ids, (std::vector<std::string>{"a", "c"}));
    }
    const std::vector<ItemId> wanted{ItemId("c"), ItemId("a")};
    // The result follows the order of the request, not that of the balance. An unknown id throws
    // here, whereas GetGenerator answers it with null.
    EXPECT_EQ(module->GetGenerators(wanted)[0]->Id(), ItemId("c"));
    const std::vector<ItemId> missing{ItemId("a"), ItemId("z")};
    EXPECT_THROW(module->GetGenerators(missing), Platform::KeyNotFoundError);
    EXPECT_EQ(module->GetAllGenerators().size(), 3u);
}

TEST_F(GeneratorsModuleTest, ConstructionNeedsOneRecordPerRowAndUniqueIds) {
    world.Add(Row("a", "gold", 1, 4));
    // Add has just created the record, so it is removed again to leave a row without one.
    world.state->clear();
    try {
        world.Build();
        ADD_FAILURE() << "built without the generator's saved record";
    } catch (const Platform::KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "The save has no GeneratorStorage record for \"a\", a generator of the balance");
    }

    GeneratorWorld twice;
    twice.Add(Row("a", "gold", 1, 4));
    // Pushed past Add on purpose: the record for "a" already exists, so the repeated id is the
    // only thing left to fail.
    twice.rows.push_back(Row("a", "copper", 1, 4));
    EXPECT_THROW(twice.Build(), Platform::ArgumentError);
}

// The automatic generator runs by itself, while the manual one has to be started for each cycle.
// At time 2 both two-second cycles end and each yields 1.
TEST_F(GeneratorsModuleTest, UpdateAndResetReachEveryGenerator) {
    world.Add(Row("mine", "gold", 1, 2), 1);
    world.Add(Row("press", "copper", 1, 2, GeneratorType::Manual), 1);
    module = world.Build();
    module->GetGenerator(ItemId("press"))->StartGeneration();
    // Two values for the two finished cycles. With no fallback set, a third draw would throw.
    world.random->Push({0.5f, 0.5f});
    world.clock->Set(2);
    module->Update();
    EXPECT_EQ(Text(world.Held("gold")), "1");
    EXPECT_EQ(Text(world.Held("copper")), "1");

    module->GetGenerator(ItemId("press"))->StartGeneration();
    world.clock->Set(3);
    module->Reset();
    // Reset restarts the automatic generator at the current time and leaves the manual one idle,
    // although it had been started again at time 2.
    EXPECT_EQ(world.Record("mine").StartTime, TimeStamp(3));
    EXPECT_FALSE(world.Record("press").StartTime.has_value());
}

TEST_F(GeneratorsModuleTest, DisposeLogsAndStopsTheGenerators) {
    world.Add(Row("mine", "gold", 1, 2), 1);
    module = world.Build();
    // Capture starts after Build, so the count at the end covers what follows construction.
    Platform::ScopedLogCapture log;
    module->Dispose();
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().Text.find("Generator modules dispose"), std::string::npos);
    world.resources->AddAmount(ItemId("mine"), BigDouble(4));  // no longer followed
    // The generator can still be looked up, but it keeps the amount for a count of 1 although 5
    // are now held.
    EXPECT_EQ(Text(module->GetGenerator(ItemId("mine"))->ProductionAmount().Value().Qty()), "1");
    // Time for five cycles passes, yet the update produces nothing.
    world.clock->Set(10);
    module->Update();
    EXPECT_TRUE(world.messages.empty());
    // A second Dispose is harmless and adds no log line.
    module->Dispose();
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace GeneratorsTests
