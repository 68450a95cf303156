/*
 * Checks how many units of a generator one purchase buys, first as a pure computation and then as
 * live data. The first test runs ComputeBuyAmount over a table of prices, held amounts and
 * multipliers. The second builds a GeneratorProgressData for farm2 and changes the multiplier and
 * the held gold and farm1, reading MaxAmount and CanPurchase after the changes. It also fires
 * amount messages on the bus to see which ones come out of AmountChanged. Dispose comes last,
 * since the final check is that the data then ignores new amounts.
 */
#include "UI/Screens/ProductionScreen/GeneratorProgressData.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <vector>

#include "log/EngineLog.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::ProductionScreen {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Balance::ItemQuantity;
using GameLogic::Modules::Generators::GeneratorAmountChange;
using TypedEntities::ItemId;

constexpr double Infinity = std::numeric_limits<double>::infinity();

// The buy amount over hand-made cost entries: (item, price of one unit, held).
TEST(GeneratorProgressDataTest, TheBuyAmountIsTheSmallestShareOfWhatEveryCostItemPaysAndNeverInfinite) {
    // One world serves the whole table, so held amounts carry over between cases. Each case
    // therefore sets the amount of the items it lists before computing.
    Support::ScreenTestWorld world(Support::ScreenTestWorld::Kind::Production);
    auto resources = world.Resources();
    struct Case {
        const char* what;
        double multiplier;
        std::vector<std::tuple<const char*, double, double>> cost;
        double count;
        bool canPurchase;
    };
    // A multiplier of 0 asks for one unit and 1 for as many as can be paid; a value between takes
    // that share, rounded down: 0.1 of 25 is 2.5, which gives 2. The scarcest item decides: 37 / 1
    // = 37 and 36 / 3 = 12 give 12. Zero prices, infinite prices and infinite held amounts set no
    // bound, and if no other item bounds the count it falls back to 1. The count is 1 even when
    // nothing can be bought, so CanPurchase is what tells the two apart.
    const Case cases[] = {
        {"x1 with enough for many", 0.0, {{"gold", 2, 100}}, 1, true},
        {"x1 with too little", 0.0, {{"gold", 2, 1}}, 1, false},
        {"max, 37 by the first and 12 by the second", 1.0, {{"gold", 1, 37}, {"cash", 3, 36}}, 12, true},
        {"10% of 15", 0.1, {{"gold", 1, 15}}, 1, true},
        {"10% of 25", 0.1, {{"gold", 1, 25}}, 2, true},
        {"50% with nothing affordable", 0.5, {{"gold", 10, 3}}, 1, false},
        {"an empty cost list", 1.0, {}, 1, false},
        {"a zero price beside a real one", 1.0, {{"cash", 0, 0}, {"gold", 5, 50}}, 10, true},
        {"every price zero", 1.0, {{"gold", 0, 0}, {"cash", 0, 0}}, 1, true},
        {"an infinite held amount beside a real one", 1.0, {{"gold", 1, Infinity}, {"cash", 2, 14}}, 7, true},
        {"an infinite held amount of the only item", 1.0, {{"gold", 1, Infinity}}, 1, true},
        {"an infinite price", 1.0, {{"gold", Infinity, 5}, {"cash", 1, 3}}, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The entries own the properties while cost holds plain pointers to them. Owning through
        // unique_ptr keeps each property at its address when the vector grows.
        std::vector<std::unique_ptr<Platform::Rx::ReactiveProperty<ItemQuantity>>> entries;
        std::vector<const Platform::Rx::IReadOnlyReactiveProperty<ItemQuantity>*> cost;
        for (const auto& [item, price, held] : c.cost) {
            resources->SetAmount(ItemId(item), BigDouble(held));
            entries.push_back(std::make_unique<Platform::Rx::ReactiveProperty<ItemQuantity>>(ItemQuantity(ItemId(item), BigDouble(price))));
            cost.push_back(entries.back().get());
        }
        const auto amount = GeneratorProgressData::ComputeBuyAmount(cost, *resources, c.multiplier);
        EXPECT_EQ(amount.Count, BigDouble(c.count));
        EXPECT_EQ(amount.CanPurchase, c.canPurchase);
    }
}

// farm2 costs 8 gold and 2 farm1 a unit; the live data follows the multiplier, the held amounts and
// the messages of its own generator only.
TEST(GeneratorProgressDataTest, FollowsTheMultiplierAndTheHeldAmountsAndRaisesOnlyItsOwnChanges) {
    Support::ScreenTestWorld world(Support::ScreenTestWorld::Kind::Production);
    auto resources = world.Resources();
    auto bus = world.Resolve<Utils::MessageBus::IMessageBus>();
    // The multiplier and the bought list are declared before the data, so they are destroyed after
    // it. The callback writes to the list by reference.
    Platform::Rx::ReactiveProperty<double> multiplier{0.0};
    std::vector<std::pair<std::string, BigDouble>> bought;
    GeneratorProgressData data(world.Generator("farm2"), resources, multiplier,
                               [&](const ItemId& id, BigDouble count) { bought.emplace_back(id.ToString(), count); }, bus);
    EXPECT_EQ(data.GeneratedResource(), ItemId("farm1"));

    resources->SetAmount(ItemId("gold"), BigDouble(80.0));
    resources->SetAmount(ItemId("farm1"), BigDouble(6.0));
    // 80 gold would pay for 10 units and 6 farm1 for 3, but at multiplier 0 the count stays 1.
    EXPECT_EQ(data.MaxAmount().Value(), BigDouble(1.0));
    EXPECT_TRUE(data.CanPurchase().Value());
    multiplier.Set(1.0);
    EXPECT_EQ(data.MaxAmount().Value(), BigDouble(3.0));  // farm1 pays 3, gold 10
    resources->SetAmount(ItemId("farm1"), BigDouble(100.0));
    // 100 farm1 now pay for 50 units, so gold is the bound with 80 / 8 = 10.
    EXPECT_EQ(data.MaxAmount().Value(), BigDouble(10.0));
    resources->SetAmount(ItemId("gold"), BigDouble(7.0));
    // 7 gold is less than one unit's price of 8, so the count falls back to 1 and CanPurchase
    // turns false.
    EXPECT_EQ(data.MaxAmount().Value(), BigDouble(1.0));
    EXPECT_FALSE(data.CanPurchase().Value());
    data.Purchase();  // the row decides whether to buy; the data hands on the count
    resources->SetAmount(ItemId("gold"), BigDouble(Infinity));
    data.Purchase();
    ASSERT_EQ(bought.size(), 2u);
    EXPECT_EQ(bought[1], std::make_pair(std::string("farm2"), BigDouble(50.0)));  // gold no longer bounds

    std::vector<std::tuple<BigDouble, bool, bool>> raised;
    auto subscription = data.AmountChanged().Subscribe(
        [&](BigDouble amount, bool crit, bool production) { raised.emplace_back(amount, crit, production); });
    // The farm3 message must be dropped. Both farm2 messages pass through with sign and flags
    // unchanged, so a negative amount is raised too.
    bus->Fire(GeneratorAmountChange{ItemQuantity(ItemId("farm3"), BigDouble(4.0)), false, false});
    bus->Fire(GeneratorAmountChange{ItemQuantity(ItemId("farm2"), BigDouble(-2.0)), false, false});
    bus->Fire(GeneratorAmountChange{ItemQuantity(ItemId("farm2"), BigDouble(9.0)), true, true});
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0], std::make_tuple(BigDouble(-2.0), false, false));
    EXPECT_EQ(raised[1], std::make_tuple(BigDouble(9.0), true, true));

    data.Dispose();
    // With no gold, data that still listened would fall back from 50 to 1.
    resources->SetAmount(ItemId("gold"), BigDouble(0.0));
    EXPECT_EQ(data.MaxAmount().Value(), BigDouble(50.0));  // released: follows nothing
    data.PriceTooltip().Dispose();
}

}  // namespace
}  // namespace UI::Screens::ProductionScreen
