/*
 * Tests loading of the balance document: the values its tables get from JSON, the documents that
 * are refused, and that a written balance reads back the same. The value tests share one balance,
 * which Fixture() parses on first use and hands out as const. The refusal tests go through
 * LoadError, which turns a load into text, and most of them are rows of InvariantCases run by one
 * parameterised test. The compared messages start with the path to the offending place, with
 * positions counted from 0, so a change of path or wording in the loader must be made here too.
 */
#include "Balance/GameBalance.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "errors/Error.h"
#include "json/Json.h"

namespace {

using namespace Balance;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

// BRINDLEMOOR_TEST_DATA must be set by the build to the root folder of the test data. If the file
// can't be opened the result is empty text, and the failure appears when that text is parsed.
std::string ReadFixture(const std::string& name) {
    std::ifstream file(std::string(BRINDLEMOOR_TEST_DATA) + "/Balance/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The balance is parsed on the first call and lives to the end of the program, so references into
// it stay valid in all tests. If the load throws, the static stays uninitialised: the exception
// fails the calling test, and the next caller tries the load again. A fixture that breaks one
// loading rule therefore fails each test that uses it.
const GameBalance& Fixture() {
    static const GameBalance balance = GameBalance::FromJson(ReadFixture("TestBalance.json"));
    return balance;
}

// The returned text is the message of the one error that ended the load, so a document that breaks
// several rules shows just the first one met. Exceptions other than FormatError pass through and
// fail the test, which also proves that the loader reports its refusals by that type.
std::string LoadError(const std::string& text) {
    try {
        GameBalance::FromJson(text);
    } catch (const Platform::FormatError& error) {
        return error.what();
    }
    // Stands for success. It has no path in front, so it can't be mistaken for one of the expected
    // messages.
    return "loaded";
}

TEST(GameBalanceTest, ReadsProductionTablesWithAnyCaseAndUnknownMembers) {
    const GameBalance& balance = Fixture();
    // Tables are optional, and dereferencing an absent one is undefined behaviour. ASSERT leaves
    // the test before the lines below do that; EXPECT would go on.
    ASSERT_TRUE(balance.Generators);  // given as "generators"
    ASSERT_EQ(balance.Generators->size(), 2u);

    const GeneratorData& miner = (*balance.Generators)[0];
    // Because item ids fold, "a" and "A" are the same generator for the duplicate check. The id
    // must also be listed in Resources when the document loads, since the number of generators
    // owned is kept as the resource of that id.
    EXPECT_EQ(miner.Id, ItemId("miner"));  // "Miner" folds to lower case
    EXPECT_EQ(miner.GeneratorType, GeneratorType::Automatic);
    // An industry id is optional for a generator, as the drill below shows, but one that is given
    // must be the Id of a record in Industries.
    EXPECT_EQ(miner.IndustryId, ItemId("mine"));
    ASSERT_EQ(miner.Cost.size(), 1u);
    // Resource ids in Cost and Generate are looked up in Resources on load. A new cost in the
    // fixture needs its resource there as well, or the load fails and takes the other fixture
    // tests with it.
    EXPECT_EQ(miner.Cost[0].Resource(), ItemId("gold"));
    EXPECT_EQ(miner.Cost[0].Qty(), BigDouble(10));
    EXPECT_EQ(miner.Generate.Qty(), BigDouble(1.5));
    // Must be above 0 for the load to succeed. A generator that leaves it out is refused as well,
    // because the missing value counts as 0.
    EXPECT_EQ(miner.BaseCompletionTime.Value(), 2.0);
    ASSERT_EQ(miner.Visible.size(), 2u);
    // ASSERT_EQ above covers the size of the list, not its entries: each entry is an optional
    // condition of its own. The absent one keeps its place, so positions match the document and a
    // message can name Visible[1] behind a null. Code that walks the list must test an entry
    // before using it.
    EXPECT_EQ(miner.Visible[0]->ConditionType, ConditionType::TutorialCompleted);
    EXPECT_FALSE(miner.Visible[1]);  // a null condition is kept as absent
    EXPECT_FALSE(miner.Unlock);
    EXPECT_TRUE(miner.IncludeInAll);
    // Crit is optional in the type, yet a loaded balance has it on each generator: the load
    // refuses a record without it, while an empty object {} is enough to pass.
    ASSERT_TRUE(miner.Crit);
    EXPECT_EQ(miner.Crit->ChancePercent, BigDouble(5));
    ASSERT_TRUE(miner.ObjectiveReward);
    EXPECT_EQ(miner.ObjectiveReward->Reward, Rewards::RewardType::Resources);

    const GeneratorData& drill = (*balance.Generators)[1];  // every member in lower camel case
    EXPECT_EQ(drill.Id, ItemId("drill"));
    EXPECT_EQ(drill.GeneratorType, GeneratorType::Manual);
    EXPECT_FALSE(drill.IndustryId);
    EXPECT_EQ(drill.Cost.size(), 2u);
    // The quantity is a big number, which documents give as a JSON string such as "1000"; a
    // boolean in its place is refused.
    EXPECT_EQ(drill.Cost[0].Qty(), BigDouble(1000));
    EXPECT_EQ(drill.BaseCompletionTime.Value(), 90.0);  // "1m30s"
    ASSERT_TRUE(drill.Unlock);
    EXPECT_EQ(drill.Unlock->ConditionType, ConditionType::ResourceQuantity);
    EXPECT_EQ(drill.Unlock->Threshold, BigDouble(100));
    // Plain text, because what it names depends on ConditionType. For ResourceQuantity it is a
    // resource, for IndustryUnlocked an industry, for TradesSinceSubscription a trade, and for
    // type 8 a rarity or "any". The load checks it against the matching table, so a new condition
    // type needs a decision on where its id is looked up.
    EXPECT_EQ(drill.Unlock->ConditionId, "gold");
    EXPECT_FALSE(drill.ObjectiveReward);

    ASSERT_TRUE(balance.Industries);
    EXPECT_EQ((*balance.Industries)[0].UnlockCostResourceQty, BigDouble(500));
    // The unlock price may be absent, but ProducingItem may not: an industry without it, or with
    // null, is refused on load.
    EXPECT_FALSE((*balance.Industries)[1].UnlockCostResourceId);
    // Lists inside a record are plain vectors, unlike the tables themselves, so one without
    // conditions is empty and needs no test for presence.
    EXPECT_TRUE((*balance.Industries)[1].VisibleConditions.empty());

    ASSERT_TRUE(balance.Resources);
    EXPECT_TRUE((*balance.Resources)[0].Resettable);
    EXPECT_TRUE((*balance.Resources)[1].SharedData);
    EXPECT_EQ((*balance.Resources)[2].StartingQty, BigDouble(0));

    // TimeStamp::Value() is in seconds, so the expected times are written as products: 4 h is 4 *
    // 3600 = 14400.
    EXPECT_EQ(balance.BoostData->MaxTime.Value(), 4 * 3600.0);
    EXPECT_EQ(balance.BoostData->AdPlacement, TypedEntities::AdPlacement("boost_ad"));
    EXPECT_EQ((*balance.TimeSkips)[1].Duration.Value(), 86400.0);
    // The Resource of a trade serves as its key: two trades of "wood" are refused. CostMultiplier
    // must be above 0 as well, so a trade can't come out free.
    EXPECT_EQ((*balance.Trades)[0].MaxLevel, 10);
    // Compares the whole list, so length and order count. The GeneratorId of such a record must be
    // the Id of a generator in the same document.
    EXPECT_EQ((*balance.GeneratorObjectiveLimits)[0].MaximumObjectivesForRank, (std::vector<int>{2, 4, 6}));
}

TEST(GameBalanceTest, ReadsProgressionAndMiscTables) {
    const GameBalance& balance = Fixture();
    ASSERT_TRUE(balance.Ranks);
    // The index is a position in the table, not a rank: here position 1 holds rank 2. Look records
    // up by their Rank member instead of computing an index.
    const RankData& second = (*balance.Ranks)[1];
    EXPECT_EQ(second.Rank, TypedEntities::Level(2));
    EXPECT_EQ(second.Missions, 3);
    EXPECT_EQ(second.RewardType, Rewards::RewardType::ResearcherByRarity);
    // Kept as text with its case, since RewardType decides what it names. Here it must be a
    // rarity, given by name or by number, so "RareCard" and "3" are both accepted while
    // "ShinyCard" is refused. For a resource reward the same member is matched as an item id,
    // where "Trophy" finds "trophy".
    EXPECT_EQ(second.RewardId, "RareCard");
    EXPECT_EQ(second.AirDropRankUpCoolDown.Value(), 3600.0);

    ASSERT_TRUE(balance.Missions);
    const auto& missions = *balance.Missions;
    EXPECT_EQ(missions[0].Condition->Threshold, BigDouble(50));
    // The test group is a single id, bar included; nothing is split off here. It takes part in the
    // duplicate check: the same mission id may appear once for group "A" and once for group "B".
    EXPECT_EQ(missions[1].AbTestConfig, TypedEntities::AbConfigId("MissionTest2|A"));
    // No group means the mission applies to everyone, so it clashes with a mission of the same id
    // and rank in any group: "m" for "A" followed by "m" without a group is refused.
    EXPECT_FALSE(missions[0].AbTestConfig);
    // A mission may lack its condition altogether, so code that reads Condition must test it
    // first. When there is one of type RankReached, it needs a Threshold, the rank to reach.
    EXPECT_FALSE(missions[1].Condition);
    EXPECT_FALSE(missions[3].Condition);
    EXPECT_EQ(missions[3].Reward.Reward, Rewards::RewardType::Experiment);

    ASSERT_TRUE(balance.MiscBalance);
    const MiscData& misc = *balance.MiscBalance;
    EXPECT_EQ(misc.HardCurrencyId, ItemId::Hard());
    EXPECT_EQ(misc.LteRankUnlock, TypedEntities::Level(5));
    // The load checks that the text is a list of rank numbers but keeps it as text, so users split
    // it themselves. Spaces around a number pass: " 5. 10" loads, while "5.x.15" and an empty text
    // are refused. Those users must therefore cope with spaces.
    EXPECT_EQ(misc.RanksToTriggerOffers, "5.10.15");
    EXPECT_EQ(misc.CardRefreshTime.Value(), 86400.0);  // left out: one day
    // The world also changes a rule of the mission table. In an ordinary balance mission "m" may
    // stand in rank 1 and again in rank 2; with WorldId "event_desert" the same two records are
    // refused, because an event needs mission ids that differ across all ranks.
    EXPECT_EQ(misc.WorldId, TypedEntities::WorldId::Main());
    EXPECT_EQ(misc.ExtraResChance, BigDouble(0.25));
    EXPECT_FALSE(misc.TotalSpendIncludesLte);
}

TEST(GameBalanceTest, ReadsMetaGameTables) {
    const GameBalance& balance = Fixture();
    const auto& store = *balance.Store;
    // The checks below index up to store[2], so a shorter table must stop the test here.
    ASSERT_EQ(store.size(), 3u);
    EXPECT_EQ(store[0].ItemClass, Store::StoreItemType::VirtualCurrencyHard);
    // A price holds a product id, an amount of game currency, or neither, and the part not given
    // stays absent. This record has the first and store[1] the second. The product id must be
    // found in PurchaseData and the currency in Resources.
    EXPECT_EQ(store[0].Price.PurchaseId(), TypedEntities::IapId("com.example.pack1"));
    EXPECT_FALSE(store[0].Price.GameCurrency());
    EXPECT_EQ(store[0].Tags, (std::vector<std::string>{"best"}));
    EXPECT_EQ(store[1].Price.GameCurrency()->Qty(), BigDouble(50));
    // IsBought is part of the record itself, so it is written and read back along with the fixed
    // data of the store item.
    EXPECT_TRUE(store[2].IsBought);
    EXPECT_EQ(store[2].Rewards[0].Reward, Rewards::RewardType::Gacha);
    EXPECT_EQ((*balance.PurchaseData)[1].ProductType, ProductType::Subscription);

    const auto& researcher = (*balance.Researchers)[0];
    EXPECT_EQ(researcher.Id, ItemId("foreman_bob"));
    // A researcher needs a mode from 0 to 8. Mode 9, PrimaryCurrencyOfflineBoost, is a known name
    // that reads without error and is refused by a later check, while 12 already fails in the
    // reader.
    EXPECT_EQ(researcher.ModType, ResearcherModeType::GenManagerAndSpeedMult);
    EXPECT_EQ(researcher.Rarity, Rarity::RareCard);
    // "Any" is stored as an ordinary ItemId among the targets, so code that walks TargetIds must
    // be ready to meet it beside real ids.
    EXPECT_EQ(researcher.TargetIds[1], ItemId::Any());
    // One record per rarity. Quantity and SoftCurrency run side by side, one entry per level, so
    // lists of 2 and 1 entries are refused instead of leaving level 2 without a price.
    EXPECT_EQ((*balance.ResearcherRankCosts)[1].Rarity, Rarity::RareCard);

    const auto& conversion = *balance.CardToSoftCurrencyConversion;  // keyed by rarity names or numbers
    // The size shows that no entry was lost or added when the keys were turned into rarities. A
    // missing key would make at() throw, which also fails the test.
    ASSERT_EQ(conversion.size(), 2u);
    EXPECT_EQ(conversion.at(Rarity::CommonCard), BigDouble(1));
    EXPECT_EQ(conversion.at(Rarity::EpicCard), BigDouble(5));
    // Maps a chest to a list of numbers, whereas GachaFreeCycle on the next line is one ordered
    // list of chests. The ids in that list must be in GachaLootTable, and its ScriptId must be a
    // chest that has a record in GachaScripts.
    EXPECT_EQ((*balance.GachaHardCurrencyFreeCycle)[0].Cycle.at(ItemId("premium_chest")), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ((*balance.GachaFreeCycle)[0].Cycle[1], ItemId("normal_chest"));

    const auto& premium = (*balance.GachaLootTable)[1];
    EXPECT_EQ(premium.Type, Store::GachaLootType::Premium);
    EXPECT_EQ(premium.CommonCardWeight, BigDouble(20));
    // Absent, not 0, so code can tell a table without this limit from one that sets it to 0.
    EXPECT_FALSE(premium.HardCurrencyMin);
    // Both the GachaId of a script and the researchers on its cards are checked on load, the first
    // against GachaLootTable, the second against Researchers.
    EXPECT_EQ((*balance.GachaScripts)[0].Card[0].Id, ItemId("foreman_bob"));
    EXPECT_EQ((*balance.GachaStackSplit)[0].RareCardSplit, 1);
    // A rarity may have no split of its own, but CardSplit in the same record must be above 0, as
    // a later case shows with {"CardSplit": 0}.
    EXPECT_FALSE((*balance.GachaStackSplit)[0].EpicCardSplit);
    EXPECT_EQ(balance.FreeGachaData->TimeBetweenGachas.Value(), 8 * 3600.0);

    // With a BattlepassConfig, the load wants a template for each rank from its UnlockRank to the
    // last one in Ranks. Templates with a RankReachedInLte condition don't count: in
    // BattlePassRankWithoutTemplate, one covers rank 3, and rank 3 is still reported as having
    // none.
    const auto& mission = (*balance.SpecOpsData)[0];
    EXPECT_EQ(mission.Id, TypedEntities::BattlePassMissionId(101));
    EXPECT_EQ(mission.RewardSize, RewardSize::Medium);
    EXPECT_EQ(mission.Condition->ConditionType, ConditionType::GachaOpenedSinceSubscription);
    // For each rank at which a template can be drawn there must be an entry of its RewardSize. In
    // BattlePassTemplateWithoutReward, a Medium template spans ranks 2 to 3 but the Medium entry
    // begins at 3, so rank 2 is reported. Narrowing a rank range here can thus break a template
    // elsewhere.
    EXPECT_EQ((*balance.SpecOpsRewardSizeConfig)[0].Id, TypedEntities::BattlePassRewardId(7));
    // 63 is the highest tier id that loads; the allowed range is 0 to 63, so 64 and -1 are
    // refused.
    EXPECT_EQ((*balance.SpecOpsRewardTrackTiers)[1].Id, 63);
    EXPECT_EQ((*balance.SpecOpsRewardTrackSegments)[0].RewardTrackIds.size(), 2u);
    // Must be above 0 whenever this record is present; leaving it out is refused too, since extra
    // track rewards would then cost no points.
    EXPECT_EQ(balance.SpecOpsRewardTrackSystemConfig->ExtraTrackRequiredPoints, 500);
    EXPECT_EQ(balance.SpecOpsSystemConfig->SpecOpsUnlockTime.Value(), 7200.0);
    EXPECT_EQ(balance.BattlepassConfig->SpecOpsTimeReduction.Value(), 1800.0);
    // Runs parallel to the Rewards of the same record, one number of tokens per gift. The load
    // compares the lengths, so adding a reward to a group means adding a number here.
    EXPECT_EQ((*balance.SpecOpsDailyGifts)[0].Trophy, (std::vector<int>{5, 10}));
    EXPECT_EQ(balance.DailyGiftsConfig->DailyGiftResetTime.Value(), 86400.0);

    const auto& weekend = (*balance.OfferPools)[0];
    EXPECT_EQ(weekend.OfferType, Offer::OfferType::Weekend);
    // The segment must be defined in Segments. A pool may also name none, as the next pool does,
    // so the member has to be tested before use.
    EXPECT_EQ(weekend.SegmentId, TypedEntities::SegmentId("whales"));
    // The ItemId of an offer is matched to a store item with its case: with "Pack" in the store,
    // an offer of "pack" is refused.
    EXPECT_EQ(weekend.OfferDataList[0].Duration.Value(), 2 * 86400.0);
    EXPECT_EQ(weekend.OfferDataList[0].ProfitValue, 300);
    // Left out in this offer, and distinct from a value of 0.
    EXPECT_FALSE(weekend.OfferDataList[1].ProfitValue);
    EXPECT_FALSE((*balance.OfferPools)[1].SegmentId);
    const auto& triggers = (*balance.Segments)[0].Triggers;
    EXPECT_EQ(triggers[0].Type, TypedEntities::SegmentTrigger::TotalSpent);
    // The operator is stored with the trigger, and the operand may be negative: a trigger Value of
    // -5 is one of the few numbers that the check for values below 0 lets through, together with
    // SortingOrder and Priority.
    EXPECT_EQ(triggers[0].Operator, TypedEntities::CompareFunction::GEqual);
    EXPECT_EQ(triggers[1].Type, TypedEntities::SegmentTrigger::Rank);
    EXPECT_EQ(triggers[1].Operator, TypedEntities::CompareFunction::LEqual);

    EXPECT_EQ((*balance.Caravans)[0].CaravanRewardType, AirDrop::CaravanRewardType::SoftCurrency);
    EXPECT_EQ((*balance.Caravans)[0].RewardCalculation->SoftCurrencyCaravanIsAdReward, BigDouble(20));
    // Optional per caravan, so test it before reading the amounts in it.
    EXPECT_FALSE((*balance.Caravans)[1].RewardCalculation);
    // The base interval, the duration and the interval multiplier must all be above 0. With a
    // multiplier of 0 the time between two caravans would shrink to nothing.
    EXPECT_EQ((*balance.CaravanConfig)[0].CaravanBaseInterval.Value(), 600.0);
    EXPECT_EQ((*balance.CaravansModifiers)[0].PrimaryCurrencyCaravanNoAdRewardMultiplier, BigDouble(60));
}

TEST(GameBalanceTest, AbsentTablesStayAbsentAndEmptyOnesAreEmpty) {
    // No table is required by itself. The checks concern the records that are present, so an empty
    // object loads and leaves each table without a value.
    const GameBalance none = GameBalance::FromJson("{}");
    EXPECT_FALSE(none.Generators);
    EXPECT_FALSE(none.MiscBalance);
    EXPECT_FALSE(none.BoostData);
    EXPECT_FALSE(none.CardToSoftCurrencyConversion);
    EXPECT_FALSE(none.Store);

    // RanksToTriggerOffers is given because a MiscBalance without it is refused. The other members
    // of that record are left out on purpose, to show their defaults.
    const GameBalance empty = GameBalance::FromJson(
        R"({"Generators": [], "Store": null, "MiscBalance": {"RanksToTriggerOffers": "5"}, "CardToSoftCurrencyConversion": {}})");
    // Present but empty differs from absent: the optional holds a vector of size 0. That is why
    // presence is asserted before the size is looked at.
    ASSERT_TRUE(empty.Generators);
    EXPECT_TRUE(empty.Generators->empty());
    EXPECT_FALSE(empty.Store);  // null is absent
    ASSERT_TRUE(empty.MiscBalance);
    EXPECT_EQ(empty.MiscBalance->CardRefreshTime.Value(), 86400.0);
    // A ratio that is left out, or null, reads as 0 and loads, although an explicit "0" is
    // refused. Code that divides by it must therefore be ready for 0.
    EXPECT_EQ(empty.MiscBalance->HardToSoftCurrencyConversionRatio, BigDouble(0));
    EXPECT_TRUE(empty.CardToSoftCurrencyConversion->empty());
}

TEST(GameBalanceTest, RefusesEnumNumbersOutsideTheirLists) {
    // An enum given as a number is checked against its list while reading. A mere cast would let
    // 15 through as a condition type that no switch handles; 14 is still a valid one, as a later
    // case with ConditionType 14 shows.
    EXPECT_EQ(LoadError(R"({"Missions": [{"Id": "m", "Condition": {"ConditionType": 15}}]})"),
              "Missions[0].Condition.ConditionType: unknown value 15");
    EXPECT_EQ(LoadError(R"({"Missions": [{"Id": "m", "Reward": {"Reward": 9}}]})"), "Missions[0].Reward.Reward: unknown value 9");
}

TEST(GameBalanceTest, RefusesBadDocumentsNamingThePlace) {
    // Cut off inside an array, so the text isn't JSON at all; the next line is valid JSON whose
    // top level isn't an object. Both must arrive as FormatError, the one type LoadError and other
    // callers need to catch. The wording is left open here.
    EXPECT_THROW(GameBalance::FromJson("{\"Generators\": ["), Platform::FormatError);
    EXPECT_THROW(GameBalance::FromJson("[]"), Platform::FormatError);
    // The fault sits in the second generator, which shows that the path counts from 0. It ends at
    // Cost[0], the record with the big number, and doesn't name Qty. The missing cycle times go
    // unreported because reading fails before those checks run.
    EXPECT_EQ(LoadError(R"({"Generators": [{"Crit": {}}, {"Crit": {}, "Cost": [{"Qty": true}]}]})"),
              "Generators[1].Cost[0]: A big number must be a JSON string, not boolean.");
    EXPECT_EQ(LoadError(R"({"Ranks": [{"RewardType": "Jewels"}]})"), "Ranks[0].RewardType: unknown name \"Jewels\"");
}

// The pointers refer to string literals, which live as long as the program, so copies of a case
// that GoogleTest makes stay valid.
struct InvariantCase {
    const char* Name;
    const char* Document;
    const char* Message;  // nullptr: the document loads
};

// Prints the document instead of the name, because the name is already part of the test's own
// name; a failure then shows the JSON at once.
void PrintTo(const InvariantCase& c, std::ostream* out) { *out << c.Document; }

class GameBalanceInvariantTest : public testing::TestWithParam<InvariantCase> {};

// The rows show the order of the checks: reading, then duplicates and missing or mismatched parts,
// then numbers that are infinite or below 0, then those that must be above 0, then references.
// InstantCycle has neither a cycle time nor a product and is refused for the time;
// DuplicateGenerator lacks both too and is refused for its Id. Moving a check changes which
// message such rows get.
TEST_P(GameBalanceInvariantTest, ChecksOnLoad) {
    const InvariantCase& c = GetParam();
    // Both branches are const char*, and comparing with the std::string on the left goes by
    // content. One assertion so covers refusal, wording and, for a null Message, a clean load.
    EXPECT_EQ(LoadError(c.Document), c.Message ? c.Message : "loaded");
}

// A row may break later rules too, since the first one met decides the message. To add one,
// satisfy the rules checked before yours: generators in the reference rows carry Crit and
// BaseCompletionTime for that reason. Rows ending in nullptr mark where a rule stops. Deal slots
// are positions: with one stack size record, slot 0 exists and slots 1 and -1 don't. Once there
// are deal slots, rarities 0 to 3 need a price; prices for 0, 1, 3 and 6 miss 2, EpicCard.
const InvariantCase InvariantCases[] = {
    {"DuplicateGenerator", R"({"Generators": [{"Id": "a", "Crit": {}}, {"Id": "A", "Crit": {}}]})",
     "Generators[1].Id: \"a\" is also the Id of Generators[0]"},
    {"GeneratorWithoutCrit", R"({"Generators": [{"Id": "a", "Crit": {}}, {"Id": "b"}]})",
     "Generators[1].Crit: missing; every generator needs its crit record"},
    {"DuplicateIndustry", R"({"Industries": [{"Id": "x"}, {"Id": "x"}]})", "Industries[1].Id: \"x\" is also the Id of Industries[0]"},
    {"IndustryWithoutItem", R"({"Industries": [{"Id": "x", "ProducingItem": "wheat"}, {"Id": "y"}]})",
     "Industries[1].ProducingItem: missing; every industry needs the item it produces"},
    {"IndustryWithNullItem", R"({"Industries": [{"Id": "x", "ProducingItem": null}]})",
     "Industries[0].ProducingItem: missing; every industry needs the item it produces"},
    {"DuplicateResource", R"({"Resources": [{"Id": "gold"}, {"Id": "wood"}, {"Id": "Gold"}]})",
     "Resources[2].Id: \"gold\" is also the Id of Resources[0]"},
    {"DuplicateTrade", R"({"Trades": [{"Resource": "wood"}, {"Resource": "wood"}]})",
     "Trades[1].Resource: \"wood\" is also the Resource of Trades[0]"},
    {"DuplicateTimeSkip", R"({"TimeSkips": [{"Id": "s"}, {"Id": "s"}]})", "TimeSkips[1].Id: \"s\" is also the Id of TimeSkips[0]"},
    {"DuplicateResearcher", R"({"Researchers": [{"Id": "r"}, {"Id": "r"}]})",
     "Researchers[1].Id: \"r\" is also the Id of Researchers[0]"},
    {"DuplicateRarityCost", R"({"ResearcherRankCosts": [{"Rarity": "EpicCard"}, {"Rarity": 2}]})",
     "ResearcherRankCosts[1].Rarity: EpicCard is also the Rarity of ResearcherRankCosts[0]"},
    {"ResearcherOfflineBoost", R"({"Researchers": [{"Id": "a"}, {"Id": "b", "ModType": "PrimaryCurrencyOfflineBoost"}]})",
     "Researchers[1].ModType: PrimaryCurrencyOfflineBoost (9) gives no buff; a researcher needs a mode from 0 to 8"},
    {"ResearcherModeOutOfRange", R"({"Researchers": [{"Id": "a", "ModType": 8}, {"Id": "b", "ModType": 12}]})",
     "Researchers[1].ModType: unknown value 12"},  // the reader refuses numbers outside the mode list
    {"NegativeResearcherMode", R"({"Researchers": [{"Id": "a", "ModType": -1}]})",
     "Researchers[0].ModType: unknown value -1"},
    {"ChestBonusItemTwice",
     R"({"Researchers": [{"Id": "a", "ModType": "GachaResourcePayoutMultiplier", "ModDataValues": ["wood", "ore", "Wood"]}]})",
     "Researchers[0].ModDataValues: \"wood\" is listed twice; each item takes one bonus"},
    {"OtherModesMayRepeatItems", R"({"Researchers": [{"Id": "a", "ModType": 2, "ModDataValues": ["wood", "wood"]}]})", nullptr},
    {"ChestBonusItemThatNoGeneratorMakes",
     R"({"Resources": [{"Id": "mine"}, {"Id": "gold"}, {"Id": "wood"}],
         "Generators": [{"Id": "mine", "Crit": {}, "BaseCompletionTime": 1, "Generate": {"Resource": "gold", "Qty": "1"}}],
         "Researchers": [{"Id": "a", "ModType": "GachaResourcePayoutMultiplier", "ModDataValues": ["gold", "wood"]}]})",
     "Researchers[0].ModDataValues[1]: \"wood\" is made by no generator; a chest's bonus resource is an hour of its "
     "generator's production"},
    {"ChestBonusItemsMadeByGenerators",
     R"({"Resources": [{"Id": "mine"}, {"Id": "gold"}],
         "Generators": [{"Id": "mine", "Crit": {}, "BaseCompletionTime": 1, "Generate": {"Resource": "gold", "Qty": "1"}}],
         "Researchers": [{"Id": "a", "ModType": "GachaResourcePayoutMultiplier", "ModDataValues": ["Gold"]},
                         {"Id": "b", "ModType": 2, "ModDataValues": ["wood"]}]})",
     nullptr},
    {"RankCostsOfUnequalLength", R"({"ResearcherRankCosts": [{"Rarity": 0, "Quantity": ["1", "2"], "SoftCurrency": ["5"]}]})",
     "ResearcherRankCosts[0].SoftCurrency: has 1 entries for 2 levels of Quantity; each level needs both"},
    {"DealSlotPastTheStackSizes",
     R"({"CardStoreStackSize": [{}], "CardStoreCost": [{"Rarity": 0}, {"Rarity": 1}, {"Rarity": 2}, {"Rarity": 3}],
         "DailyDealSlotChance": [{"Slot": 0}, {"Slot": 1}]})",
     "DailyDealSlotChance[1].Slot: 1 is no position in CardStoreStackSize, which has 1 records"},
    {"NegativeDealSlot", R"({"CardStoreStackSize": [{}], "DailyDealSlotChance": [{"Slot": -1}]})",
     "DailyDealSlotChance[0].Slot: -1 is no position in CardStoreStackSize, which has 1 records"},
    {"DealSlotsWithoutStackSizes", R"({"DailyDealSlotChance": [{"Slot": 0}]})",
     "DailyDealSlotChance[0].Slot: 0 is no position in CardStoreStackSize, which has 0 records"},
    {"DealRarityWithoutPrice",
     R"({"CardStoreStackSize": [{}], "CardStoreCost": [{"Rarity": 0}, {"Rarity": 1}, {"Rarity": 3}, {"Rarity": 6}],
         "DailyDealSlotChance": [{"Slot": 0}]})",
     "CardStoreCost: no record of rarity EpicCard; the card shop's deals need a price for every rarity from CommonCard to LegendaryCard"},
    {"NoDealSlotsNeedNoPrices", R"({"DailyDealSlotChance": [], "CardStoreCost": []})", nullptr},
    {"DuplicateStoreItem", R"({"Store": [{"InternalId": "p"}, {"InternalId": "p"}]})",
     "Store[1].InternalId: \"p\" is also the InternalId of Store[0]"},
    {"StoreIdsDifferInCase", R"({"Store": [{"InternalId": "Pack"}, {"InternalId": "pack"}]})", nullptr},
    {"DuplicateLootTable", R"({"GachaLootTable": [{"Id": "c"}, {"Id": "c"}]})",
     "GachaLootTable[1].Id: \"c\" is also the Id of GachaLootTable[0]"},
    {"DuplicateScript", R"({"GachaScripts": [{"GachaId": "c"}, {"GachaId": "c"}]})",
     "GachaScripts[1].GachaId: \"c\" is also the GachaId of GachaScripts[0]"},
    {"MissionTwiceInOneRank", R"({"Missions": [{"Id": "m", "Rank": 1}, {"Id": "m", "Rank": 1}]})",
     "Missions[1].Id: \"m\" is also the id of Missions[0] of the same rank"},
    {"MissionInTwoRanks", R"({"Missions": [{"Id": "m", "Rank": 1}, {"Id": "m", "Rank": 2}]})", nullptr},
    {"MissionInTwoTestGroups", R"({"Missions": [{"Id": "m", "AbTestConfig": "A"}, {"Id": "m", "AbTestConfig": "B"}]})", nullptr},
    {"MissionForAllAndOneGroup", R"({"Missions": [{"Id": "m", "AbTestConfig": "A"}, {"Id": "m"}]})",
     "Missions[1].Id: \"m\" is also the id of Missions[0] of the same rank"},
    {"EventMissionInTwoRanks",
     R"({"MiscBalance": {"WorldId": "event_desert", "RanksToTriggerOffers": "1"}, "Missions": [{"Id": "m", "Rank": 1}, {"Id": "m", "Rank": 2}]})",
     "Missions[1].Id: \"m\" is also the id of Missions[0]"},
    {"TierIdAbove63", R"({"SpecOpsRewardTrackTiers": [{"Id": 63}, {"Id": 64}]})", "SpecOpsRewardTrackTiers[1].Id: 64 is outside 0..63"},
    {"NegativeTierId", R"({"SpecOpsRewardTrackTiers": [{"Id": -1}]})", "SpecOpsRewardTrackTiers[0].Id: -1 is outside 0..63"},
    {"GiftsWithoutTrophies", R"({"SpecOpsDailyGifts": [{"Rewards": [{}, {}], "Trophy": [1]}]})",
     "SpecOpsDailyGifts[0].Trophy: has 1 entries for 2 rewards; each gift needs its tokens"},
    {"GiftGroupIdTwice", R"({"SpecOpsDailyGifts": [{"GroupId": 4}, {"GroupId": 5}, {"GroupId": 4}]})",
     "SpecOpsDailyGifts[2].GroupId: 4 is also the GroupId of SpecOpsDailyGifts[0]"},
    {"BattlePassTemplateIdTwice", R"({"SpecOpsData": [{"Id": 3}, {"Id": 4}, {"Id": 3}]})",
     "SpecOpsData[2].Id: 3 is also the Id of SpecOpsData[0]"},
    {"BattlePassRewardIdTwice", R"({"SpecOpsRewardSizeConfig": [{"Id": 9}, {"Id": 9}]})",
     "SpecOpsRewardSizeConfig[1].Id: 9 is also the Id of SpecOpsRewardSizeConfig[0]"},
    // The pass draws from its unlock rank (2) to the last rank (4); below it nothing is needed.
    {"BattlePassMissionsAtEveryRank",
     R"({"Ranks": [{"Rank": 1}, {"Rank": 2}, {"Rank": 3}, {"Rank": 4}], "BattlepassConfig": {"UnlockRank": 2},
         "SpecOpsData": [{"Id": 1, "RankMin": 2, "RankMax": 3, "RewardSize": "Small"}, {"Id": 2, "RankMin": 4, "RankMax": 9, "RewardSize": "Large"}],
         "SpecOpsRewardSizeConfig": [{"Id": 1, "RankMin": 1, "RankMax": 3, "RewardSize": "Small"}, {"Id": 2, "RankMin": 4, "RankMax": 4, "RewardSize": "Large"}]})",
     nullptr},
    {"BattlePassRankWithoutTemplate",
     R"({"Ranks": [{"Rank": 1}, {"Rank": 2}, {"Rank": 3}, {"Rank": 4}], "BattlepassConfig": {"UnlockRank": 2},
         "SpecOpsData": [{"Id": 1, "RankMin": 2, "RankMax": 2}, {"Id": 2, "RankMin": 3, "RankMax": 3, "Condition": {"ConditionType": "RankReachedInLte"}}],
         "SpecOpsRewardSizeConfig": [{"Id": 1, "RankMin": 1, "RankMax": 9}]})",
     "SpecOpsData: no mission template for rank 3; the battle pass draws one at every rank from 2 "
     "(BattlepassConfig.UnlockRank) to the last rank"},
    {"BattlePassTemplateWithoutReward",
     R"({"Ranks": [{"Rank": 1}, {"Rank": 2}, {"Rank": 3}], "BattlepassConfig": {"UnlockRank": 1},
         "SpecOpsData": [{"Id": 1, "RankMin": 1, "RankMax": 3}, {"Id": 2, "RankMin": 2, "RankMax": 3, "RewardSize": "Medium"}],
         "SpecOpsRewardSizeConfig": [{"Id": 1, "RankMin": 1, "RankMax": 3}, {"Id": 2, "RankMin": 3, "RankMax": 3, "RewardSize": "Medium"}]})",
     "SpecOpsData[1].RewardSize: no SpecOpsRewardSizeConfig entry of size Medium for rank 2, at which the battle pass "
     "draws this template"},
    {"OfferRanksNotNumbers", R"({"MiscBalance": {"RanksToTriggerOffers": "5.x.15"}})",
     "MiscBalance.RanksToTriggerOffers: \"5.x.15\" is not a list of rank numbers separated by \".\""},
    {"OfferRanksMissing", R"({"MiscBalance": {}})",
     "MiscBalance.RanksToTriggerOffers: \"\" is not a list of rank numbers separated by \".\""},
    {"OfferRanksWithSpaces", R"({"MiscBalance": {"RanksToTriggerOffers": " 5. 10"}})", nullptr},
    {"ZeroConversionRatio", R"({"MiscBalance": {"RanksToTriggerOffers": "5", "hardToSoftCurrencyConversionRatio": "0"}})",
     "MiscBalance.HardToSoftCurrencyConversionRatio: must be greater than 0"},
    {"NegativeConversionRatio", R"({"MiscBalance": {"RanksToTriggerOffers": "5", "HardToSoftCurrencyConversionRatio": "-2"}})",
     "MiscBalance.HardToSoftCurrencyConversionRatio: must be greater than 0"},
    {"NullConversionRatio", R"({"MiscBalance": {"RanksToTriggerOffers": "5", "HardToSoftCurrencyConversionRatio": null}})", nullptr},

    // Numbers: finite and not below 0 everywhere, by the place the walk reached.
    // A big-number text "NaN" reads as 0 (with a warning), as in saves; an infinite one is refused.
    {"InfiniteCost", R"({"Generators": [{"Crit": {}, "Cost": [{"Qty": "1"}, {"Qty": "-Infinity"}]}]})",
     "Generators[0].Cost[1].Qty: -Infinity is not a finite number"},
    {"InfiniteOutput", R"({"Generators": [{"Crit": {}, "Generate": {"Resource": "gold", "Qty": "Infinity"}}]})",
     "Generators[0].Generate.Qty: Infinity is not a finite number"},
    {"NegativeCycleTime", R"({"Generators": [{"Crit": {}, "BaseCompletionTime": -5}]})",
     "Generators[0].BaseCompletionTime: -5 is below 0"},
    {"InfiniteBoostTime", R"({"BoostData": {"MaxTime": "Infinity"}})", "BoostData.MaxTime: Infinity is not a finite number"},
    {"BackwardTimeSkip", R"({"TimeSkips": [{"Id": "s", "Duration": "-Infinity"}]})",
     "TimeSkips[0].Duration: -Infinity is not a finite number"},
    {"NegativeReward", R"({"Missions": [{"Id": "m", "Reward": {"Reward": 1, "RewardId": "gold", "Value": "-100"}}]})",
     "Missions[0].Reward.Value: -100 is below 0"},
    {"NegativeMissionCount", R"({"Ranks": [{"Rank": 1}, {"Rank": 2, "ActiveMissionCount": -1}]})",
     "Ranks[1].ActiveMissionCount: -1 is below 0"},
    {"NegativeRank", R"({"SpecOpsData": [{"RankMin": -2}]})", "SpecOpsData[0].RankMin: -2 is below 0"},
    {"NegativePrice", R"({"Store": [{"InternalId": "p", "Price": {"GameCurrency": {"Resource": "hardcurrency", "Qty": "-50"}}}]})",
     "Store[0].Price.GameCurrency.Qty: -50 is below 0"},
    {"InfinityInADictionary", R"({"CardToSoftCurrencyConversion": {"CommonCard": "1", "EpicCard": "Infinity"}})",
     "CardToSoftCurrencyConversion[EpicCard]: Infinity is not a finite number"},
    {"OrdersAndOperandsMayBeNegative",
     R"({"GachaLootTable": [{"Id": "c", "SortingOrder": -1}], "Segments": [{"Id": "s", "Priority": -3, "Triggers": [{"Value": -5}]}]})",
     nullptr},
    {"InstantCycle", R"({"Generators": [{"Crit": {}}]})", "Generators[0].BaseCompletionTime: must be greater than 0"},
    {"FreeTrade", R"({"Trades": [{"Resource": "wood", "CostExponent": "1.2"}]})", "Trades[0].CostMultiplier: must be greater than 0"},
    {"NoCardRefreshPeriod", R"({"MiscBalance": {"RanksToTriggerOffers": "5", "CardRefreshTime": 0}})",
     "MiscBalance.CardRefreshTime: must be greater than 0"},
    {"NoCardStacks", R"({"GachaStackSplit": [{"CardSplit": 2}, {"CardSplit": 0}]})", "GachaStackSplit[1].CardSplit: must be greater than 0"},
    {"AirDropsEveryFrame", R"({"CaravanConfig": [{"CaravanDuration": "2m", "CaravanIntervalMultiplier": "1.1"}]})",
     "CaravanConfig[0].CaravanBaseInterval: must be greater than 0"},
    {"AirDropsShownForNoTime",
     R"({"CaravanConfig": [{"CaravanBaseInterval": "10m", "CaravanIntervalMultiplier": "1.1"}]})",
     "CaravanConfig[0].CaravanDuration: must be greater than 0"},
    {"AirDropIntervalsThatShrinkToNothing",
     R"({"CaravanConfig": [{"CaravanBaseInterval": "10m", "CaravanDuration": "2m", "CaravanIntervalMultiplier": "0"}]})",
     "CaravanConfig[0].CaravanIntervalMultiplier: must be greater than 0"},
    {"FreeExtraTrackRewards", R"({"SpecOpsRewardTrackSystemConfig": {"RewardTrackDurationInDays": 28}})",
     "SpecOpsRewardTrackSystemConfig.ExtraTrackRequiredPoints: must be greater than 0"},

    // References: every id a record names is defined where it refers to.
    {"GeneratorCostsAnUnknownResource",
     R"({"Resources": [{"Id": "gold"}, {"Id": "mine"}], "Generators": [{"Id": "mine", "Crit": {}, "BaseCompletionTime": 1,
         "Generate": {"Resource": "gold"}, "Cost": [{"Resource": "gold"}, {"Resource": "Gems"}]}]})",
     "Generators[0].Cost[1].Resource: \"gems\" is no resource"},
    {"GeneratorMakesAnUnknownResource",
     R"({"Resources": [{"Id": "mine"}], "Generators": [{"Id": "mine", "Crit": {}, "BaseCompletionTime": 1, "Generate": {"Resource": "gems"}}]})",
     "Generators[0].Generate.Resource: \"gems\" is no resource"},
    {"GeneratorMakesNothing", R"({"Resources": [{"Id": "mine"}], "Generators": [{"Id": "mine", "Crit": {}, "BaseCompletionTime": 1}]})",
     "Generators[0].Generate.Resource: null is no resource"},
    {"GeneratorWithoutItsCount",
     R"({"Resources": [{"Id": "gold"}], "Generators": [{"Id": "drill", "Crit": {}, "BaseCompletionTime": 1, "Generate": {"Resource": "gold"}}]})",
     "Generators[0].Id: \"drill\" is no resource; the count of a generator is the resource of its id"},
    {"GeneratorInAnUnknownIndustry",
     R"({"Resources": [{"Id": "mine"}], "Generators": [{"Id": "mine", "Crit": {}, "BaseCompletionTime": 1, "Generate": {"Resource": "mine"},
         "IndustryId": "quarry"}]})",
     "Generators[0].IndustryId: \"quarry\" is no industry"},
    {"GeneratorShownByAnUnknownIndustry",
     R"({"Resources": [{"Id": "mine"}], "Generators": [{"Id": "mine", "Crit": {}, "BaseCompletionTime": 1, "Generate": {"Resource": "mine"},
         "Visible": [null, {"ConditionType": "IndustryUnlocked", "ConditionId": "quarry"}]}]})",
     "Generators[0].Visible[1].ConditionId: \"quarry\" is no industry"},
    {"GeneratorUnlockedByAnUnknownResource",
     R"({"Resources": [{"Id": "mine"}], "Generators": [{"Id": "mine", "Crit": {}, "BaseCompletionTime": 1, "Generate": {"Resource": "mine"},
         "Unlock": {"ConditionType": 3, "Threshold": "5", "ConditionId": "gems"}}]})",
     "Generators[0].Unlock.ConditionId: \"gems\" is no resource"},
    {"ScienceLimitOfAnUnknownGenerator", R"({"GeneratorObjectiveLimits": [{"GeneratorId": "drill"}]})",
     "GeneratorObjectiveLimits[0].GeneratorId: \"drill\" is no generator"},
    {"IndustryProducesAnUnknownItem", R"({"Industries": [{"Id": "farm", "ProducingItem": "wheat"}]})",
     "Industries[0].ProducingItem: \"wheat\" is no resource"},
    {"IndustryUnlockedWithAnUnknownItem",
     R"({"Resources": [{"Id": "wheat"}], "Industries": [{"Id": "farm", "ProducingItem": "wheat", "UnlockCostResourceId": "gems"}]})",
     "Industries[0].UnlockCostResourceId: \"gems\" is no resource"},
    {"TradeOfAnUnknownResource", R"({"Trades": [{"Resource": "wood", "CostExponent": "1.2", "CostMultiplier": "10"}]})",
     "Trades[0].Resource: \"wood\" is no resource"},
    {"UnknownPrimaryResource", R"({"MiscBalance": {"RanksToTriggerOffers": "5", "PrimaryResourceId": "gold"}})",
     "MiscBalance.PrimaryResourceId: \"gold\" is no resource"},
    {"UnknownPrimaryGenerator", R"({"Resources": [{"Id": "gold"}], "MiscBalance": {"RanksToTriggerOffers": "5", "PrimaryResourceId": "gold",
         "PrimaryGeneratorId": "mine"}})",
     "MiscBalance.PrimaryGeneratorId: \"mine\" is no generator"},
    {"MissionRewardsAnUnknownResource", R"({"Missions": [{"Id": "m", "Reward": {"Reward": "Resources", "RewardId": "gems", "Value": "1"}}]})",
     "Missions[0].Reward.RewardId: \"gems\" is no resource"},
    {"TokensAndCardsAreItems",
     R"({"MiscBalance": {"RanksToTriggerOffers": "5", "EventToken": "trophy"}, "Researchers": [{"Id": "bob"}],
         "Missions": [{"Id": "m", "Condition": {"ConditionType": 3, "ConditionId": "bob"}, "Reward": {"Reward": 1, "RewardId": "Trophy"}}]})",
     nullptr},
    {"MissionRewardsAnUnknownTimeSkip", R"({"TimeSkips": [{"Id": "skip_1h"}], "Missions": [{"Id": "m", "Reward": {"Reward": 3, "RewardId": "skip_2h"}}]})",
     "Missions[0].Reward.RewardId: \"skip_2h\" is no time skip"},
    {"RankRewardsAnUnknownRarity", R"({"Ranks": [{"Rank": 1}, {"Rank": 2, "RewardType": "ResearcherByRarity", "RewardId": "ShinyCard"}]})",
     "Ranks[1].RewardId: \"ShinyCard\" is no rarity"},
    {"RarityByNameOrNumber", R"({"Ranks": [{"RewardType": 2, "RewardId": "EpicCard"}, {"RewardType": 2, "RewardId": "3"}]})", nullptr},
    {"RewardOfAnUnknownResearcher", R"({"Missions": [{"Id": "m", "Reward": {"Reward": "Researcher", "RewardId": "bob"}}]})",
     "Missions[0].Reward.RewardId: \"bob\" is no researcher"},
    {"StoreItemGivesAnUnknownChest",
     R"({"GachaLootTable": [{"Id": "normal_chest"}], "Store": [{"InternalId": "p", "Rewards": [{"Reward": 5, "RewardId": "normal_chest"},
         {"Reward": 5, "RewardId": "golden_chest"}]}]})",
     "Store[0].Rewards[1].RewardId: \"golden_chest\" is no chest"},
    {"MissionWatchesAnUnknownTrade", R"({"Missions": [{"Id": "m", "Condition": {"ConditionType": "TradesSinceSubscription", "ConditionId": "wood"}}]})",
     "Missions[0].Condition.ConditionId: \"wood\" is no trade"},
    {"RankConditionWithoutRank", R"({"Missions": [{"Id": "m", "Condition": {"ConditionType": "RankReached"}}]})",
     "Missions[0].Condition.Threshold: missing; a rank condition needs the rank to reach"},
    {"CardsOfNoRarity", R"({"Missions": [{"Id": "m", "Condition": {"ConditionType": 8, "ConditionId": "Shiny"}}]})",
     "Missions[0].Condition.ConditionId: \"Shiny\" is neither \"any\" nor a rarity"},
    {"CardsOfAnyOrOneRarity",
     R"({"Missions": [{"Id": "m", "Condition": {"ConditionType": 8, "ConditionId": "Any"}}, {"Id": "n", "Condition": {"ConditionType": 8, "ConditionId": "RareCard"}}]})",
     nullptr},
    {"AirDropsOfAnUnknownResource", R"({"Missions": [{"Id": "m", "Condition": {"ConditionType": 14, "ConditionId": "gems"}}]})",
     "Missions[0].Condition.ConditionId: \"gems\" is neither \"any\" nor a resource"},
    {"PriceInAnUnknownCurrency", R"({"Store": [{"InternalId": "p", "Price": {"GameCurrency": {"Resource": "gems", "Qty": "5"}}}]})",
     "Store[0].Price.GameCurrency.Resource: \"gems\" is no resource"},
    {"PriceOfAnUnknownProduct",
     R"({"PurchaseData": [{"Id": "com.example.pack1"}], "Store": [{"InternalId": "p", "Price": {"PurchaseId": "com.example.pack2"}}]})",
     "Store[0].Price.PurchaseId: \"com.example.pack2\" is no product"},
    {"OfferOfAnUnknownStoreItem", R"({"Store": [{"InternalId": "Pack"}], "OfferPools": [{"OfferDataList": [{"ItemId": "Pack"}, {"ItemId": "pack"}]}]})",
     "OfferPools[0].OfferDataList[1].ItemId: \"pack\" is no store item"},
    {"OfferForAnUnknownSegment", R"({"Segments": [{"Id": "all"}], "OfferPools": [{"SegmentId": "whales"}]})",
     "OfferPools[0].SegmentId: \"whales\" is no segment"},
    {"ScriptOfAChestWithoutLootTable", R"({"GachaScripts": [{"GachaId": "tutorial_chest", "MimicGachaId": "normal_chest"}]})",
     "GachaScripts[0].GachaId: \"tutorial_chest\" is no chest"},
    {"ScriptDealsAnUnknownResearcher",
     R"({"GachaLootTable": [{"Id": "c"}], "GachaScripts": [{"GachaId": "c", "MimicGachaId": "c", "Card": [{"Id": "bob", "Value": "3"}]}]})",
     "GachaScripts[0].Card[0].Id: \"bob\" is no researcher"},
    {"FreeCycleOfAnUnknownChest", R"({"GachaLootTable": [{"Id": "c"}], "GachaScripts": [{"GachaId": "c", "MimicGachaId": "c"}],
         "GachaFreeCycle": [{"Cycle": ["c", "d"], "ScriptId": "c"}]})",
     "GachaFreeCycle[0].Cycle[1]: \"d\" is no chest"},
    {"FreeCycleOfAnUnknownScript", R"({"GachaLootTable": [{"Id": "c"}], "GachaFreeCycle": [{"Cycle": ["c"], "ScriptId": "c"}]})",
     "GachaFreeCycle[0].ScriptId: \"c\" is no scripted chest"},
    {"BattlePassMissionWatchesAnUnknownResource", R"({"SpecOpsData": [{"Condition": {"ConditionType": 4, "ConditionId": "gems"}}]})",
     "SpecOpsData[0].Condition.ConditionId: \"gems\" is no resource"},
    {"BattlePassTierPaysAnUnknownChest",
     R"({"SpecOpsRewardTrackTiers": [{"Id": 0, "NormalReward": {"Reward": 0}, "PremiumReward": {"Reward": "Gacha", "RewardId": "epic_chest"}}]})",
     "SpecOpsRewardTrackTiers[0].PremiumReward.RewardId: \"epic_chest\" is no chest"},
    {"DailyGiftPaysAnUnknownResource", R"({"SpecOpsDailyGifts": [{"Rewards": [{"Reward": 1, "RewardId": "mana"}], "Trophy": [5]}]})",
     "SpecOpsDailyGifts[0].Rewards[0].RewardId: \"mana\" is no resource"},
};

