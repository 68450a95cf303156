/*
 * Checks when special offers appear, how long they stay, and how they are granted or paid for. The
 * module picks an offer from the pools for the player's segment, using a saved rotation index per
 * offer type, then keeps it both in a live list and in the save. Offers start through
 * TriggerNewOffers, through Update on each frame, or through a rank change, and Update later
 * removes them in two steps. The tests move a manual clock, the rank and the spending, then
 * compare the live list with the saved one.
 */
#include "GameLogic/Modules/Offers/OfferModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Common/TimeProvider.h"
#include "GameLogic/Modules/Offers/SegmentsCalculator.h"
#include "support/FakeRankModule.h"
#include "support/TestWorld.h"
#include "time/ManualClock.h"

namespace {

using Balance::Offer::OfferData;
using Balance::Offer::OfferType;
using Balance::Store::StoreData;
using GameLogic::Modules::Offers::OfferModule;
using Platform::DateTime;
using Platform::DateTimeKind;
using PlayerState::Offer::OfferSaveData;
using TypedEntities::StoreItemId;
using TypedEntities::TimeStamp;

// Records what is granted; the catalogue's other operations are not used by the offers.
class RecordingStore final : public GameLogic::Modules::Store::IStoreModule {
public:
    using Static = std::shared_ptr<GameLogic::Modules::Store::ShopStaticCategory>;
    // The interface returns references, so these empty values are members and not temporaries,
    // which would be gone when the caller reads them.
    const Static& StaticCrystalCategory() const override { return none; }
    const Static& StaticManaCategory() const override { return none; }
    const std::shared_ptr<GameLogic::Modules::Store::ShopTimeWrapCategory>& ShopTimeWrapCategory() const override {
        return noSkips;
    }
    const Static& StaticGachaCategory() const override { return none; }
    const std::shared_ptr<GameLogic::Modules::Store::ShopResearcherCategory>& ShopResearcherCategory() const override {
        return noDeals;
    }
    std::shared_ptr<GameLogic::Modules::Store::IShopOfferCategory> ShopOfferCategory() const override { return nullptr; }
    const std::optional<std::shared_ptr<GameLogic::Modules::Store::IStoreItem>>& BattlePassItem() const override {
        return noPass;
    }
    std::shared_ptr<GameLogic::Modules::Store::IStoreItem> GetStoreItem(const StoreItemId&) const override { return nullptr; }
    std::vector<std::shared_ptr<GameLogic::Modules::Store::IStoreItem>> GetStoresItem(
        Balance::Store::StoreItemType) const override {
        return {};
    }
    // Both overloads note the id in the same list, so a test does not depend on which of them the
    // module calls.
    void ApplyReward(const GameLogic::Modules::Store::IStoreItem& item) override { granted.push_back(item.InternalId().ToString()); }
    void ApplyReward(const StoreItemId& id) override { granted.push_back(id.ToString()); }

