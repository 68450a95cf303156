/*
 * Opens the time-skip confirmation in the real UI tree and follows one purchase from the shop
 * model to the scenario and analytics records. Order matters: the model must get the world's
 * manager before OnTimeWrap, and frames must pass after opening and after buying, since showing
 * and hiding take time.
 */
#include "UI/Screens/Shop/TimeWrapConfirmScreen.h"

#include <gtest/gtest.h>

#include "UI/Screens/Shop/ShopTemplates.h"
#include "UI/Screens/Shop/ShopTestSupport.h"

namespace UI::Screens::Shop {
namespace {

using namespace ShopTests;

TEST(TimeWrapConfirmScreenTest, ShowsThePackAndItsPriceAndBuysOnceThenCloses) {
    ShopWorld shop{{{"store.hourglass_1h_pack.name", "Hourglass of an hour"}, {"timewrap.use", "Use ({0})"}},
                   [](Platform::Ui::TemplateRegistry& registry) { ShopTemplates::Register(registry); }};
    auto model = shop.MakeModel();
    // Replaces the recording manager set by MakeModel; with that one the dialog's nodes would
    // never appear.
    model->SetManager({shop.world.manager, *shop.world.manager});
    const auto& skips = model->StoreScreenData().TimeWrap().Items();
    ASSERT_GT(skips.Count(), 0u);
    auto item = skips.At(0);
    model->OnTimeWrap(item, {});
    shop.world.ui.Frames(5);
    const std::string dialog = "UIRoot/Screens/TimeWrapConfirmScreen/Panel/";
    EXPECT_TRUE(shop.world.manager->IsShown<TimeWrapConfirmModel>());
    EXPECT_EQ(shop.world.ui.TextOf(dialog + "Item/Card/Name"), "Hourglass of an hour");
    EXPECT_EQ(shop.world.ui.TextOf(dialog + "Purchase/Row/Label"), "15");
    // The embedded card's own purchase button must be off, leaving the panel's button as the one
    // way to buy.
    EXPECT_FALSE(shop.world.ui.Get(dialog + "Item/Card/Purchase").Owner().ActiveSelf());

    shop.world.ui.Tap(dialog + "Purchase");
    shop.world.ui.Tap(dialog + "Purchase");  // during the hide: nothing more
    ASSERT_EQ(shop.world.scenarios->Purchases.size(), 1u);
    EXPECT_EQ(shop.world.scenarios->Purchases[0].Target, "hourglass_1h_pack");
    shop.world.ui.Frames(5);
    EXPECT_FALSE(shop.world.manager->IsShown<TimeWrapConfirmModel>());
    const auto names = shop.world.analytics->Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "m_store_popup_close"), 1);
}

}  // namespace
}  // namespace UI::Screens::Shop
