/*
 * Drives the shop screen's model without its views. A test asks for an item, presses the buttons
 * of the dialog that was shown, and then answers the recorded purchase with success or failure.
 * Until that answer nothing is granted, so a test can look at the state in between. Dialogs,
 * purchases, reward screen calls, analytics events and bus messages are recorded, and most checks
 * compare them as ordered lists, where an extra or misplaced entry fails.
 */
#include "UI/Screens/Shop/ShopScreenModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "Analytics/Events/MarketingEvents/NoCurrencyEvent.h"
#include "GameLogic/Modules/Conditions/ConcreteConditions/GachaOpened.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "UI/Models/ChestInfo/ChestMissionInfoModel.h"
#include "UI/Screens/BattlePass/BattlePassOfferModel.h"
#include "UI/Screens/Shop/ShopTestSupport.h"
#include "UI/Screens/Shop/TimeWrapConfirmModel.h"
#include "Utils/MessageBus/IMessageBus.h"

namespace UI::Screens::Shop {
namespace {

using namespace ShopTests;
using GameLogic::Modules::Store::IStoreItem;
using TypedEntities::ItemId;
using TypedEntities::StoreItemId;
using Names = std::vector<std::string>;

class ShopScreenModelTest : public testing::Test {
protected:
    std::shared_ptr<IStoreItem> StoreItem(const char* id) {
        return shop.Resolve<GameLogic::Modules::Store::IStoreModule>()->GetStoreItem(StoreItemId(id));
    }
    BigDouble Held(const char* item) { return shop.world.Held(item); }
    Names Events() const { return shop.world.analytics->Names(); }
    // Gives null when no dialog was shown or when the latest one is of another type, so a wrong
    // dialog fails the caller's assertion.
    template <typename T>
    std::shared_ptr<T> LastDialog() {
        return shop.ui->ShownModels.empty() ? nullptr : std::dynamic_pointer_cast<T>(shop.ui->ShownModels.back());
    }
    // The content ids of the popup events, in order.
    std::vector<std::string> PopupContents() const {
        // Names and parameters run in parallel: params[i] belongs to names[i]. The prefix matches
        // both the show and the close event, so a dialog that was opened and closed gives two
        // entries.
        std::vector<std::string> contents;
        const auto& names = shop.world.analytics->Names();
        const auto& params = shop.world.analytics->Params();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i].starts_with("m_store_popup")) contents.push_back(std::get<std::string>(params[i].At("content_id")));
        return contents;
    }
    int Count(std::vector<std::string>& messages, const std::string& name) {
        return static_cast<int>(std::count(messages.begin(), messages.end(), name));
    }

    ShopWorld shop;
    // Made with the defaults, which include no battle pass. Tests that need a pass or their own
    // chest generator replace it.
    std::shared_ptr<ShopScreenModel> model = shop.MakeModel();
    // Filled by the two subscriptions below in order of arrival. It is declared before them
    // because members are destroyed in reverse order, so it outlives the handlers that write to
    // it.
    std::vector<std::string> messages;
    std::shared_ptr<::Utils::MessageBus::IMessageBus> bus = shop.Resolve<::Utils::MessageBus::IMessageBus>();
    Platform::Rx::Subscription gachaOpened =
        bus->Subscribe<NewLogic::GameLogic::Modules::Conditions::ConcreteConditions::GachaOpened>([this](const auto&) { messages.push_back("GachaOpened"); });
    Platform::Rx::Subscription freeGachaOpened = bus->Subscribe<NewLogic::GameLogic::Modules::Conditions::ConcreteConditions::FreeGachaOpened>(
        [this](const auto&) { messages.push_back("FreeGachaOpened"); });
};

TEST_F(ShopScreenModelTest, ThePurchaseTargetIsTheInternalIdElseTheFirstRewardAndItsAmount) {
    // The target is also the key a test must use to answer the purchase. A deal builds it from
    // reward and amount, and the amount is formatted as shown text: 1500 gives "R_x1,500", comma
    // included.
    EXPECT_EQ(ShopScreenModel::PurchaseTarget(*StoreItem("gems_pouch")), "gems_pouch");
    EXPECT_EQ(ShopScreenModel::PurchaseTarget(*Deal("R", 5)), "R_x5");
    EXPECT_EQ(ShopScreenModel::PurchaseTarget(*Deal("R", 1500)), "R_x1,500");
}