    std::vector<std::string> granted;
    Static none;
    std::shared_ptr<GameLogic::Modules::Store::ShopTimeWrapCategory> noSkips;
    std::shared_ptr<GameLogic::Modules::Store::ShopResearcherCategory> noDeals;
    std::optional<std::shared_ptr<GameLogic::Modules::Store::IStoreItem>> noPass;
};

// Keeps the payment pending until the test answers it.
class PendingPurchases final : public GameLogic::Modules::Purchase::IPurchaseModule {
public:
    // Holds one payment at a time: a second call replaces the callback of the first, while prices
    // keeps both.
    void Purchase(const TypedEntities::Price& price, Callback callback) override {
        prices.push_back(price);
        pending = std::move(callback);
    }
    // Call it only after a Purchase, as there is no callback to run otherwise. The callback is
    // moved out first, so one that starts another purchase can store its own without disturbing
    // the one being run.
    void Answer(bool success) {
        auto callback = std::move(pending);
        callback(success, std::nullopt);
    }
    std::vector<TypedEntities::Price> prices;
    Callback pending;
};

// The duration runs from the start of the offer. Zero goes with the permanent offers, which have
// no end time.
Balance::Offer::Offer Candidate(const char* item, TimeStamp duration, std::optional<int> profit = std::nullopt) {
    return Balance::Offer::Offer{duration, StoreItemId(item), profit};
}

// The takeover flag belongs to the pool and passes to the offers shown from it.
OfferData Pool(OfferType type, const char* segment, std::vector<Balance::Offer::Offer> offers, bool takeover = false) {
    return OfferData{type, TypedEntities::SegmentId(segment), std::nullopt, takeover, std::move(offers)};
}

// Local time is two hours ahead of universal time.
DateTime Local(int day, int hour, int minute = 0) { return DateTime(2026, 6, day, hour, minute, 0, DateTimeKind::Local); }
// Takes the time as read on the local clock and returns the same moment in universal time: Utc(2,
// 0) is June 1, 22:00.
DateTime Utc(int day, int hour, int minute = 0) {
    return DateTime(2026, 6, day, hour, minute, 0, DateTimeKind::Utc) + Platform::TimeSpan(-2, 0, 0);
}

struct OfferModuleTest : ::testing::Test {
    // 2026-06-01 is a Monday.
    std::shared_ptr<Platform::ManualClock> clock = std::make_shared<Platform::ManualClock>(Utc(1, 12), Platform::TimeSpan(2, 0, 0));
    std::shared_ptr<GameLogic::Common::TimeProvider> time =
        std::make_shared<GameLogic::Common::TimeProvider>(std::make_shared<PlayerState::WorldTimeState>(), clock);
    std::shared_ptr<CoreTests::FakeRankModule> rank = std::make_shared<CoreTests::FakeRankModule>(1);
    // Spending is what moves the player from one segment to another in these tests.
    std::shared_ptr<PlayerState::Statistic::StatState> stats = std::make_shared<PlayerState::Statistic::StatState>();
    // Stands for the save. A test that wants a fresh one replaces this pointer and calls Make
    // again, since a module keeps the state it was built with.
    std::shared_ptr<PlayerState::Offer::OfferState> state = std::make_shared<PlayerState::Offer::OfferState>();
    std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
    // Pools with equal type and segment join into one rotation in this order, so rank_a comes
    // before rank_b. The last pool has no segment, and its offer is not shown to anyone in these
    // tests.
    std::vector<OfferData> pools = {
        Pool(OfferType::Weekend, "all", {Candidate("weekend_short", TimeStamp::Hour()), Candidate("weekend", TimeStamp::Day() * 3.0, 200)}),
        Pool(OfferType::Weekday, "all", {Candidate("weekday_a", TimeStamp::Day() * 2.0), Candidate("weekday_b", TimeStamp::Day() * 2.0),
                                         Candidate("weekday_c", TimeStamp::Day() * 2.0)}),
        Pool(OfferType::RankUp, "all", {Candidate("rank_a", TimeStamp::Day())}, true),
        Pool(OfferType::RankUp, "all", {Candidate("rank_b", TimeStamp::Day())}, true),  // the same list, in order
        Pool(OfferType::Permanent, "all", {Candidate("forever", TimeStamp::Zero())}),
        Pool(OfferType::Weekend, "rich", {Candidate("weekend_rich", TimeStamp::Day() * 3.0)}),
        Pool(OfferType::RankFixed, "all", {Candidate("fixed", TimeStamp::Day())}),
        OfferData{OfferType::Permanent, std::nullopt, std::nullopt, false, {Candidate("nobodys", TimeStamp::Zero())}},
    };
    // Catalogue entries for the offers. An offer whose id is missing here cannot be shown.
    std::vector<std::string> storeItems = {"weekend_short", "weekend", "weekday_a", "weekday_b", "weekday_c", "rank_a",
                                           "rank_b", "forever", "weekend_rich", "fixed", "nobodys"};
    std::shared_ptr<OfferModule> module;

