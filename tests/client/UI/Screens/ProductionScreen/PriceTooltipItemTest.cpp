/*
 * Tests the content of the price tooltip from the cost data down to the colour of each amount.
 * PriceTooltipContent has a fixed set of rows, and Init takes its data as a std::any and fills as
 * many rows as the generator has cost items. The test then changes the held amounts in the
 * resource module and expects the text colours to follow without another Init. A wrong data type
 * and a disabled row are tried at the end.
 */
#include "UI/Screens/ProductionScreen/PriceTooltipItem.h"

#include <gtest/gtest.h>

#include "UI/Screens/ProductionScreen/PriceTooltipContent.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::ProductionScreen {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

// The price tooltip's content over farm3's two cost items (12 gold, 2 farm2; 10 gold and no farm2 held).
TEST(PriceTooltipItemTest, TheTooltipShowsOneRowPerCostItemAndTheColoursFollowWhatIsHeld) {
    // The content's own Register function is passed as the template setup, so its template can be
    // instantiated below without the rest of the screen.
    Support::ScreenTestWorld world(Support::ScreenTestWorld::Kind::Production, {}, PriceTooltipContent::Register);
    auto& canvas = world.ui.CreateCanvas();
    auto& root = world.registry.Instantiate(PriceTooltipContent::TemplateName, &canvas);
    auto& content = *root.Owner().GetComponent<PriceTooltipContent>();
    const GeneratorPriceTooltipData data(world.Generator("farm3"), world.Resources());
    // The receiver has to unpack the std::any as the exact type stored in it, here
    // GeneratorPriceTooltipData.
    content.Init(std::any(data));
    world.ui.Frame();

    const auto row = [&](int i) -> Platform::Ui::RectTransform& { return world.ui.Get(root, "Price" + std::to_string(i)); };
    // The rows exist in the template from the start. farm3 has two cost items, so rows 0 and 1 are
    // active and the others stay hidden.
    for (int i = 0; i < PriceTooltipContent::RowCount; ++i) EXPECT_EQ(row(i).Owner().ActiveSelf(), i < 2) << i;
    const auto amount = [&](int i) { return world.ui.Get(row(i), "Amount").Owner().GetComponent<Platform::Ui::Text>(); };
    EXPECT_EQ(world.ui.TextOf(world.ui.Get(row(0), "Amount")), "12");
    EXPECT_EQ(world.ui.Get(row(1), "Icon").Owner().GetComponent<Platform::Ui::Image>()->Sprite(), "item:farm2");

    struct Step {
        const char* what;
        double gold;
        double farm2;
        bool goldEnough;
        bool farm2Enough;
    };
    // A unit costs 12 gold and 2 farm2, so 10 gold is too little and exactly 12 is enough. The
    // steps change one item at a time to show that each row follows its own: in the last one gold
    // falls to 3 and its row turns back while farm2's keeps its colour.
    const Step steps[] = {{"at the start", 10.0, 0.0, false, false},
                          {"gold enough", 12.0, 0.0, true, false},
                          {"both enough", 12.0, 5.0, true, true},
                          {"gold spent", 3.0, 5.0, false, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        world.Resources()->SetAmount(ItemId("gold"), BigDouble(step.gold));
        world.Resources()->SetAmount(ItemId("farm2"), BigDouble(step.farm2));
        EXPECT_EQ(amount(0)->Color(), step.goldEnough ? PriceRowStyle::Enabled : PriceRowStyle::Disabled);
        EXPECT_EQ(amount(1)->Color(), step.farm2Enough ? PriceRowStyle::Enabled : PriceRowStyle::Disabled);
    }

    // Data of another type is a cast error, not a row bound to nothing.
    EXPECT_THROW(content.Init(std::any(5)), Platform::InvalidCastError);
    // A disabled row follows nothing any more.
    row(0).Owner().SetActive(false);
    // The last step left 3 gold, so the row was showing the Disabled colour. 100 gold covers the
    // price of 12 and would recolour a row that still listened.
    world.Resources()->SetAmount(ItemId("gold"), BigDouble(100.0));
    EXPECT_EQ(amount(0)->Color(), PriceRowStyle::Disabled);
    data.Dispose();
}

}  // namespace
}  // namespace UI::Screens::ProductionScreen
