/*
 * Drives ResearcherGenerator with scripted random draws and a settable world clock, and checks the
 * sets of researcher deals it makes and saves. The fixture owns the state that the parts share:
 * save, rank, clock, draws and balance tables. A test adjusts the save or the rank, calls Make,
 * pushes the draws and then calls Update, which makes a set once the saved refresh time has come.
 * The draws must match in number and order, since a set reads them deal by deal: rarity,
 * researcher, ad and, without an ad, hard currency.
 */
#include "GameLogic/Modules/Store/ResearcherGenerator.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Modules/FeaturesModule.h"
#include "GameLogic/Modules/Gacha/GachaStatsProcessor.h"
#include "GameLogic/Modules/Generators/Stats/ProductionStatsProcessor.h"
#include "GameLogic/Modules/Researchers/ResearcherQueries.h"
#include "GameLogic/Modules/Researchers/ResearchersFixture.h"
#include "GameLogic/Modules/Researchers/ResearchersModule.h"
#include "GameLogic/Modules/Store/ResearcherConverter.h"
#include "GameLogic/Modules/Trade/TradeStatsProcessor.h"
#include "Utils/Random/ScriptedRandomProvider.h"
#include "errors/Error.h"
#include "json/Json.h"
#include "log/Log.h"
#include "support/FakeRankModule.h"
#include "support/FakeTimeProvider.h"

namespace {

using namespace ResearchersTests;
using Balance::Rarity;
using Balance::ResearcherModeType;
using GameLogic::Modules::Store::ResearcherGenerator;
using TypedEntities::TimeStamp;

// One roll is held against the thresholds from legendary upwards: up to 0.125 is legendary, up to
// 0.25 epic, up to 0.5 rare. A higher roll is common, so CommonCard needs no value here.
Balance::Store::DailyDealSlotChanceData Slot(int slot) {
    Balance::Store::DailyDealSlotChanceData data;
    data.Slot = slot;
    data.LegendaryCard = BigDouble(0.125);
    data.EpicCard = BigDouble(0.25);
    data.RareCard = BigDouble(0.5);
    // The ad is rolled before hard currency, so 0.5 is the chance of hard currency among the deals
    // without an ad. Soft currency is what remains.
    data.AdWatchChance = BigDouble(0.25);
    data.HardCurrencyCostChance = BigDouble(0.5);
    return data;
}

Balance::Store::CardStoreStackData Stack(double common, double rare, double epic, double legendary) {
    Balance::Store::CardStoreStackData data;
    data.CommonCard = BigDouble(common);
    data.RareCard = BigDouble(rare);
    data.EpicCard = BigDouble(epic);
    data.LegendaryCard = BigDouble(legendary);
    return data;
}

Balance::Store::CardStoreCostData Cost(Rarity rarity, double soft, double hard) {
    Balance::Store::CardStoreCostData data;
    data.Rarity = rarity;
    data.SoftCurrencyCost = BigDouble(soft);
    data.HardCurrencyCost = BigDouble(hard);
    return data;
}

// A deal as text: "<researcher> x<count> for <price>".
std::string Text(const GameLogic::Modules::Store::IResearcherStoreItem& deal) {
    const auto& price = deal.Price();
    // A price without an ad must have a game currency, as the second branch reads it unchecked. An
    // ad without a name prints as "ad " and nothing more.
    const std::string paid = price.AdId() ? "ad " + price.AdId()->Value().value_or("")
                                          : price.GameCurrency()->Qty().ToString() + " " +
                                                price.GameCurrency()->Resource().ToString();
    return deal.Rewards().at(0).RewardId + " x" + deal.Rewards().at(0).Value.ToString() + " for " + paid;
}

// Three deal slots over the researchers c1 and c2 (common, rank 1), r1 and e1 (rare and epic,
// rank 2) and l1 (legendary, rank 3); a refresh period of 100 s; the store unlocked.
struct ResearcherGeneratorTest : ::testing::Test {
    Saves saves;
    // One rank object goes to the researchers module, the queries and the generator, so a SetRank
    // in a test reaches all three at once.
    std::shared_ptr<CoreTests::FakeRankModule> rank = std::make_shared<CoreTests::FakeRankModule>(1);
    std::shared_ptr<const std::vector<Balance::ResearcherData>> records =
        std::make_shared<const std::vector<Balance::ResearcherData>>(std::vector{
            Record("c1", ResearcherModeType::TradePayoutMultiplier, {}, Rarity::CommonCard, 1),
            Record("c2", ResearcherModeType::TradePayoutMultiplier, {}, Rarity::CommonCard, 1),
            Record("r1", ResearcherModeType::TradePayoutMultiplier, {}, Rarity::RareCard, 2),
            Record("e1", ResearcherModeType::TradePayoutMultiplier, {}, Rarity::EpicCard, 2),
            Record("l1", ResearcherModeType::TradePayoutMultiplier, {}, Rarity::LegendaryCard, 3)});
    std::shared_ptr<Balance::MiscData> misc = std::make_shared<Balance::MiscData>();
    std::shared_ptr<GameLogic::Modules::Researchers::ResearchersModule> researchers;
    // Starts with no draws. Tests push exactly what a call should use: a surplus draw by the code
    // fails, and Remaining() at 0 shows that none was left over.
    std::shared_ptr<Utils::Random::ScriptedRandomProvider> random =
        std::make_shared<Utils::Random::ScriptedRandomProvider>(std::initializer_list<double>{});
    std::shared_ptr<CoreTests::FakeTimeProvider> time = std::make_shared<CoreTests::FakeTimeProvider>();
    std::shared_ptr<PlayerState::CommonState> common = std::make_shared<PlayerState::CommonState>();
    std::shared_ptr<PlayerState::Store::StoreState> store = std::make_shared<PlayerState::Store::StoreState>();
    // The stacks of slots 0, 1 and 2, which are also those of ranks 1, 2 and 3.
    std::vector<Balance::Store::CardStoreStackData> stacks{Stack(10, 4, 2, 1), Stack(20, 8, 3, 2), Stack(30, 12, 4, 3)};
    std::vector<Balance::Store::CardStoreCostData> costs{Cost(Rarity::CommonCard, 5, 0.3), Cost(Rarity::RareCard, 20, 2),
                                                         Cost(Rarity::EpicCard, 50, 5), Cost(Rarity::LegendaryCard, 200, 20)};