    // The rank list is split at the dot, so the default means ranks 3 and 5. The pools and store
    // records are copied on each call, so later changes to them need a new module.
    std::shared_ptr<OfferModule> Make(const char* ranks = "3.5") {
        std::vector<StoreData> records;
        for (const auto& id : storeItems) {
            StoreData record;
            record.InternalId = StoreItemId(id);
            record.Price = TypedEntities::Price(std::nullopt, TypedEntities::IapId(id + ".iap"), std::nullopt);
            records.push_back(record);
        }
        auto misc = std::make_shared<Balance::MiscData>();
        misc->RanksToTriggerOffers = ranks;
        // The player is in rich once 0 is less than the total spent, so spending 1 is enough.
        // Everyone fits all, which has no triggers; when both fit, rich with its higher number
        // wins.
        const std::vector<Balance::Segmentation::SegmentData> segments = {
            {TypedEntities::SegmentId("rich"), 1, {{TypedEntities::SegmentTrigger::TotalSpent, TypedEntities::CompareFunction::Less, 0}}},
            {TypedEntities::SegmentId("all"), 0, {}}};
        auto segmentsCalculator = std::make_shared<GameLogic::Modules::Offers::SegmentsCalculator>(
            std::make_shared<const std::vector<Balance::Segmentation::SegmentData>>(segments), stats, rank);
        // The store is looked up through the fixture when the module asks for it, so the fixture
        // must outlive the module. It does, as it is the owner.
        auto made = std::make_shared<OfferModule>(
            std::make_shared<const std::vector<OfferData>>(pools), std::make_shared<const std::vector<StoreData>>(records),
            misc, state, segmentsCalculator, rank, time, [this] { return store; });
        module = made;
        return made;
    }

    // Keeps the order of the live list, in which a newly shown offer comes last.
    std::vector<std::string> Live() const {
        std::vector<std::string> ids;
        for (const auto& offer : module->Offer()) ids.push_back(offer->Id().ToString());
        return ids;
    }
    std::vector<std::string> Saved() const {
        std::vector<std::string> ids;
        // A star marks an offer that was taken but is still saved.
        for (const auto& offer : state->Offers) ids.push_back(offer->StoreItemId.ToString() + (offer->Taken ? "*" : ""));
        return ids;
    }
    // Moves the clock to a local time and nothing more; offers react at the next Update or
    // trigger.
    void At(int day, int hour, int minute = 0) { clock->SetUtcNow(Utc(day, hour, minute)); }
};

TEST_F(OfferModuleTest, StartOffersFollowTheWeekdayOnTheLocalClock) {
    // Each row gives a June day and local hour with the offers expected then.
    struct Case {
        int day, hour;
        std::vector<std::string> live;
    } const cases[] = {
        {1, 12, {"forever"}},                       // Monday
        {2, 0, {"forever", "weekday_a"}},           // Tuesday, local midnight (22:00 UTC the day before)
        {3, 23, {"forever", "weekday_a"}},          // Wednesday
        {4, 12, {"forever"}},                       // Thursday
        {5, 0, {"forever", "weekend_short"}},       // Friday
        {7, 23, {"forever", "weekend"}},            // Sunday: the short one has ended, its turn used up
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.day);
        // A fresh save resets the rotation, so each row begins with the first candidate. It must
        // be in place before Make hands it to the module.
        state = std::make_shared<PlayerState::Offer::OfferState>();
        At(row.day, row.hour);
        Make()->TriggerNewOffers();
        // weekend_short runs one hour from Friday midnight, so by Sunday it is long over. The
        // first attempt picks it, shows nothing and still moves the index on.
        if (row.day == 7) {
            EXPECT_EQ(Live(), std::vector<std::string>{"forever"});
            module->Update();  // the next frame tries the next candidate
        }
        EXPECT_EQ(Live(), row.live);
        EXPECT_EQ(Saved(), row.live);
    }
    // The weekend offer ends at Friday's local midnight plus its duration; the permanent one never.
    const auto& weekend = *module->Offer()[1];
    // June 5, 00:00 plus three days is June 8, 00:00. The end is counted from Friday, not from the
    // Sunday on which the offer was first shown.
    EXPECT_EQ(weekend.EndTime(), Local(5, 0).AddSeconds(3 * 86400.0));
    EXPECT_EQ(weekend.ProfitValue(), std::optional<int>(200));
    EXPECT_FALSE(weekend.ShowTakeover());
    EXPECT_EQ(weekend.Price().PurchaseId(), TypedEntities::IapId("weekend.iap"));
    EXPECT_FALSE(module->Offer()[0]->EndTime());
    // Two turns were used, one by the short offer that had already ended and one by the offer on
    // show.
    EXPECT_EQ(state->OfferIndices.at(OfferType::Weekend), 2);
    EXPECT_EQ(state->OfferIndices.at(OfferType::Permanent), 1);
}

