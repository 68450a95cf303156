#include "UI/Screens/BattlePass/BattlePassOfferModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Modules/Store/IStoreModule.h"
#include "GameLogic/Modules/Store/StaticStoreItem.h"
#include "UI/Models/BattlePass/BattlePassTestWorld.h"

namespace UI::Screens::BattlePass {
namespace {

using Call = Support::FakeUIManager::Call;
using Support::BattlePassTestWorld;
namespace Store = GameLogic::Modules::Store;

// A store whose only entry is the battle pass (or none).
class PassStore final : public Store::IStoreModule {
public:
    explicit PassStore(std::optional<std::shared_ptr<Store::IStoreItem>> pass) : _pass(std::move(pass)) {}
    const std::shared_ptr<Store::ShopStaticCategory>& StaticCrystalCategory() const override { return _none; }
    const std::shared_ptr<Store::ShopStaticCategory>& StaticManaCategory() const override { return _none; }
    const std::shared_ptr<Store::ShopTimeWrapCategory>& ShopTimeWrapCategory() const override { return _timeWrap; }
    const std::shared_ptr<Store::ShopStaticCategory>& StaticGachaCategory() const override { return _none; }
    const std::shared_ptr<Store::ShopResearcherCategory>& ShopResearcherCategory() const override { return _researchers; }
    std::shared_ptr<Store::IShopOfferCategory> ShopOfferCategory() const override { return nullptr; }
    const std::optional<std::shared_ptr<Store::IStoreItem>>& BattlePassItem() const override { return _pass; }
    std::shared_ptr<Store::IStoreItem> GetStoreItem(const TypedEntities::StoreItemId&) const override { return nullptr; }
    std::vector<std::shared_ptr<Store::IStoreItem>> GetStoresItem(Balance::Store::StoreItemType) const override { return {}; }
    void ApplyReward(const Store::IStoreItem&) override {}
    void ApplyReward(const TypedEntities::StoreItemId&) override {}

private:
    std::optional<std::shared_ptr<Store::IStoreItem>> _pass;
    std::shared_ptr<Store::ShopStaticCategory> _none;
    std::shared_ptr<Store::ShopTimeWrapCategory> _timeWrap;
    std::shared_ptr<Store::ShopResearcherCategory> _researchers;
};

std::shared_ptr<Store::IStoreItem> PassItem() {
    Balance::Store::StoreData record;
    record.InternalId = TypedEntities::StoreItemId("battle_pass");
    record.Price = TypedEntities::Price(std::nullopt, TypedEntities::IapId("bp_premium_product"), std::nullopt);
    return std::make_shared<Store::StaticStoreItem>(record);
}

class BattlePassOfferModelTest : public testing::Test {
protected:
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
    EXPECT_EQ(model->TimeLeft(), &world.module->TimeLeft());
    model->PurchaseData()->Purchase();
    model->PurchaseData()->Purchase();  // a second tap while the purchase runs
    ASSERT_EQ(world.scenarios->Purchases.size(), 1U);
    EXPECT_EQ(world.scenarios->Purchases[0].Target, "bp_premium");
    EXPECT_EQ(world.scenarios->Purchases[0].Price.PurchaseId(), TypedEntities::IapId("bp_premium_product"));
    EXPECT_FALSE(world.module->isPremium.Value());

    world.scenarios->Answer("bp_premium", true);
    EXPECT_TRUE(world.module->isPremium.Value());
    EXPECT_EQ(world.EventNames(),
              (std::vector<std::string>{"m_battlepass_activate_purchase_tap", "m_battlepass_activate_purchase_success"}));
    EXPECT_EQ(world.ui.Calls, (std::vector<Call>{{"Hide", typeid(BattlePassOfferModel)}}));
}

TEST_F(BattlePassOfferModelTest, AFailedPurchaseOnlyClosesAndTheCloseButtonFiresOnlyItsTap) {
    auto model = Make();
    world.scenarios->Results["bp_premium"] = false;
    model->PurchaseData()->Purchase();
    EXPECT_FALSE(world.module->isPremium.Value());
    EXPECT_EQ(world.EventNames(), (std::vector<std::string>{"m_battlepass_activate_purchase_tap"}));
    EXPECT_EQ(world.ui.Calls, (std::vector<Call>{{"Hide", typeid(BattlePassOfferModel)}}));

    auto closing = Make();
    const auto before = world.EventNames().size();
    closing->CloseButton();
    const auto names = world.EventNames();
    EXPECT_EQ(std::vector<std::string>(names.begin() + static_cast<std::ptrdiff_t>(before), names.end()),
              (std::vector<std::string>{"m_battlepass_activate_close_tap"}));
    EXPECT_TRUE(world.scenarios->Purchases.size() == 1U);
}

TEST_F(BattlePassOfferModelTest, WithoutAStoreEntryThereIsNoPurchaseButton) {
    EXPECT_EQ(Make(std::nullopt)->PurchaseData(), nullptr);
    EXPECT_EQ(Make(std::shared_ptr<Store::IStoreItem>())->PurchaseData(), nullptr);
}

}  // namespace
}  // namespace UI::Screens::BattlePass