    ResearcherGeneratorTest() {
        misc->SoftCurrencyId = ItemId("cash");
        misc->HardCurrencyId = ItemId("hardcurrency");
        misc->ResearcherAdId = TypedEntities::AdPlacement("card_ad");
        misc->CardRefreshTime = TimeStamp(100);
        common->ActiveFeatures = NewLogic::TypedEntities::Features::Store;
        store->ResearcherStoreState = std::make_shared<PlayerState::Store::ResearcherStoreState>();
        // World time starts at 0, so a saved refresh time of zero is already due and the first
        // Update deals.
        store->ResearcherStoreState->RefreshTime = TimeStamp::Zero();
        store->ResearcherStoreState->StoreData.emplace();
        for (const auto& record : *records) saves.Add(record);
        // The rank is one above the position, so slot 1 and rank 2 share a stack. Sets and
        // GetStorePriceAndCount go by slot, SetCardBaseCount goes by rank.
        for (std::size_t i = 0; i < stacks.size(); ++i) stacks[i].Rank = TypedEntities::Level(static_cast<int>(i) + 1);
        // The rare cost is the one that gets a modifier here; the card-slot test relies on it to
        // turn a count of 3 into 5.
        costs[1].AdWatchStackModifier = BigDouble(1.5);
        researchers = std::make_shared<GameLogic::Modules::Researchers::ResearchersModule>(
            records,
            std::make_shared<const std::vector<Balance::ResearcherRankData>>(std::vector{
                Costs(Rarity::CommonCard), Costs(Rarity::RareCard), Costs(Rarity::EpicCard), Costs(Rarity::LegendaryCard)}),
            saves.levels, saves.Resources(), rank, misc,
            std::make_shared<GameLogic::Modules::Generators::Stats::ProductionStatsProcessor>(nullptr, nullptr),
            std::make_shared<GameLogic::Modules::Gacha::GachaStatsProcessor>(nullptr),
            std::make_shared<GameLogic::Modules::Trade::TradeStatsProcessor>(nullptr));
    }