TEST_F(ShopScreenModelTest, ADirectPurchaseGrantsAndMarksOnlyOnSuccessAndReportsBothEnds) {
    struct Case {
        bool success;
        Names events;
        double cards;
        bool bought;
    };
    // The two rows differ in the answer alone; the start event is expected in both.
    const Case cases[] = {{true, {"m_purchase_ingame_start", "m_purchase_ingame_success"}, 5, true},
                          {false, {"m_purchase_ingame_start", "m_purchase_ingame_failed"}, 0, false}};
    for (const auto& c : cases) {
        // Both records are cleared for each row, so that the size check and the event list see
        // this purchase alone.
        shop.world.analytics->Clear();
        shop.world.scenarios->Purchases.clear();
        // Read again for each row, because the successful first row leaves 5 more cards behind.
        const BigDouble before = Held("rs0026");
        auto deal = Deal("rs0026", 5);
        // The second argument is run by the model once the purchase succeeds. It is what marks the
        // deal as bought, so the failed row must leave it unmarked.
        model->OnPurchase(deal, [deal] { deal->Buy(); });
        ASSERT_EQ(shop.world.scenarios->Purchases.size(), 1u);
        EXPECT_EQ(shop.world.scenarios->Purchases[0].Target, "rs0026_x5");
        shop.world.scenarios->Answer("rs0026_x5", c.success);
        EXPECT_EQ(Events(), c.events) << c.success;
        EXPECT_EQ(Held("rs0026"), before + BigDouble(c.cards)) << c.success;
        EXPECT_EQ(deal->IsBought().Value(), c.bought) << c.success;
    }
    EXPECT_TRUE(shop.world.rewardView->Calls.empty());  // no reward screen for direct purchases
}

TEST_F(ShopScreenModelTest, AChestIsBoughtThroughItsDialogAndTheShopRaisesNoBusMessageOfItsOwn) {
    auto chest = StoreItem("iron_chest_pack");
    // Opens the dialog and nothing more: the purchase list is still empty until the dialog's own
    // button is pressed.
    model->OnGacha(chest, {});
    auto dialog = LastDialog<Models::ChestInfo::ChestMissionInfoModel>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(PopupContents(), std::vector<std::string>{"iron_chest_pack"});
    EXPECT_TRUE(shop.world.scenarios->Purchases.empty());

    dialog->Data()->PurchaseBtnData()->Purchase();
    ASSERT_EQ(shop.world.scenarios->Purchases.size(), 1u);
    EXPECT_EQ(shop.world.scenarios->Purchases[0].Target, "iron_chest_pack");
    // The purchase is waiting for its answer here, so no chest has been opened yet.
    EXPECT_TRUE(messages.empty());
    shop.world.scenarios->Answer("iron_chest_pack", true);
    // Recording has to begin before the rewards are shown, and the list comparison checks that
    // order.
    EXPECT_EQ(shop.world.rewardView->Calls, (Names{"StartRecording", "Show"}));
    // The chest opened by the store's reward raises its own message once; the shop adds none.
    EXPECT_EQ(Count(messages, "GachaOpened"), 1);
    EXPECT_EQ(Count(messages, "FreeGachaOpened"), 0);
    EXPECT_EQ(Events(), (Names{"m_store_popup_show", "m_purchase_ingame_start", "m_purchase_ingame_success"}));
}