TEST_F(OfferModuleTest, FramesShowDueOffersOnceAndDropEndedOnesAFrameAfterTheyLeave) {
    At(2, 10);  // Tuesday
    Make();
    // Update starts due weekday and weekend offers but not the permanent one, which is why forever
    // is missing here and appears after TriggerNewOffers in other tests.
    module->Update();
    EXPECT_EQ(Live(), std::vector<std::string>{"weekday_a"});
    module->Update();  // one of a type at a time
    EXPECT_EQ(Saved(), std::vector<std::string>{"weekday_a"});

    // Thursday midnight (local) is exactly its end: it leaves the live list, and stays saved until a
    // later frame.
    At(4, 0);
    module->Update();
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(Saved(), std::vector<std::string>{"weekday_a"});
    module->Update();
    EXPECT_EQ(Saved(), std::vector<std::string>{"weekday_a"});  // not yet past it
    At(4, 0, 1);
    module->Update();
    EXPECT_TRUE(Saved().empty());

    // A jump past the end of a live offer: gone from the list in that frame, from the save in the next.
    At(9, 10);  // the next Tuesday
    // The index moved to 1 when weekday_a was shown, so weekday_b is next. It ends on June 11 at
    // 00:00, well before the jump to June 16.
    module->Update();
    EXPECT_EQ(Live(), std::vector<std::string>{"weekday_b"});
    At(16, 10);
    module->Update();
    // weekday_b is still in the save during this frame and blocks its type, so weekday_c has to
    // wait although it is a Tuesday.
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(Saved(), std::vector<std::string>{"weekday_b"});
    module->Update();
    EXPECT_EQ(Live(), std::vector<std::string>{"weekday_c"});  // dropped, so the next one shows
}

TEST_F(OfferModuleTest, RankUpsToListedRanksShowRankUpOffersWithTheirTakeover) {
    Make();
    // Rank 2 is not in the list, so nothing starts. Ranks 3 and 5 each start one offer, and
    // rank-up offers can run side by side, unlike weekday ones.
    rank->SetRank(2);
    EXPECT_TRUE(Live().empty());
    rank->SetRank(3);
    rank->SetRank(5);
    EXPECT_EQ(Live(), (std::vector<std::string>{"rank_a", "rank_b"}));
    EXPECT_TRUE(module->Offer()[1]->ShowTakeover());
    // A rank-up offer runs from the moment it is triggered: Monday 12:00 plus one day, with no
    // rounding to midnight.
    EXPECT_EQ(module->Offer()[1]->EndTime(), Local(1, 12).AddSeconds(86400.0));
    // Two offers were shown before, and position 2 in a list of two wraps to 0, so rank_a comes up
    // a second time while the first is still live.
    rank->SetRank(3);  // listed again: the rotation goes round
    EXPECT_EQ(Live(), (std::vector<std::string>{"rank_a", "rank_b", "rank_a"}));
    EXPECT_EQ(state->OfferIndices.at(OfferType::RankUp), 3);

    // A rank list that loading would refuse (only a balance made in code has one) shows none.
    state = std::make_shared<PlayerState::Offer::OfferState>();
    Make("");
    rank->SetRank(5);
    EXPECT_TRUE(Live().empty());
}