    // Copies stacks and costs at the time of the call, so a later change to them does not reach
    // that generator. The save is shared instead: a second call makes a generator that goes on
    // from whatever is in store.
    std::unique_ptr<ResearcherGenerator> Make() {
        return std::make_unique<ResearcherGenerator>(
            time, random, researchers,
            std::make_shared<GameLogic::Modules::Store::ResearcherConverter>(misc),
            std::make_shared<GameLogic::Modules::Researchers::ResearcherQueries>(rank, records),
            std::make_shared<const std::vector<Balance::Store::DailyDealSlotChanceData>>(std::vector{Slot(0), Slot(1), Slot(2)}),
            std::make_shared<const std::vector<Balance::Store::CardStoreStackData>>(stacks),
            std::make_shared<const std::vector<Balance::Store::CardStoreCostData>>(costs),
            rank, misc, store, std::make_shared<GameLogic::Modules::FeaturesModule>(common));
    }

    // The draws of a set at rank 1: both commons, each for an ad.
    void ScriptTwoAdDeals() { random->Push({0.9, 0, 0, 0.9, 0, 0}); }

    // Texts in the order of the deals. Two sets with the same contents give the same texts, so a
    // test that must tell sets apart compares Items() itself.
    static std::vector<std::string> Deals(const ResearcherGenerator& generator) {
        std::vector<std::string> deals;
        for (const auto& deal : generator.Items().Value()) deals.push_back(Text(*deal));
        return deals;
    }