TEST_F(ShopScreenModelTest, TheFreeChestsDialogShownAndClosedReportsFreeChestAndBuysNothing) {
    auto generator = std::make_shared<FakeFreeGachaGenerator>();
    // The null leaves the battle pass out; the fake generator counts how often its chest is taken.
    model = shop.MakeModel(nullptr, generator);
    model->OnFreeGacha(TypedEntities::Price(), ItemId("oak_chest"));
    auto dialog = LastDialog<Models::ChestInfo::ChestMissionInfoModel>();
    ASSERT_TRUE(dialog);
    dialog->CloseButton();
    dialog->CloseButton();  // closes once per showing
    EXPECT_EQ(Events(), (Names{"m_store_popup_show", "m_store_popup_close"}));
    // Show and close both report "free_chest", not the id of the chest on display. The purchase
    // below is answered under the same name.
    EXPECT_EQ(PopupContents(), (std::vector<std::string>{"free_chest", "free_chest"}));
    EXPECT_TRUE(shop.world.scenarios->Purchases.empty());

    // Taken from a new showing: the generator gives the chest, the reward screen shows it.
    model->OnFreeGacha(TypedEntities::Price(), ItemId("oak_chest"));
    LastDialog<Models::ChestInfo::ChestMissionInfoModel>()->Data()->PurchaseBtnData()->Purchase();
    shop.world.scenarios->Answer("free_chest", true);
    EXPECT_EQ(generator->taken, 1);
    EXPECT_EQ(shop.world.rewardView->Calls, (Names{"StartRecording", "Show"}));
    // A chest that cost nothing: the shop's free-chest message (the fake generator opens nothing).
    EXPECT_EQ(messages, Names{"FreeGachaOpened"});
}

// Each chest counts once for the chest missions: the free-chest message only for a chest that
// cost neither game currency nor a store product, given before the chest opens; the opening
// message is the reward applier's.
TEST_F(ShopScreenModelTest, AShopChestGivesTheFreeChestMessageOnlyWithoutCurrencyOrProductAndOpensOnce) {
    using TypedEntities::Price;
    const auto soft = Balance::ItemQuantity(ItemId("softcurrency"), BigDouble(1.0));
    struct Case {
        const char* name;
        Price price;
        Names messages;
    };
    // The price takes a currency amount, a store product and an ad placement, in that order.
    // Watching an ad still counts as free, so "ad" expects both messages, while "soft" and
    // "product" expect the opening alone.
    const Case cases[] = {
        {"free", Price(), {"FreeGachaOpened", "GachaOpened"}},
        {"ad", Price(std::nullopt, std::nullopt, TypedEntities::AdPlacement("shop_chest")), {"FreeGachaOpened", "GachaOpened"}},
        {"soft", Price(soft), {"GachaOpened"}},
        {"product", Price(std::nullopt, TypedEntities::IapId("chest_product"), std::nullopt), {"GachaOpened"}},
    };
    const auto& store = *shop.world.core.balance->Store;
    // Starting from the shipped record keeps its real rewards, so a chest is opened and its
    // message is raised.
    const auto record = std::find_if(store.begin(), store.end(), [](const auto& item) { return item.InternalId == StoreItemId("iron_chest_pack"); });
    ASSERT_NE(record, store.end());
    for (const auto& c : cases) {
        messages.clear();
        // Works on a copy and changes the price alone. The internal id stays, which is why one
        // answer target fits all rows.
        auto data = *record;
        data.Price = c.price;
        auto chest = std::make_shared<GameLogic::Modules::Store::StaticStoreItem>(data);
        model->OnGacha(chest, {});
        LastDialog<Models::ChestInfo::ChestMissionInfoModel>()->Data()->PurchaseBtnData()->Purchase();
        shop.world.scenarios->Answer("iron_chest_pack", true);
        // Compares the whole list, so the free-chest message must come first and a second opening
        // message would fail.
        EXPECT_EQ(messages, c.messages) << c.name;
    }
}