// The names become the last part of the test names, as in
// GameBalanceTest/GameBalanceInvariantTest.ChecksOnLoad/FreeTrade, so a single row can be picked
// with a filter. GoogleTest requires them to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(GameBalanceTest, GameBalanceInvariantTest, testing::ValuesIn(InvariantCases),
                         [](const testing::TestParamInfo<InvariantCase>& info) { return std::string(info.param.Name); });

TEST(GameBalanceTest, WritesWhatItReadsWithTheSameFieldLists) {
    // The written form is the reference, not the fixture text, because reading already evens out
    // letter case and drops unknown members. With OmitNulls, absent values are left out and come
    // back as absent.
    const Platform::Json::Document written = Platform::Json::Write(Fixture(), {.OmitNulls = true});
    // Goes through text and FromJson, so the written balance must also pass all the loading checks
    // again.
    const GameBalance reread = GameBalance::FromJson(written.dump());
    // Finds a value that is changed or lost on the way through the second reading. A member
    // missing from the field lists would be missing in both documents and go unnoticed here; the
    // value tests above cover that for the members they look at.
    EXPECT_EQ(Platform::Json::Write(reread, {.OmitNulls = true}), written);

    // A store record, as the saved card-shop deals hold it: fields in order, numbers for enums,
    // absent price parts left out.
    const Platform::Json::Document pack = Platform::Json::Write((*Fixture().Store)[0], {.OmitNulls = true});
    // The exact text fixes the order of the fields; a document that sorted its keys would begin
    // with BundleTheme. Only nulls are dropped: empty texts and false are written, while the
    // absent GameCurrency is not. Big numbers are written as strings ("100"), plain ones as
    // numbers (199).
    EXPECT_EQ(pack.dump(),
              R"({"Name":"Handful of crystals","InternalId":"Pack1","ItemClass":0,"Price":{"PurchaseId":"com.example.pack1"},)"
              R"("InnerPrice":199,"Currency":"","Tags":["best"],"Rewards":[{"Reward":1,"RewardId":"hardcurrency","Value":"100"}],)"
              R"("CustomData":"","BundleTheme":"","IsBought":false})");
    // Reads one record alone, without a balance around it and thus without a lookup of its ids in
    // other tables. The id keeps its capital letter, since store ids don't fold as item ids do.
    EXPECT_EQ(Platform::Json::Read<Store::StoreData>(pack).InternalId, TypedEntities::StoreItemId("Pack1"));
}

}  // namespace
