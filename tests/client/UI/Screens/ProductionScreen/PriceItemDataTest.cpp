/*
 * Tests one cost row of a price tooltip, which compares a price with the amount held of that item.
 * PriceItemData takes a reactive cost and the resource module, and the test moves either side and
 * reads Amount and IsEnough at once. After Dispose the row must keep its last answer.
 */
#include "UI/Screens/ProductionScreen/PriceItemData.h"

#include <gtest/gtest.h>

#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "support/TestWorld.h"

namespace UI::Screens::ProductionScreen {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

// The fixture world starts with 10 gold.
TEST(PriceItemDataTest, IsEnoughFollowsBothThePriceAndTheHeldAmount) {
    CoreTests::TestWorld world;
    auto resources = world.Build().Resolve<GameLogic::Modules::Resource::IResourceModule>();
    Platform::Rx::ReactiveProperty<Balance::ItemQuantity> cost{Balance::ItemQuantity(ItemId("gold"), BigDouble(8.0))};
    PriceItemData row(cost, resources);
    EXPECT_EQ(row.Item(), ItemId("gold"));

    struct Step {
        const char* what;
        double price;
        double held;
        bool enough;
    };
    // The steps run in order, and from the second on each changes just one side of the one before,
    // so a row that followed only the price or only the held amount would fail. Holding exactly
    // the price counts as enough: 6 held against 6 is true.
    const Step steps[] = {
        {"held over the price", 8.0, 10.0, true},  {"held drops below", 8.0, 7.0, false},
        {"the price drops", 6.0, 7.0, true},       {"held equals the price", 6.0, 6.0, true},
        {"the price rises", 12.0, 6.0, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        cost.Set(Balance::ItemQuantity(ItemId("gold"), BigDouble(step.price)));
        resources->SetAmount(ItemId("gold"), BigDouble(step.held));
        EXPECT_EQ(row.Amount().Value(), BigDouble(step.price));
        EXPECT_EQ(row.IsEnough().Value(), step.enough);
    }

    row.Dispose();
    // The last step left 6 held against a price of 12. With 100 gold a row that still listened
    // would turn true.
    resources->SetAmount(ItemId("gold"), BigDouble(100.0));
    EXPECT_FALSE(row.IsEnough().Value());  // released: follows nothing any more
}

}  // namespace
}  // namespace UI::Screens::ProductionScreen