TEST_F(ShopScreenModelTest, ABoughtTimeSkipIsAddedAndUsedAtOnceAndAFailedOneChangesNothing) {
    const auto& skips = model->StoreScreenData().TimeWrap().Items();
    // Stops here on an empty section, as the next line takes the first item.
    ASSERT_GT(skips.Count(), 0u);
    auto item = skips.At(0);
    std::vector<int> amounts;
    // The subscription reports the current amount at once, so the list starts with the held count
    // before anything is bought.
    auto watch = item->StoredAmount().Subscribe([&](int amount) { amounts.push_back(amount); });
    const int held = item->StoredAmount().Value();

    // The failure comes first and must add nothing to the list. With 2 held the list is 2 at the
    // start, then 3 when the bought skip is added and 2 again when it is used.
    for (const bool success : {false, true}) {
        model->OnTimeWrap(item, {});
        auto dialog = LastDialog<TimeWrapConfirmModel>();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->StoreItem(), item);
        dialog->PurchaseBtnData().Purchase();
        // The purchase is answered by the internal id, while the popup events below carry the
        // item's Id().
        shop.world.scenarios->Answer(item->InternalId().ToString(), success);
        dialog->CloseButton();
    }
    EXPECT_EQ(amounts, (std::vector<int>{held, held + 1, held}));
    // Two rounds with a show and a close each make four entries.
    EXPECT_EQ(PopupContents(), (std::vector<std::string>(4, item->Id().ToString())));
    EXPECT_EQ(Events(), (Names{"m_store_popup_show", "m_purchase_ingame_start", "m_purchase_ingame_failed", "m_store_popup_close",
                               "m_store_popup_show", "m_purchase_ingame_start", "m_purchase_ingame_success", "m_store_popup_close"}));
}

TEST_F(ShopScreenModelTest, TheBannerShowsOnlyWhileThePassIsEnabledAndNotPremium) {
    EXPECT_FALSE(model->IsBattlePassItemActive().Value());  // no battle pass
    auto pass = std::make_shared<Support::FakeBattlePassModule>();
    struct Case {
        bool enabled;
        bool premium;
        bool banner;
    };
    // The pass is set before its model is made, so the rows check the starting value. The last row
    // also leaves an enabled pass without premium and a visible banner, which the next step needs.
    for (const auto& c : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        pass->enabled.Set(c.enabled);
        pass->isPremium.Set(c.premium);
        model = shop.MakeModel(pass);
        EXPECT_EQ(model->IsBattlePassItemActive().Value(), c.banner) << c.enabled << c.premium;
    }
    // The same model must take the banner down when the pass turns premium while the shop is open.
    pass->ActivatePremium();
    EXPECT_FALSE(model->IsBattlePassItemActive().Value());

    // Leads to the offer dialog of the pass; the latest UI call shows which model was opened.
    model->PurchaseBattlePass();
    EXPECT_EQ(shop.ui->Calls.back(), (Support::FakeUIManager::Call{"Show", typeid(BattlePass::BattlePassOfferModel)}));
}

TEST_F(ShopScreenModelTest, LiveOffersFollowTheOfferModuleAndATakenOffersTapChargesNothing) {
    auto offers = shop.world.Offers();
    shop.world.TriggerOffers();
    // Without an offer from the start, the checks below would have nothing to take.
    ASSERT_GT(offers->Offer().Count(), 0u) << "the shipped world shows an offer at the start";
    // A reference to the live list, not a copy, so the counts after TakeOffer show its new state.
    const auto& active = model->Offers().ActiveOffers();
    ASSERT_EQ(active.Count(), offers->Offer().Count());
    auto first = active.At(0);
    EXPECT_EQ(first->Id(), offers->Offer().At(0)->Id());

    // Taken elsewhere: it leaves the list at once, and its panel's button charges nothing.
    const StoreItemId id = first->Id();
    // Called on the module and not on the shop's model, so the list can only learn of it by
    // following the module.
    offers->TakeOffer(id);
    EXPECT_EQ(active.Count(), offers->Offer().Count());
    for (std::size_t i = 0; i < active.Count(); ++i) EXPECT_NE(active.At(i), first);
    // Stands for a tap on a panel that still holds the old id. The offer is gone, so no purchase
    // may start, even with an empty price.
    model->OnOfferPurchase(TypedEntities::Price(), id);
    EXPECT_TRUE(shop.world.scenarios->Purchases.empty());
}

}  // namespace
}  // namespace UI::Screens::Shop