TEST_F(OfferModuleTest, TheRotationIndexPicksBySegmentAndWrapsRound) {
    // 7 modulo 3 is 1, which picks weekday_b. The saved index is not wrapped itself; it simply
    // goes on to 8.
    state->OfferIndices[OfferType::Weekday] = 7;  // three candidates: position 1
    At(2, 10);
    Make()->TriggerNewOffers();
    EXPECT_EQ(Live(), (std::vector<std::string>{"forever", "weekday_b"}));
    EXPECT_EQ(state->OfferIndices.at(OfferType::Weekday), 8);

    // The segment calculator shares this object, so the change counts at the next frame without
    // building a new module.
    stats->TotalSpent = 1;  // now "rich": its own weekend list, the index shared by every segment
    At(5, 10);
    module->Update();
    // The weekend index is still 0, and the rich list has one candidate.
    EXPECT_EQ(Live().back(), "weekend_rich");
}

TEST_F(OfferModuleTest, TakingALiveOfferGrantsItOnceAndItKeepsBlockingItsType) {
    At(2, 10);
    Make()->TriggerNewOffers();
    module->TakeOffer(StoreItemId("weekday_a"));
    // Neither this call nor the next one does anything, because the offer has to be in the live
    // list.
    module->TakeOffer(StoreItemId("weekday_a"));  // taken already
    module->TakeOffer(StoreItemId("weekend"));    // never shown
    EXPECT_EQ(store->granted, std::vector<std::string>{"weekday_a"});
    EXPECT_EQ(Live(), std::vector<std::string>{"forever"});
    EXPECT_EQ(Saved(), (std::vector<std::string>{"forever", "weekday_a*"}));
    // It is still Tuesday and weekday_b would be next. The taken offer stays in the save so that
    // its type remains blocked and no second weekday offer shows up.
    module->Update();
    EXPECT_EQ(Saved(), (std::vector<std::string>{"forever", "weekday_a*"}));

    // Paying through the module: only a live offer is charged.
    PendingPurchases purchases;
    std::vector<bool> answers;
    const auto note = [&](bool success, const std::optional<std::string>&) { answers.push_back(success); };
    // weekday_a is no longer live, so the answer is an immediate false and no payment is started.
    module->PurchaseOffer(StoreItemId("weekday_a"), purchases, note);
    EXPECT_TRUE(purchases.prices.empty());
    EXPECT_EQ(answers, std::vector<bool>{false});
    module->PurchaseOffer(StoreItemId("forever"), purchases, note);
    ASSERT_EQ(purchases.prices.size(), 1u);
    EXPECT_EQ(purchases.prices[0].PurchaseId(), TypedEntities::IapId("forever.iap"));
    // The grant, the removal from the live list and the caller's callback all wait for this
    // answer.
    purchases.Answer(true);
    EXPECT_EQ(store->granted, (std::vector<std::string>{"weekday_a", "forever"}));
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(OfferModuleTest, AnOfferPaidForWhileLiveIsGrantedEvenIfItEndsBeforeThePaymentDoes) {
    Make();
    rank->SetRank(3);
    PendingPurchases purchases;
    // The callback is optional; the purchase goes through without one. rank_a ends on Tuesday at
    // 12:00.
    module->PurchaseOffer(StoreItemId("rank_a"), purchases, nullptr);
    // A Thursday is chosen because no weekday or weekend offer starts then, so the save can become
    // empty. The first Update takes the offer off the live list and the second drops it from the
    // save.
    At(4, 12);  // Thursday: ended and dropped
    module->Update();
    module->Update();
    EXPECT_TRUE(Saved().empty());
    purchases.Answer(true);
    // Being live is checked when the payment starts, not when it ends, so a player who has paid
    // still gets the item.
    EXPECT_EQ(store->granted, std::vector<std::string>{"rank_a"});

    // A failed payment grants nothing.
    rank->SetRank(5);
    module->PurchaseOffer(StoreItemId("rank_b"), purchases, nullptr);
    purchases.Answer(false);
    EXPECT_EQ(store->granted.size(), 1u);
    // After a failed payment the offer stays live and can be tried again.
    EXPECT_EQ(Live(), std::vector<std::string>{"rank_b"});
}

TEST_F(OfferModuleTest, ConstructionShowsSavedOffersAgainAndDropsEndedOnes) {
    // Builds saved records directly, which allows combinations that playing through the module
    // would not easily give.
    const auto saved = [](OfferType type, const char* id, std::optional<DateTime> end, bool taken) {
        auto offer = std::make_shared<OfferSaveData>();
        offer->Type = type;
        offer->StoreItemId = StoreItemId(id);
        offer->EndTime = end;
        offer->Taken = taken;
        return offer;
    };
    // The clock stands at Monday 12:00, so an end at 13:00 is still ahead and one at 11:00 has
    // passed.
    state->Offers = {saved(OfferType::RankUp, "rank_a", Local(1, 13), false),      // still running
                     saved(OfferType::RankUp, "rank_b", Local(1, 11), false),      // ended: dropped
                     saved(OfferType::Weekend, "weekend", Local(1, 11), true),     // taken: kept, not shown
                     saved(OfferType::Weekday, "gone", Local(9, 0), false),        // no such item: not shown
                     saved(OfferType::Permanent, "forever", Local(1, 1), false)};  // permanent: never outdated
    Make();
    EXPECT_EQ(Live(), (std::vector<std::string>{"rank_a", "forever"}));
    // Its pool asks for a takeover, but an offer restored from the save does not open one again.
    EXPECT_FALSE(module->Offer()[0]->ShowTakeover());
    EXPECT_EQ(Saved(), (std::vector<std::string>{"rank_a", "weekend*", "gone", "forever"}));
    At(2, 10);  // the item-less weekday offer still blocks its type
    // A trigger adds offers without removing ended ones, so rank_a is still listed although its
    // end was Monday 13:00; that removal belongs to Update. A weekday offer would be due on this
    // Tuesday, and forever blocks another permanent one.
    module->TriggerNewOffers();
    EXPECT_EQ(Live(), (std::vector<std::string>{"rank_a", "forever"}));
}

TEST_F(OfferModuleTest, BothWorldsRunTheirOffersEveryFrame) {
    for (const bool eventWorld : {false, true}) {
        SCOPED_TRACE(eventWorld ? "event world" : "main world");
        CoreTests::TestWorld test;
        // The clock is set before the build, so the world starts on a day when the weekend offer
        // is due.
        test.clock->SetUtcNow(Utc(5, 10));  // a Friday
        test.balance->OfferPools = std::vector{Pool(OfferType::Weekend, "all", {Candidate("bundle", TimeStamp::Day() * 3.0)})};
        test.balance->Segments = std::vector{Balance::Segmentation::SegmentData{TypedEntities::SegmentId("all"), 0, {}}};
        StoreData bundle;
        bundle.InternalId = StoreItemId("bundle");
        bundle.InnerPrice = 5;
        bundle.Rewards = {Balance::Rewards::RewardData{Balance::Rewards::RewardType::Resources, "cash", Scripts::Utils::MathUtils::BigDouble(7)}};
        test.balance->Store = std::vector{bundle};
        auto& c = test.Build(eventWorld);
        test.world->Start();
        auto offers = c.Resolve<GameLogic::Modules::Offers::IOfferModule>();
        EXPECT_EQ(offers.get(), c.Resolve<OfferModule>().get());
        // Update is not called directly here: the frame of the world's updater has to reach the
        // offer module by itself.
        test.updater.Frame(1);
        ASSERT_EQ(offers->Offer().Count(), 1u);
        offers->TakeOffer(StoreItemId("bundle"));
        // Taking the offer adds the item's inner price of 5 to the spending, which is kept in the
        // state common to both worlds.
        EXPECT_EQ(test.state->Common->Stats->TotalSpent, 5);
        // The offers themselves are saved per world, so the taken mark is looked up in the world
        // that was built.
        const auto& world = eventWorld ? test.state->EventWorld : test.state->MainWorld;
        EXPECT_TRUE(world->OfferState->Offers.at(0)->Taken);
    }
}

}  // namespace
