/*
 * Checks the premium offer's model: buying the pass, closing without buying, and having nothing to
 * sell. Make wires the model to fakes in the shared world, which then record purchases, analytics
 * events and calls to the UI manager. A purchase stays open until the test answers it, unless a
 * result was set beforehand.
 */
#include "UI/Screens/BattlePass/BattlePassOfferModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UI/Models/BattlePass/BattlePassTestWorld.h"

namespace UI::Screens::BattlePass {
namespace {

using Call = Support::FakeUIManager::Call;
using Support::BattlePassTestWorld;
namespace Store = GameLogic::Modules::Store;
using Support::PassItem;
using Support::PassStore;

class BattlePassOfferModelTest : public testing::Test {
protected:
    // The optional around the pointer allows two kinds of missing pass: no value at all, and a
    // value holding a null pointer.
    std::shared_ptr<BattlePassOfferModel> Make(std::optional<std::shared_ptr<Store::IStoreItem>> pass = PassItem()) {
        auto model = std::make_shared<BattlePassOfferModel>();
        model->Inject(PassStore(std::move(pass)), world.scenarios, world.module, world.analytics);
        model->SetManager(world.ui.Self());
        return model;
    }

    BattlePassTestWorld world;
};

TEST_F(BattlePassOfferModelTest, ASuccessfulPurchaseFiresTapThenSuccessTurnsPremiumAndCloses) {
    auto model = Make();
    ASSERT_NE(model->PurchaseData(), nullptr);
    // Compares addresses: the model hands on the module's own time left, not a copy that could
    // fall behind.
    EXPECT_EQ(model->TimeLeft(), &world.module->TimeLeft());
    model->PurchaseData()->Purchase();
    model->PurchaseData()->Purchase();  // a second tap while the purchase runs
    // No result was set, so the first purchase is still open and the second tap must add nothing.
    ASSERT_EQ(world.scenarios->Purchases.size(), 1U);
    EXPECT_EQ(world.scenarios->Purchases[0].Target, "bp_premium");
    EXPECT_EQ(world.scenarios->Purchases[0].Price.PurchaseId(), TypedEntities::IapId("bp_premium_product"));
    // Premium must wait for the answer and not come with the tap.
    EXPECT_FALSE(world.module->isPremium.Value());

    world.scenarios->Answer("bp_premium", true);
    EXPECT_TRUE(world.module->isPremium.Value());
    EXPECT_EQ(world.EventNames(),
              (std::vector<std::string>{"m_battlepass_activate_purchase_tap", "m_battlepass_activate_purchase_success"}));
    EXPECT_EQ(world.ui.Calls, (std::vector<Call>{{"Hide", typeid(BattlePassOfferModel)}}));
}

TEST_F(BattlePassOfferModelTest, AFailedPurchaseOnlyClosesAndTheCloseButtonFiresOnlyItsTap) {
    auto model = Make();
    // With a result set in advance the purchase is answered at once, so no call to Answer follows.
    world.scenarios->Results["bp_premium"] = false;
    model->PurchaseData()->Purchase();
    EXPECT_FALSE(world.module->isPremium.Value());
    EXPECT_EQ(world.EventNames(), (std::vector<std::string>{"m_battlepass_activate_purchase_tap"}));
    EXPECT_EQ(world.ui.Calls, (std::vector<Call>{{"Hide", typeid(BattlePassOfferModel)}}));

    auto closing = Make();
    // Both models report into the same world, so the events of the failed purchase are still
    // listed; the ones after this count belong to the close button.
    const auto before = world.EventNames().size();
    closing->CloseButton();
    const auto names = world.EventNames();
    EXPECT_EQ(std::vector<std::string>(names.begin() + static_cast<std::ptrdiff_t>(before), names.end()),
              (std::vector<std::string>{"m_battlepass_activate_close_tap"}));
    // The one purchase is the failed one from above; closing starts none.
    EXPECT_TRUE(world.scenarios->Purchases.size() == 1U);
}

TEST_F(BattlePassOfferModelTest, WithoutAStoreEntryThereIsNoPurchaseButton) {
    EXPECT_EQ(Make(std::nullopt)->PurchaseData(), nullptr);
    EXPECT_EQ(Make(std::shared_ptr<Store::IStoreItem>())->PurchaseData(), nullptr);
}

}  // namespace
}  // namespace UI::Screens::BattlePass
