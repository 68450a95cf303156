// The store items and categories that the shop screen is to show: offer items, free chests and the
// offer category.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "GameLogic/Modules/Offers/IOfferModule.h"
#include "GameLogic/Modules/Store/FreeGachaStoreItem.h"
#include "GameLogic/Modules/Store/OfferStoreItem.h"
#include "GameLogic/Modules/Store/ShopOfferCategory.h"
#include "errors/Error.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "support/RewardDataBuilder.h"

namespace {

using Balance::Rewards::RewardType;
using Balance::Store::StoreData;
using Balance::Store::StoreItemType;
using TypedEntities::StoreItemId;
using TypedEntities::TimeStamp;
using namespace GameLogic::Modules::Store;

// ItemClass is FreeGacha even where the record stands in for an offer; these tests look at its id,
// its mark and its number of rewards.
StoreData Record(const char* id, int rewards, bool bought = false) {
    StoreData record;
    record.InternalId = StoreItemId(id);
    record.ItemClass = StoreItemType::FreeGacha;
    record.IsBought = bought;
    for (int i = 0; i < rewards; ++i) record.Rewards.push_back(CoreTests::Reward(RewardType::Gacha, "box", 1));
    return record;
}

TEST(OfferStoreItemTest, ShowsTheGivenTimeLeftAndIsBoughtOnlyAsAnObject) {
    // The item follows this very property rather than a copy of its value, so a later Set is seen
    // through TimeToNext.
    auto timeLeft = std::make_shared<Platform::Rx::ReactiveProperty<std::optional<TimeStamp>>>(TimeStamp(30));
    StoreData record = Record("offer_1", 1, true);
    OfferStoreItem item(record, timeLeft);
    EXPECT_EQ(item.InternalId(), StoreItemId("offer_1"));
    EXPECT_FALSE(item.IsBought().Value());  // not the record's mark
    EXPECT_FALSE(item.Discount());
    timeLeft->Set(TimeStamp(29));
    EXPECT_EQ(item.TimeToNext().Value(), TimeStamp(29));
    item.Buy();
    EXPECT_TRUE(item.IsBought().Value());
    // The timer is required, and a null one is refused in the constructor.
    EXPECT_THROW(OfferStoreItem(record, nullptr), Platform::ArgumentNullError);
}

TEST(FreeGachaStoreItemTest, TakesItsBoughtMarkFromTheRecordAndRefreshSwapsTheRecord) {
    FreeGachaStoreItem item(Record("free_1", 2, true));
    EXPECT_TRUE(item.IsBought().Value());
    // One take per reward in the record: 2 here, 3 after the refresh below.
    EXPECT_EQ(item.CanTakeCount(), 2);

    FreeGachaStoreItem fresh(Record("free_1", 2));
    EXPECT_FALSE(fresh.IsBought().Value());
    // Bought before a refresh whose record says not bought, so the mark at the end shows which of
    // the two wins.
    fresh.Buy();
    fresh.Refresh(Record("free_2", 3));
    EXPECT_EQ(fresh.InternalId(), StoreItemId("free_2"));
    EXPECT_EQ(fresh.CanTakeCount(), 3);
    EXPECT_TRUE(fresh.IsBought().Value());  // a refresh leaves the mark as it is
}

// An offer module with nothing on offer, for the constructor of ShopOfferCategory, which refuses
// null. Its methods do nothing, so whatever the category shows comes from its own calls.
class NoOffers final : public GameLogic::Modules::Offers::IOfferModule {
public:
    const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<const GameLogic::Modules::Offers::OfferModel>>& Offer()
        const override {
        return _offers;
    }
    void TriggerNewOffers() override {}
    void TakeOffer(const StoreItemId&) override {}
    void PurchaseOffer(const StoreItemId&, GameLogic::Modules::Purchase::IPurchaseModule&,
                       GameLogic::Modules::Purchase::IPurchaseModule::Callback) override {}

private:
    // Offer() returns a reference, so the collection has to live as long as the module.
    Platform::Rx::ReactiveCollection<std::shared_ptr<const GameLogic::Modules::Offers::OfferModel>> _offers;
};

TEST(ShopOfferCategoryTest, StaysEmptyAndWithoutATimer) {
    ShopOfferCategory category({Record("offer_1", 1)}, std::make_shared<NoOffers>());
    Balance::Offer::Offer offer;
    // The id matches a record the category was given, so the empty content is not due to an
    // unknown offer.
    offer.ItemId = StoreItemId("offer_1");
    category.AddOffer(offer);
    EXPECT_EQ(category.Content().Count(), 0u);
    category.RemoveOffer(offer);  // nothing to remove
    EXPECT_EQ(category.Content().Count(), 0u);
    EXPECT_FALSE(category.Timer().Value());
    EXPECT_THROW(ShopOfferCategory({}, nullptr), Platform::ArgumentNullError);
}

}  // namespace
