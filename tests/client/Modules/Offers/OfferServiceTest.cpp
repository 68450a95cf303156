#include "Modules/Offers/OfferService.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/OfferScenarioWorld.h"

namespace Modules::Offers {
namespace {

class OfferServiceTest : public testing::Test {
protected:
    Support::OfferScenarioWorld w;
};

// Only offers added after it was made; shown once only the main screens are up; none after Dispose.
TEST_F(OfferServiceTest, AnOfferAddedWhileADialogIsOpenShowsOnceOnlyTheMainScreensAreUp) {
    w.offers->Add("restored", true);
    auto service = std::make_shared<OfferService>(w.offers, w.presenter);
    w.Frames(2);
    EXPECT_EQ(w.OfferDialogsShown(), 0);  // the game start presents restored offers

    w.ui.Shown.insert("ProductionInfoScreen");
    w.offers->Add("rank_up_deal", true);
    w.Frames(3);
    EXPECT_EQ(w.OfferDialogsShown(), 0);
    w.ui.Shown.erase("ProductionInfoScreen");
    w.Frames(1);
    EXPECT_EQ(w.OfferDialogId(), "rank_up_deal");
    w.OfferDialog()->CloseButton();

    service->Dispose();
    w.offers->Add("later", true);
    w.Frames(3);
    EXPECT_EQ(w.OfferDialogsShown(), 1);
}

}  // namespace
}  // namespace Modules::Offers