    const PlayerState::Store::ResearcherStoreState& Saved() const { return *store->ResearcherStoreState; }
};

TEST_F(ResearcherGeneratorTest, DealsOneResearcherPerSlotByInclusiveRarityThresholdsAndStrictPriceChances) {
    rank->SetRank(2);
    auto generator = Make();
    // Slot 0 rolls 0.25, which is above legendary's 0.125 and not above epic's 0.25. The ad roll
    // 0.5 is not below 0.25, the hard currency roll 0.25 is below 0.5, so the price is 2 cards at
    // 5 = 10.
    random->Push({0.25, 0, 0.5, 0.25,  // epic at its threshold; no ad, hard currency
                  0.5, 0, 0.25, 0.5,   // rare at its threshold; the ad and hard chances are strict: soft currency
                  0.75, 1, 0});        // common, the second one; an ad
    generator->Update();

    // Counts follow the slot and not the rank: 2 epic from the first stack, 8 rare from the second
    // at 8 * 20 = 160 cash, 30 common from the third. The researcher draw of 1 takes the last of
    // the two commons.
    EXPECT_EQ(Deals(*generator),
              (std::vector<std::string>{"e1 x2 for 10 hardcurrency", "r1 x8 for 160 cash", "c2 x30 for ad card_ad"}));
    EXPECT_EQ(random->Remaining(), 0u);
    const auto& first = *generator->Items().Value()[0];
    EXPECT_EQ(first.ItemType(), Balance::Store::StoreItemType::Researcher);
    EXPECT_EQ(first.Rewards()[0].Reward, Balance::Rewards::RewardType::Researcher);
    EXPECT_EQ(first.InnerPrice(), 0);
    EXPECT_FALSE(first.IsBought().Value());
    EXPECT_FALSE(first.IsMystic());
    EXPECT_EQ(generator->ResearcherStoreItems().Count(), 0u);

    // The set is in the save with the next refresh, one period later.
    ASSERT_EQ(Saved().StoreData->size(), 3u);
    EXPECT_EQ((*Saved().StoreData)[2]->Rewards[0].RewardId, "c2");
    EXPECT_EQ(Saved().RefreshTime, TimeStamp(100));
    EXPECT_EQ(generator->TimeToNext().Value(), TimeStamp(100));
}

TEST_F(ResearcherGeneratorTest, ARarityWithoutResearcherFallsBackAndAnEmptyPoolEndsTheSet) {
    auto generator = Make();  // rank 1: only the two commons
    random->Push({0, 0, 0.5, 0,     // legendary falls back to common: common stack, priced at the legendary stack
                  1, 0, 0.5, 0.9});  // the last common, for soft currency; then the pool is empty
    // In the second deal 20 commons at 5 cash cost 100. c1 has left the pool by then, so a
    // researcher draw of 0 gives c2.
    generator->Update();
    // ceil(0.3 * 1) hard currency rather than ceil(0.3 * 10).
    EXPECT_EQ(Deals(*generator), (std::vector<std::string>{"c1 x10 for 1 hardcurrency", "c2 x20 for 100 cash"}));
    EXPECT_EQ(random->Remaining(), 0u);  // no draw for the third slot
}

TEST_F(ResearcherGeneratorTest, RefreshesOnTheWorldClockAndMakesOneSetAfterALongAbsence) {
    auto generator = Make();
    ScriptTwoAdDeals();
    generator->Update();
    const auto first = generator->Items().Value();
    ASSERT_EQ(first.size(), 2u);

    time->Advance(40);
    generator->Update();
    EXPECT_EQ(generator->TimeToNext().Value(), TimeStamp(60));
    EXPECT_EQ(generator->Items().Value(), first);

    time->worldTime = 1000;  // ten periods later
    // One set's draws are pushed for ten missed periods; making up for each of them would run out
    // of draws.
    ScriptTwoAdDeals();
    generator->Update();
    // The same draws give the same texts, but the list holds shared pointers, so this compares the
    // deal objects: new ones here, the very same ones after the 40 seconds above.
    EXPECT_NE(generator->Items().Value(), first);
    // Counted from the current time, 1000 + 100. Counted from the old refresh time of 100 it would
    // be 200, which has already passed.
    EXPECT_EQ(generator->NextTime().Value(), TimeStamp(1100));
    EXPECT_EQ(generator->TimeToNext().Value(), TimeStamp(100));
    EXPECT_EQ(Saved().StoreData->size(), 2u);  // the saved list holds the new set only
    generator->Update();
    EXPECT_EQ(random->Remaining(), 0u);
}

TEST_F(ResearcherGeneratorTest, NothingRefreshesWhileTheStoreIsLocked) {
    common->ActiveFeatures = NewLogic::TypedEntities::Features::None;
    // Make builds another FeaturesModule over the same common, so unlocking through this one
    // reaches the generator by way of that shared state.
    auto features = std::make_shared<GameLogic::Modules::FeaturesModule>(common);
    auto generator = Make();
    time->worldTime = 5000;
    generator->Update();  // a draw would fail the script
    EXPECT_TRUE(generator->Items().Value().empty());
    EXPECT_FALSE(generator->TimeToNext().Value());

    features->Activate(NewLogic::TypedEntities::Features::Store);
    ScriptTwoAdDeals();
    generator->Update();
    EXPECT_EQ(generator->Items().Value().size(), 2u);
    // The period runs from the first unlocked Update at 5000, not from the saved time of zero.
    EXPECT_EQ(generator->NextTime().Value(), TimeStamp(5100));
}

TEST_F(ResearcherGeneratorTest, ARestartShowsTheSavedSetWithItsBoughtDealUntilTheNextRefresh) {
    auto generator = Make();
    ScriptTwoAdDeals();
    generator->Update();
    const auto before = Deals(*generator);
    generator->Items().Value()[0]->Buy();
    EXPECT_TRUE(generator->Items().Value()[0]->IsBought().Value());
    // Dropped before store is replaced. The JSON round trip then makes new records, so the
    // restarted generator can know of the purchase only if Buy() wrote its mark into the saved
    // data.
    generator.reset();

    // Saved and read back, as a restart does.
    store = std::make_shared<PlayerState::Store::StoreState>(
        Platform::Json::Read<PlayerState::Store::StoreState>(Platform::Json::Write(*store)));
    // Halfway through the period Update makes no set and draws nothing, and 100 - 50 = 50 is left.
    time->worldTime = 50;
    auto restarted = Make();
    restarted->Update();
    EXPECT_EQ(Deals(*restarted), before);
    EXPECT_TRUE(restarted->Items().Value()[0]->IsBought().Value());
    EXPECT_FALSE(restarted->Items().Value()[1]->IsBought().Value());
    EXPECT_EQ(restarted->TimeToNext().Value(), TimeStamp(50));
}

TEST_F(ResearcherGeneratorTest, ASaveWithoutARefreshTimeNeverDeals) {
    // No time is different from a time of zero: zero is due at once, while without a value no
    // amount of elapsed time makes a set due.
    store->ResearcherStoreState->RefreshTime.reset();
    auto generator = Make();
    time->worldTime = 1e6;
    generator->Update();
    EXPECT_TRUE(generator->Items().Value().empty());
    EXPECT_FALSE(generator->NextTime().Value());
    EXPECT_FALSE(generator->TimeToNext().Value());
}

TEST_F(ResearcherGeneratorTest, ASaveWithoutTheCardShopRecordGetsANewOneThatIsDueAtOnce) {
    store->ResearcherStoreState.reset();
    // Capture starts before Make because the missing record is reported and replaced there, ahead
    // of any Update.
    Platform::ScopedLogCapture log;
    auto generator = Make();
    ASSERT_EQ(log.Lines().size(), 1u);
    ASSERT_TRUE(store->ResearcherStoreState);
    EXPECT_EQ(Saved().RefreshTime, TimeStamp::Zero());
    ScriptTwoAdDeals();
    generator->Update();
    EXPECT_EQ(Saved().StoreData->size(), 2u);
}

// The card-slot way of making a deal, kept beside the sets.
TEST_F(ResearcherGeneratorTest, CardSlotDealsTakeTheirCountPriceAndResearcherFromTheTables) {
    using GameLogic::Modules::Store::CardForSlot;
    const auto currency = [](const char* item, double amount) {
        return TypedEntities::Price(Balance::ItemQuantity(ItemId(item), BigDouble(amount)), std::nullopt, std::nullopt);
    };
    rank->SetRank(2);
    auto generator = Make();

    // The slot's stack of the rarity, priced by the same draws as a set's deal: no ad, hard currency.
    random->Push({0.9, 0});
    // The caller names the rarity, so there is no draw for it or for a researcher: 0.9 refuses the
    // ad, 0 takes hard currency, and 8 cards at 2 cost 16.
    const auto [price, count] = generator->GetStorePriceAndCount(Slot(1), Rarity::RareCard);
    EXPECT_EQ(count, BigDouble(8));
    EXPECT_EQ(price, currency("hardcurrency", 16));

    // The first researcher available at the card's rarity that the items do not offer yet.
    const CardForSlot commons{Rarity::CommonCard, std::nullopt, currency("cash", 7), BigDouble(3)};
    const auto first = generator->CreateStoreItem(commons, {});
    ASSERT_TRUE(first);
    EXPECT_EQ(Text(*first), "c1 x3 for 7 cash");
    EXPECT_EQ(Text(*generator->CreateStoreItem(commons, {first})), "c2 x3 for 7 cash");
    // The inner call offers c2, so both commons are taken, and the search then falls back to c1
    // rather than returning nothing.
    EXPECT_EQ(Text(*generator->CreateStoreItem(commons, {first, generator->CreateStoreItem(commons, {first})})),
              "c1 x3 for 7 cash");  // all offered: the first available
    // l1 needs rank 3, so at rank 2 the result is null, unlike in a set, where a rarity without a
    // researcher falls back to another one.
    EXPECT_FALSE(generator->CreateStoreItem({Rarity::LegendaryCard, std::nullopt, {}, BigDouble(1)}, {}));
    EXPECT_TRUE(Saved().StoreData->empty());

    // A currency price is the count times the unit cost of that currency; the count grows by the
    // modifier when the slot's ad chance (0.25) is at most the roll.
    struct Case {
        TypedEntities::Price before;
        double roll;
        TypedEntities::Price after;
        double count;
    };
    // The price uses the count before it grows: 3 * 20 = 60 cash, although the card ends with 5.
    // Growing the count first would charge 100.
    const std::vector<Case> cases = {
        {currency("cash", 1), 0.25, currency("cash", 60), 5},                  // ceil(3 * 1.5)
        {currency("hardcurrency", 1), 0.1, currency("hardcurrency", 6), 3},  // a roll below the chance
        {currency("gems", 1), 0.9, currency("gems", 1), 5},                  // another currency keeps its price
        {TypedEntities::Price(std::nullopt, std::nullopt, TypedEntities::AdPlacement("x")), 0.9,
         TypedEntities::Price(std::nullopt, std::nullopt, TypedEntities::AdPlacement("x")), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roll);
        CardForSlot card{Rarity::RareCard, std::nullopt, c.before, BigDouble(3)};
        random->Push({c.roll});
        generator->SetCardPriceAndMultiplyCount(Slot(0), card);
        EXPECT_EQ(card.Price, c.after);
        EXPECT_EQ(card.Count, BigDouble(c.count));
    }

    // The base count is the current rank's stack of the card's rarity.
    CardForSlot epic{Rarity::EpicCard, std::nullopt, {}, BigDouble(0)};
    generator->SetCardBaseCount(epic);
    EXPECT_EQ(epic.Count, BigDouble(3));
    // The stacks cover ranks 1 to 3, and a rank without a stack throws rather than giving a count
    // of zero.
    rank->SetRank(7);
    EXPECT_THROW(generator->SetCardBaseCount(epic), Platform::KeyNotFoundError);
    EXPECT_EQ(random->Remaining(), 0u);
}

}  // namespace
