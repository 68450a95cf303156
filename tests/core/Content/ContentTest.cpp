// The game's own content in resources/Balance: every world's balance and the events config load
// through the balance reader, and every rule the game logic relies on holds for them. Each check
// collects the places that break it ("main: Missions[12].Condition: ..."), so one run lists them all.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Balance/Events/EventsConfig.h"
#include "Balance/GameBalance.h"
#include "resources/ResourceFolder.h"

namespace {

using namespace Balance;
using Balance::Events::EventsConfig;
using Balance::Rewards::RewardData;
using Balance::Rewards::RewardType;
using Balance::Store::GachaLootType;
using Balance::Store::StoreItemType;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::Level;
using TypedEntities::TimeSkipId;
using TypedEntities::WorldId;
using ::testing::IsEmpty;

using Problems = std::vector<std::string>;

// Looks the value up in the enum's name list and returns the first matching entry. A value with no
// entry comes back as its decimal number, so a problem message can still be built for a number
// that stands for no enumerator, which is how the "is no reward kind" and "is no condition kind"
// reports get their text.
template <typename E>
std::string NameOf(E value) {
    for (const auto& entry : Platform::Json::EnumNames<E>::List) {
        if (entry.Value == value) return std::string(entry.Name);
    }
    return std::to_string(static_cast<int>(value));
}

// The rarity a reward or a condition names, matched exactly as the game parses it.
std::optional<Rarity> ParseRarity(const std::string& name) {
    for (const auto& entry : Platform::Json::EnumNames<Rarity>::List) {
        if (entry.Name == name) return entry.Value;
    }
    // An empty result, not a default rarity, lets callers report the misspelled name. The match is
    // case-sensitive and on the whole string.
    return std::nullopt;
}

// Builds the location part of a problem message: At("Missions", 12, "Condition") gives
// "Missions[12].Condition", and without a field it gives "Missions[12]". The index is the
// zero-based position in the table, so Ranks[0] is the record of rank 1.
std::string At(const std::string& table, std::size_t index, const std::string& field = "") {
    return table + "[" + std::to_string(index) + "]" + (field.empty() ? "" : "." + field);
}

// Not-a-number and infinity are ruled out before the comparison, because an infinite amount would
// otherwise count as positive. Zero fails here and passes in NonNegative; choose between the two
// by whether an amount of zero makes sense in the content.
bool Positive(const BigDouble& value) { return !BigDouble::IsNaN(value) && !BigDouble::IsInfinity(value) && value > BigDouble(0.0); }
bool NonNegative(const BigDouble& value) {
    return !BigDouble::IsNaN(value) && !BigDouble::IsInfinity(value) && value >= BigDouble(0.0);
}

// One world's balance with the id sets that the checks look things up in.
struct World {
    // Also the file name under Balance/ from which Load reads the world, and the prefix of the
    // problem messages about it.
    std::string id;
    GameBalance b;
    // Load fills these from the tables. The sets shared and resettable are subsets of resources,
    // picked by the flags of each resource record. An absent table leaves its set empty, so
    // lookups then fail as unknown ids instead of crashing.
    std::set<ItemId> resources, shared, resettable, researchers, generators, industries, trades, chests, scripts;
    std::set<TimeSkipId> skips;
    // The number of rank records. Ranks count from 1, so this is also the highest rank, as long as
    // the records are in order; RanksAndMissionsCanAllBeReached checks that order. It stays 0 when
    // the world has no Ranks table.
    int lastRank = 0;

    // Dereferences the optional without a check, so MiscBalance has to be present before the call.
    // The parameterized tests get that guarantee for their own world from SetUp.
    const MiscData& Misc() const { return *b.MiscBalance; }
    bool IsMain() const { return id == "main"; }

    // Returns the first generator whose output is the item, or null when nothing makes it. The
    // pointer goes into this world's own table, so it lasts as long as the World object does.
    // Generators must be present.
    const GeneratorData* Producer(const ItemId& item) const {
        for (const GeneratorData& g : *b.Generators) {
            if (g.Generate.Resource() == item) return &g;
        }
        return nullptr;
    }
    // Null means that no researcher has the id; callers must test for it before using the result.
    // The table itself must be present.
    const ResearcherData* Researcher(const ItemId& rid) const {
        for (const ResearcherData& r : *b.Researchers) {
            if (r.Id == rid) return &r;
        }
        return nullptr;
    }
    // A researcher of the rarity can be dealt at the rank (chests, card shop, rewards by rarity).
    bool Available(Rarity rarity, int rank) const {
        // The unlock rank is inclusive: a researcher unlocking at rank 5 counts at ranks 5, 6 and
        // above. A rarity once available therefore stays available as the rank grows, which is why
        // the reward checks only need to look at the lowest rank at which a reward can be paid.
        return std::any_of(b.Researchers->begin(), b.Researchers->end(), [&](const ResearcherData& r) {
            return r.Rarity == rarity && r.PlayerRankUnlock.Value() <= rank;
        });
    }
};

// Built once, on first use, from the path that the build passes in as a macro. Being a
// function-local static, it outlives every caller, so handing out a reference is fine.
const Platform::ResourceFolder& Folder() {
    static const Platform::ResourceFolder folder(BRINDLEMOOR_TEST_RESOURCES);
    return folder;
}

// Throws instead of returning an empty text, so a missing file fails the running test with the
// path in the message and does not surface later as a confusing parse error.
std::string Text(const std::string& path) {
    std::optional<std::string> text = Folder().LoadText(path);
    if (!text) throw std::runtime_error("no resource " + path);
    return *text;
}

// Collects one id field of every record, with the field given as a pointer to member. An absent
// table yields an empty set, which lets Load finish for an incomplete world so that MissingTables
// can name what it lacks. Repeated ids collapse into one entry, so this set cannot be used to find
// duplicates.
template <typename T>
std::set<T> Ids(const auto& table, auto member) {
    std::set<T> out;
    if (table) {
        for (const auto& record : *table) out.insert(record.*member);
    }
    return out;
}

// Parses the balance first and then derives the lookup sets from it, so the sets and the tables
// always describe the same data. It tolerates absent tables; a missing file or an exception from
// the reader passes on to the caller.
World Load(const std::string& id) {
    World w;
    w.id = id;
    w.b = GameBalance::FromJson(Text("Balance/" + id));  // the reader checks its own invariants here
    const GameBalance& b = w.b;
    // Resources are walked by hand and not through Ids, because one pass sorts each record into up
    // to three sets according to its flags.
    if (b.Resources) {
        for (const ResourceData& r : *b.Resources) {
            w.resources.insert(r.Id);
            if (r.SharedData) w.shared.insert(r.Id);
            if (r.Resettable) w.resettable.insert(r.Id);
        }
    }
    w.researchers = Ids<ItemId>(b.Researchers, &ResearcherData::Id);
    w.generators = Ids<ItemId>(b.Generators, &GeneratorData::Id);
    w.industries = Ids<ItemId>(b.Industries, &IndustryData::Id);
    w.trades = Ids<ItemId>(b.Trades, &TradesData::Resource);
    w.chests = Ids<ItemId>(b.GachaLootTable, &Store::GachaLootTableData::Id);
    w.scripts = Ids<ItemId>(b.GachaScripts, &Store::GachaScriptData::GachaId);
    w.skips = Ids<TimeSkipId>(b.TimeSkips, &TimeSkipData::Id);
    w.lastRank = b.Ranks ? static_cast<int>(b.Ranks->size()) : 0;
    return w;
}

// Parsed once and then shared by the tests. If reading throws, the static stays uninitialized, so
// the next call tries again and that test fails with the same message.
const EventsConfig& Events() {
    static const EventsConfig config = EventsConfig::FromJson(Text("Balance/EventsConfig"));
    return config;
}

// The main world, then every event world the schedule names, each once.
const std::vector<World>& Worlds() {
    // The vector is filled completely before anyone sees it and never changes afterwards, so
    // references to a World and pointers into its tables stay valid for the whole run. If any
    // single world fails to load, the initialization is abandoned, and each test that asks for the
    // worlds repeats the attempt and fails too.
    static const std::vector<World> worlds = [] {
        std::vector<World> out;
        // The main world has to go in first: Main() simply takes the front element.
        out.push_back(Load("main"));
        std::set<std::string> seen{"main"};
        if (Events().EventsSchedule) {
            for (const auto& entry : *Events().EventsSchedule) {
                for (const WorldId& world : entry.Events) {
                    // insert reports whether the id was new, so a world that several schedule
                    // entries play is loaded once. The set starts with "main", so an entry naming
                    // it would not load it a second time either.
                    if (seen.insert(world.ToString()).second) out.push_back(Load(world.ToString()));
                }
            }
        }
        return out;
    }();
    return worlds;
}

// Relies on the order in which Worlds() loads: the main world comes first whatever the schedule
// holds.
const World& Main() { return Worlds().front(); }

// Appends one message per broken rule to out and never fails the test itself; the caller asserts
// at the end that the list is empty. The rank is the player's rank when the reward is paid. Only a
// reward drawn by rarity uses it, so callers pass the lowest rank at which the reward can arrive.
void CheckReward(const World& w, const RewardData& reward, int rank, const std::string& where, Problems& out) {
    const std::string kind = NameOf(reward.Reward);
    const auto fail = [&](const std::string& what) { out.push_back(w.id + ": " + where + ": " + kind + " " + what); };
    switch (reward.Reward) {
        case RewardType::None:
            fail("pays nothing");
            return;
        case RewardType::Resources:
            // RewardId is plain text whose meaning depends on the reward kind, so each case turns
            // it into its own id type and looks it up in the matching set of this world. The same
            // reward can thus be valid in one world and broken in another.
            if (!w.resources.contains(ItemId(reward.RewardId))) fail("names no resource \"" + reward.RewardId + "\"");
            if (!Positive(reward.Value)) fail("pays no positive amount");
            return;
        case RewardType::ResearcherByRarity: {
            const std::optional<Rarity> rarity = ParseRarity(reward.RewardId);
            if (!rarity) {
                fail("names no rarity \"" + reward.RewardId + "\"");
            } else if (!w.Available(*rarity, rank)) {
                // The rarity exists, but every researcher of it unlocks later. For example, an
                // epic reward paid at rank 3 fails when the earliest epic researcher unlocks at
                // rank 4.
                fail("has no " + reward.RewardId + " researcher to draw at rank " + std::to_string(rank));
            }
            if (!(reward.Value >= BigDouble(1.0))) fail("pays less than one card");
            return;
        }
        case RewardType::Experiment:
            if (!w.skips.contains(TimeSkipId(reward.RewardId))) fail("names no time skip \"" + reward.RewardId + "\"");
            if (!(reward.Value >= BigDouble(1.0))) fail("pays less than one time skip");
            return;
        case RewardType::Researcher:
            if (!w.researchers.contains(ItemId(reward.RewardId))) fail("names no researcher \"" + reward.RewardId + "\"");
            if (!(reward.Value >= BigDouble(1.0))) fail("pays less than one card");
            return;
        case RewardType::Gacha:
            // Only the chest id is checked for this kind; the reward's amount is not looked at.
            if (!w.chests.contains(ItemId(reward.RewardId))) fail("names no chest \"" + reward.RewardId + "\"");
            return;
    }
    // Every case above returns, so this is reached only when the stored number matches no
    // enumerator of RewardType.
    fail("is no reward kind");
}

// Checks in three steps: the kind itself, the threshold in general, then whatever the kind demands
// of its id and threshold. Like CheckReward, it only collects messages in out.
void CheckCondition(const World& w, const std::optional<ConditionData>& condition, const std::string& where, Problems& out) {
    if (!condition) return;  // absent: always satisfied
    const ConditionData& c = *condition;
    const auto fail = [&](const std::string& what) {
        out.push_back(w.id + ": " + where + ": " + NameOf(c.ConditionType) + " " + what);
    };
    const int type = static_cast<int>(c.ConditionType);
    // The kinds run from 1 to 14 without a gap, the same range that
    // CoversEveryKindOfGoalChestItemAndCard walks. A new kind has to be added in both places. The
    // early return skips the id checks, which would mean nothing for an unknown kind.
    if (type < 1 || type > 14) {
        fail("is no condition kind");
        return;
    }
    // Zero passes here, since some kinds may use it; the kinds that need more tighten the rule in
    // the switch below. An absent threshold is left to those cases too.
    if (c.Threshold && !NonNegative(*c.Threshold)) fail("has an unusable threshold");
    const ItemId item(c.ConditionId);
    switch (c.ConditionType) {
        case ConditionType::RankReached:
        case ConditionType::RankReachedInLte:
            // A rank condition cannot do without its threshold. The test for absence comes first,
            // so an empty optional is never dereferenced.
            if (!c.Threshold || !(*c.Threshold >= BigDouble(1.0))) fail("needs a rank as its threshold");
            break;
        case ConditionType::ResourceQuantity:
        case ConditionType::ResourcesEarnedSinceSubscription:
        case ConditionType::ResourcesSpentSinceSubscription:
            if (!w.resources.contains(item)) fail("watches no resource \"" + c.ConditionId + "\"");
            // Unlike the rank kinds, these may leave the threshold out. When it is given, zero is
            // refused, because a goal of zero would be met before the player does anything.
            if (c.Threshold && !Positive(*c.Threshold)) fail("has no positive threshold");
            break;
        case ConditionType::IndustryUnlocked:
            if (!w.industries.contains(item)) fail("names no industry \"" + c.ConditionId + "\"");
            break;
        case ConditionType::TradesSinceSubscription:
            if (!w.trades.contains(item)) fail("names no trade \"" + c.ConditionId + "\"");
            break;
        case ConditionType::ResearcherCardsEarnedSinceSubscription:
            // ItemId::Any() is the wildcard for cards of whatever rarity. Any other id must be
            // spelled exactly like a rarity name, so a researcher's own id is refused here.
            if (item != ItemId::Any() && !ParseRarity(c.ConditionId)) fail("names neither any nor a rarity");
            break;
        case ConditionType::CaravansClaimedSinceSubscription:
            if (item != ItemId::Any() && !w.resources.contains(item)) fail("names neither any nor a resource");
            break;
        // The remaining kinds have no id rule in this check; they have passed only the range and
        // threshold checks above.
        default:
            break;
    }
}

// The buff value of a researcher at a level, as the researchers module computes it.
double BuffValue(const ResearcherData& r, int level) {
    const BigDouble L(level);
    // The sum of an exponential, a linear and a quadratic part, scaled by the output rate. With
    // ExpoMultiplier 1, ExpoGrowth 2, BasePower 1, CurveModifier 0.5, UpgradePower 0.1 and rate 2,
    // level 3 gives 8 + (1 + 1.5) + 0.9 = 11.4, times 2 = 22.8. If the game's formula changes,
    // this copy must follow, or the check for harmful levels judges the wrong numbers.
    BigDouble value = r.ExpoMultiplier * BigDouble::Pow(r.ExpoGrowth, static_cast<std::int64_t>(level)) +
                      ((r.BasePower + r.CurveModifier * L) + r.UpgradePower * BigDouble(level * level));
    return (value * r.ResearchOutputRate).ToDouble();
}

// The lowest rank at which a store item can reach the player: rank 1 for items of the shop, the
// lowest rank of the segments whose offers sell it for items sold only through offers.
int LowestRankSold(const World& w, const Store::StoreData& item) {
    // These four classes count as always on sale, so their rewards must already work at rank 1.
    // The same strict answer is given when there are no offer pools or segments to derive a later
    // rank from.
    const bool inShop = item.ItemClass == StoreItemType::VirtualCurrencyHard || item.ItemClass == StoreItemType::Experiment ||
                        item.ItemClass == StoreItemType::VirtualCurrencySoft || item.ItemClass == StoreItemType::Gacha;
    if (inShop || !w.b.OfferPools || !w.b.Segments) return 1;
    // Starts at the highest rank and is only lowered, so an item that no pool with a known segment
    // sells ends up at the last rank.
    int lowest = w.lastRank;
    for (const auto& pool : *w.b.OfferPools) {
        const bool sells = std::any_of(pool.OfferDataList.begin(), pool.OfferDataList.end(),
                                       [&](const auto& offer) { return offer.ItemId == item.InternalId; });
        if (!sells || !pool.SegmentId) continue;
        for (const auto& segment : *w.b.Segments) {
            if (segment.Id != *pool.SegmentId) continue;
            // All triggers of a segment are taken together, so its highest ">=" rank decides:
            // triggers "rank >= 3" and "rank >= 5" give 5. Triggers of other types or with other
            // operators are ignored, and a segment without a matching one is open from rank 1.
            int from = 1;
            for (const auto& trigger : segment.Triggers) {
                if (trigger.Type == TypedEntities::SegmentTrigger::Rank &&
                    trigger.Operator == TypedEntities::CompareFunction::GEqual) {
                    from = std::max(from, trigger.Value);
                }
            }
            // Across segments it is the other way round: the item arrives as soon as one of them
            // sells it, so segments starting at ranks 5 and 8 give 5.
            lowest = std::min(lowest, from);
        }
    }
    // Keeps the result a valid rank even for a world without rank records, where lastRank is 0.
    return std::max(1, lowest);
}

// The tables the modules of a world read, absent or empty where the modules need content.
Problems MissingTables(const World& w) {
    const GameBalance& b = w.b;
    Problems p;
    // The argument is evaluated before the call, so each line below must test that the optional
    // holds a value before it looks inside, in that order. Tables checked with has_value() alone
    // may be empty; the modules need them to exist but can do without rows.
    const auto need = [&](bool present, const char* table) {
        if (!present) p.push_back(w.id + ": " + table + " is absent");
    };
    need(b.MiscBalance.has_value(), "MiscBalance");
    need(b.Generators && !b.Generators->empty(), "Generators");
    need(b.Industries && !b.Industries->empty(), "Industries");
    need(b.Resources && !b.Resources->empty(), "Resources");
    need(b.Trades && !b.Trades->empty(), "Trades");
    // Two records are the minimum for a rank-up: the first describes the rank a player starts in,
    // and only the second has a mission target and a reward.
    need(b.Ranks && b.Ranks->size() >= 2, "Ranks");
    need(b.Missions && !b.Missions->empty(), "Missions");
    need(b.Researchers && !b.Researchers->empty(), "Researchers");
    need(b.ResearcherRankCosts && !b.ResearcherRankCosts->empty(), "ResearcherRankCosts");
    need(b.BoostData.has_value(), "BoostData");
    need(b.TimeSkips && !b.TimeSkips->empty(), "TimeSkips");
    need(b.Store && !b.Store->empty(), "Store");
    need(b.PurchaseData.has_value(), "PurchaseData");
    need(b.GachaLootTable && !b.GachaLootTable->empty(), "GachaLootTable");
    need(b.GachaScripts.has_value(), "GachaScripts");
    need(b.GachaStackSplit.has_value(), "GachaStackSplit");
    need(b.FreeGachaData.has_value(), "FreeGachaData");
    // ChestsAndTheCardShopDealCards reads the first record of this table directly, so both the
    // record and its list of chests have to be there.
    need(b.GachaFreeCycle && !b.GachaFreeCycle->empty() && !b.GachaFreeCycle->front().Cycle.empty(), "GachaFreeCycle");
    need(b.CardStoreCost && b.CardStoreStackSize && b.DailyDealSlotChance && !b.DailyDealSlotChance->empty(), "card shop tables");
    need(b.CaravanConfig && !b.CaravanConfig->empty(), "CaravanConfig");
    need(b.Caravans && !b.Caravans->empty(), "Caravans");
    need(b.CaravansModifiers.has_value(), "CaravansModifiers");
    need(b.OfferPools.has_value(), "OfferPools");
    need(b.Segments && !b.Segments->empty(), "Segments");  // weekday and weekend offers ask for a segment
    need(b.GeneratorObjectiveLimits.has_value(), "GeneratorObjectiveLimits");
    // The battle pass and the daily gifts are required of the main world only. A check that reads
    // these tables has to stay behind IsMain() or use Main().
    if (w.IsMain()) {
        need(b.BattlepassConfig && b.SpecOpsSystemConfig && b.SpecOpsRewardTrackSystemConfig, "battle-pass settings");
        need(b.SpecOpsData && b.SpecOpsRewardSizeConfig && b.SpecOpsRewardTrackTiers && b.SpecOpsRewardTrackSegments,
             "battle-pass tables");
        need(b.SpecOpsDailyGifts && b.DailyGiftsConfig, "daily gifts");
    }
    return p;
}

// Runs every TEST_P once per world id. A failed assertion in SetUp keeps the test body from
// running, so the bodies dereference the tables listed in MissingTables without checking again. A
// table that a new check reads belongs in that list first. The plain TESTs further down share only
// the suite name: they do not use this fixture and run no SetUp.
class ContentTest : public ::testing::TestWithParam<std::string> {
protected:
    // The world of the parameter; a test stops when the world lacks a table it needs.
    const World& W() const {
        for (const World& w : Worlds()) {
            if (w.id == GetParam()) return w;
        }
        // Reached when the list of parameters names a world that is neither "main" nor played by
        // the events schedule, since only those are loaded.
        throw std::runtime_error("no world " + GetParam());
    }
    void SetUp() override { ASSERT_THAT(MissingTables(W()), IsEmpty()); }
};

// --- every world ---------------------------------------------------------------------------------

TEST_P(ContentTest, HoldsEveryTableItsModulesRead) {
    // SetUp checks the tables; this names the check in the test list
    EXPECT_THAT(MissingTables(W()), IsEmpty());
}

// Checks the ids by which the rest of the game finds a world's basics: its own name, its
// currencies, the tokens and the primary generator. It also keeps the id spaces apart where two
// tables would otherwise claim the same id.
TEST_P(ContentTest, NamesItsWorldCurrenciesAndTokens) {
    const World& w = W();
    const MiscData& m = w.Misc();
    Problems p;
    if (m.WorldId != WorldId(w.id)) p.push_back(w.id + ": MiscBalance.WorldId is " + m.WorldId.ToString());
    const bool plainId = !w.id.empty() && std::all_of(w.id.begin(), w.id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (!plainId) p.push_back(w.id + ": a world id is lower-case letters, digits and '_'");
    // the save summary reads the hard currency under this literal id, from the shared resources
    if (m.HardCurrencyId != ItemId::Hard() || !w.shared.contains(m.HardCurrencyId)) {
        p.push_back(w.id + ": the hard currency is not the shared resource \"hardcurrency\"");
    }
    // These two may belong to the world alone, so any of its resources will do. The tokens below
    // have to be shared resources, because they are carried from world to world.
    for (const auto& [id, what] : {std::pair{m.SoftCurrencyId, "SoftCurrencyId"}, {m.PrimaryResourceId, "PrimaryResourceId"}}) {
        if (!w.resources.contains(id)) p.push_back(w.id + ": MiscBalance." + what + " names no resource");
    }
    for (const auto& [id, what] : {std::pair{m.SpecOpsTokenId, "SpecOpsTokenId"}, {m.EventToken, "EventToken"}}) {
        if (!w.shared.contains(id)) p.push_back(w.id + ": MiscBalance." + what + " is no shared resource");
    }
    // tokens live in the shared resources: every world must count the same ones
    if (m.EventToken != Main().Misc().EventToken || m.SpecOpsTokenId != Main().Misc().SpecOpsTokenId) {
        p.push_back(w.id + ": names other tokens than the main world");
    }
    // Looks for the record by id first, because the id in MiscBalance may name no generator at
    // all. The null test comes first in the condition below for the same reason.
    const GeneratorData* primary = nullptr;
    for (const GeneratorData& g : *w.b.Generators) {
        if (g.Id == m.PrimaryGeneratorId) primary = &g;
    }
    if (primary == nullptr || primary->Generate.Resource() != m.PrimaryResourceId) {
        p.push_back(w.id + ": the primary generator does not make the primary resource");
    } else if (primary->IndustryId) {
        // the offline catch-up pays the primary generator in full on top of the chains
        p.push_back(w.id + ": the primary generator belongs to an industry and would be paid twice offline");
    }
    for (const ItemId& r : w.researchers) {
        if (w.resources.contains(r)) p.push_back(w.id + ": researcher " + r.ToString() + " shares its id with a resource");
    }
    // A generator is owned in some quantity, and that quantity is kept as a resource under the
    // generator's own id. The same double use of the id lets one generator produce another, which
    // the chain check below follows.
    for (const ItemId& g : w.generators) {
        if (!w.resources.contains(g)) p.push_back(w.id + ": generator " + g.ToString() + " has no resource to count it");
    }
    EXPECT_THAT(p, IsEmpty());
}

// Checks each generator on its own, then each industry as a whole, then the trades against the
// industries. The first part reports bad records; the second finds sets of valid records that do
// not fit together.
TEST_P(ContentTest, GeneratorsFormOneChainPerIndustryWithManagersAndScience) {
    const World& w = W();
    const GameBalance& b = w.b;
    const ItemId primary = w.Misc().PrimaryResourceId;
    Problems p;
    for (std::size_t i = 0; i < b.Generators->size(); ++i) {
        const GeneratorData& g = (*b.Generators)[i];
        const std::string at = At("Generators", i);
        const auto fail = [&](const std::string& what) { p.push_back(w.id + ": " + at + " (" + g.Id.ToString() + "): " + what); };
        if (!w.resources.contains(g.Generate.Resource())) fail("makes no resource");
        if (!Positive(g.Generate.Qty())) fail("makes nothing");
        if (!(g.BaseCompletionTime.Value() > 0)) fail("has no cycle time");
        // below a quarter second only a running automated cycle pays; a manual one would never start
        if (g.GeneratorType == GeneratorType::Manual && !(g.BaseCompletionTime.Value() > 0.25)) fail("is manual and fast");
        // The chance may be zero but not negative, and the multiplier must be at least 1, so that
        // a crit never pays less than a normal cycle. A generator without crit data is fine.
        if (g.Crit && (!NonNegative(g.Crit->ChancePercent) || !(g.Crit->Multiplier >= BigDouble(1.0)))) fail("has a crit that lowers payouts");
        std::set<ItemId> costItems;
        for (std::size_t k = 0; k < g.Cost.size(); ++k) {
            const ItemQuantity& c = g.Cost[k];
            // A set of the items seen so far finds repeats. The purchase check for a new world
            // compares each cost line with the starting amount on its own, which is only right
            // when no item appears twice.
            if (!costItems.insert(c.Resource()).second) fail("names " + c.Resource().ToString() + " twice in its cost");
            if (!w.resources.contains(c.Resource())) fail("costs " + c.Resource().ToString() + ", no resource");
            if (!Positive(c.Qty())) fail("costs no positive amount");
            // nothing stalls: every cost is made by some generator of the world
            if (c.Resource() != primary && w.Producer(c.Resource()) == nullptr) fail("costs " + c.Resource().ToString() + ", which nothing makes");
        }
        for (std::size_t k = 0; k < g.Visible.size(); ++k) CheckCondition(w, g.Visible[k], At("Generators", i, "Visible"), p);
        CheckCondition(w, g.Unlock, at + ".Unlock", p);
        // What follows applies to generators listed under an industry. One outside every industry,
        // as the primary generator has to be, needs no manager, price or science reward.
        if (!g.IndustryId) continue;
        if (!w.industries.contains(*g.IndustryId)) fail("names no industry");
        if (g.Cost.empty()) fail("is listed for sale and costs nothing");
        // the production screen asks every listed generator for its manager and its science
        const bool managed = std::any_of(b.Researchers->begin(), b.Researchers->end(), [&](const ResearcherData& r) {
            return r.ModType == ResearcherModeType::GenManagerAndSpeedMult &&
                   std::find(r.TargetIds.begin(), r.TargetIds.end(), g.Id) != r.TargetIds.end();
        });
        if (!managed) fail("has no manager");
        if (!g.ObjectiveReward) {
            fail("has no science reward");
        } else if (g.ObjectiveReward->Reward != RewardType::Resources) {
            fail("has a science reward that is not resources");
        } else {
            // The reward is known to be resources at this point, a kind for which CheckReward
            // ignores the rank, so the 1 has no influence.
            CheckReward(w, *g.ObjectiveReward, 1, at + ".ObjectiveReward", p);
        }
    }
    // the offline catch-up walks each industry as one chain from its item
    for (const IndustryData& ind : *b.Industries) {
        std::vector<const GeneratorData*> members;
        for (const GeneratorData& g : *b.Generators) {
            // IndustryId is optional; an empty one compares unequal to every id, so generators
            // outside the industries never become members.
            if (g.IndustryId == ind.Id) members.push_back(&g);
        }
        if (members.empty()) p.push_back(w.id + ": industry " + ind.Id.ToString() + " has no generators");
        // Walks from the industry's item to the generator that makes it, then to the one that
        // makes that generator, and so on. If A makes ore, B makes A and C makes B, the walk goes
        // ore, A, B, C.
        ItemId last = ind.ProducingItem;
        std::set<ItemId> chained;
        // Takes exactly as many steps as there are members, and each step must find a generator
        // not met before, so finishing means that all were visited once. If two members make the
        // same item, only the first is followed and the walk runs out early. A loop is caught
        // because the id is already in the set. Either way the industry is reported once.
        for (std::size_t k = 0; k < members.size(); ++k) {
            auto next = std::find_if(members.begin(), members.end(), [&](const GeneratorData* g) { return g->Generate.Resource() == last; });
            if (next == members.end() || !chained.insert((*next)->Id).second) {
                p.push_back(w.id + ": industry " + ind.Id.ToString() + " breaks its chain after " + last.ToString());
                break;
            }
            last = (*next)->Id;
        }
        // The cost item is optional and its absence means the industry is open from the start.
        // Once it is given, an amount must come with it.
        if (ind.UnlockCostResourceId) {
            if (!w.resources.contains(*ind.UnlockCostResourceId)) p.push_back(w.id + ": industry " + ind.Id.ToString() + " costs no resource");
            if (!ind.UnlockCostResourceQty || !Positive(*ind.UnlockCostResourceQty)) p.push_back(w.id + ": industry " + ind.Id.ToString() + " has no unlock amount");
        }
        for (const auto& c : ind.VisibleConditions) CheckCondition(w, c, "industry " + ind.Id.ToString(), p);
        for (const auto& c : ind.InteractableConditions) CheckCondition(w, c, "industry " + ind.Id.ToString(), p);
    }
    // trades and industries: one trade per industry item, keyed by it
    std::set<ItemId> items;
    for (const IndustryData& ind : *b.Industries) items.insert(ind.ProducingItem);
    // Comparing whole sets catches both directions at once: an industry item without a trade and a
    // trade for an item that no industry produces.
    if (items != w.trades) p.push_back(w.id + ": the trades are not exactly the industries' items");
    for (std::size_t i = 0; i < b.Trades->size(); ++i) {
        const TradesData& t = (*b.Trades)[i];
        // The exponent must be strictly above 1; at exactly 1 the price would stay the same from
        // level to level.
        if (!Positive(t.CostMultiplier) || !(t.CostExponent > BigDouble(1.0)) || !Positive(t.PrimaryCurrencyAdd) || t.MaxLevel < 1) {
            p.push_back(w.id + ": " + At("Trades", i) + " has no rising price, payout or levels");
        }
    }
    EXPECT_THAT(p, IsEmpty());
}

// Replays the first moments of a new world from the content alone: the starting amounts, the
// industries that cost nothing, and the generators without an unlock condition. It looks for a
// first purchase and a flow of primary resource, so that a player cannot be stuck at the start.
TEST_P(ContentTest, ANewWorldCanBuyAtOnceAndEarnsItsPrimaryResource) {
    const World& w = W();
    const GameBalance& b = w.b;
    std::map<ItemId, BigDouble> start;
    for (const ResourceData& r : *b.Resources) start[r.Id] = r.StartingQty;
    std::set<ItemId> openIndustries;
    for (const IndustryData& ind : *b.Industries) {
        if (!ind.UnlockCostResourceId) openIndustries.insert(ind.Id);
    }
    // Stops here because without an open industry both searches below must fail, and their
    // messages would hide the real cause.
    ASSERT_FALSE(openIndustries.empty()) << w.id << ": no industry is open in a new world";
    bool firstPurchase = false;
    bool primaryFlows = false;
    for (const GeneratorData& g : *b.Generators) {
        if (!g.IndustryId || !openIndustries.contains(*g.IndustryId) || g.Unlock) continue;
        // Each cost line is compared with the full starting amount, and one affordable generator
        // is enough. An empty cost list also counts as affordable; the chain check reports such a
        // generator separately.
        firstPurchase |= std::all_of(g.Cost.begin(), g.Cost.end(), [&](const ItemQuantity& c) { return start[c.Resource()] >= c.Qty(); });
        // an open industry whose producer is unlocked switches its trade on, so the market pays from the start
        primaryFlows |= w.trades.contains(g.Generate.Resource());
    }
    EXPECT_TRUE(firstPurchase) << w.id << ": the starting amounts buy no generator";
    EXPECT_TRUE(primaryFlows) << w.id << ": no trade pays the primary generator in a new world";
    // The owned number of the primary generator is its starting quantity as a resource, stored
    // under the generator's id. With less than one there is nothing for the trades to add to.
    EXPECT_TRUE(start[w.Misc().PrimaryGeneratorId] >= BigDouble(1.0)) << w.id << ": a new world owns no primary generator";
}

// Goes through the ranks in order and compares each record with the missions of the rank below it,
// since those are the ones a player completes to get there. Record i describes rank i + 1, its
// reward, and the number of missions needed to reach it.
TEST_P(ContentTest, RanksAndMissionsCanAllBeReached) {
    const World& w = W();
    const GameBalance& b = w.b;
    Problems p;
    int totalTarget = 0;
    for (std::size_t i = 0; i < b.Ranks->size(); ++i) {
        const RankData& r = (*b.Ranks)[i];
        const int rank = static_cast<int>(i) + 1;
        const std::string at = At("Ranks", i);
        if (r.Rank.Value() != rank) p.push_back(w.id + ": " + at + " holds rank " + r.Rank.ToString());
        if (r.ActiveMissionCount < 1) p.push_back(w.id + ": " + at + " offers no mission at once");
        // the chest statistics multiply by these; zero would empty every chest at this rank
        for (const BigDouble& m : {r.NormalGachaMultiplier, r.PremiumGachaMultiplier, r.NormalGachaMultiplierSoftCurrency,
                                   r.PremiumGachaMultiplierSoftCurrency, r.GachaMultiplierPoints, r.GachaMultiplierTrophy}) {
            if (!Positive(m)) p.push_back(w.id + ": " + at + " has a chest multiplier of zero");
        }
        if (i == 0) {
            // an event world counts its collected missions from the rank records' targets
            if (r.Missions != 0) p.push_back(w.id + ": " + at + ".Missions of the first rank is not 0");
            // A player starts in the first rank and never ranks up into it, so its reward and
            // mission rules do not apply.
            continue;
        }
        // The total number of missions needed to climb through all ranks. With targets 0, 3 and 5
        // it is 8; event worlds must list at least that many missions, as checked after the loop.
        totalTarget += r.Missions;
        if (r.Missions < 1) p.push_back(w.id + ": " + at + " needs no missions");
        const RewardData reward{r.RewardType, r.RewardId, r.RewardQuantity};
        CheckReward(w, reward, rank - 1, at + " reward", p);  // paid while the rank below is still current
        // paid before the rank-up reset, which would take a resettable reward straight back
        if (w.IsMain() && r.RewardType == RewardType::Resources && w.resettable.contains(ItemId(r.RewardId))) {
            p.push_back(w.id + ": " + at + " pays " + r.RewardId + ", which the rank-up reset takes back");
        }
        if (w.IsMain()) {
            // the missions of the rank below, in the order they become active
            std::vector<const MissionData*> missions;
            for (const MissionData& m : *b.Missions) {
                // Counts the missions outside any test plus those of the one variant
                // "MissionTest2|A". Missions of other variants are left out, so that they do not
                // make the list look longer than what a player of this variant sees.
                if (m.Rank.Value() == rank - 1 && (!m.AbTestConfig || m.AbTestConfig->ToString() == "MissionTest2|A")) missions.push_back(&m);
            }
            // The record of rank 5 with a target of 4 needs at least four missions that belong to
            // rank 4. With fewer, the player could never leave rank 4.
            if (static_cast<int>(missions.size()) < r.Missions) {
                p.push_back(w.id + ": rank " + std::to_string(rank - 1) + " offers fewer missions than rank " + std::to_string(rank) + " needs");
            }
            // a fair mission is judged once when it is made and may never hold: it must not be one the rank needs
            for (std::size_t k = 0; k < missions.size() && static_cast<int>(k) < r.Missions; ++k) {
                const auto& c = missions[k]->Condition;
                if (c && c->ConditionType == ConditionType::RankReachedInLte) {
                    p.push_back(w.id + ": mission " + missions[k]->Id.ToString() + " needs a fair rank and is required");
                }
            }
            // the missions active when a rank begins are made before the rank-up reset, which they would
            // count as spending everything a resettable resource held
            const int activeAtStart = (*b.Ranks)[i - 1].ActiveMissionCount;
            // The count comes from the record of the rank below (index i - 1), because its
            // missions are the ones being made. Rank 2 is left out: its missions belong to rank 1,
            // where a new player starts without a rank-up and so without a reset.
            for (std::size_t k = 0; k < missions.size() && static_cast<int>(k) < activeAtStart && rank > 2; ++k) {
                const auto& c = missions[k]->Condition;
                if (c && c->ConditionType == ConditionType::ResourcesSpentSinceSubscription && w.resettable.contains(ItemId(c->ConditionId))) {
                    p.push_back(w.id + ": mission " + missions[k]->Id.ToString() + " counts the rank-up reset as spending");
                }
            }
        }
    }
    // Event worlds are judged by the total and not rank by rank, because their missions are
    // counted across the ranks.
    if (!w.IsMain() && static_cast<int>(b.Missions->size()) < totalTarget) p.push_back(w.id + ": fewer missions than its ranks need");
    for (std::size_t i = 0; i < b.Missions->size(); ++i) {
        const MissionData& m = (*b.Missions)[i];
        const int rank = m.Rank.Value();
        if (rank < 1 || rank > w.lastRank) p.push_back(w.id + ": " + At("Missions", i) + " belongs to no rank");
        CheckCondition(w, m.Condition, At("Missions", i, "Condition"), p);
        // The clamp keeps a mission with a bad rank, already reported above, from also producing a
        // misleading message about its reward. std::clamp needs its lower bound not above the
        // upper one, which SetUp ensures by demanding at least two ranks.
        CheckReward(w, m.Reward, std::clamp(rank, 1, w.lastRank), At("Missions", i, "Reward"), p);
        if (!w.IsMain() && m.Condition && m.Condition->ConditionType == ConditionType::RankReachedInLte) {
            p.push_back(w.id + ": " + At("Missions", i) + " asks a fair for a fair rank");
        }
    }
    EXPECT_THAT(p, IsEmpty());
}

// Indexes the level costs by rarity first, because the number of levels a researcher can reach,
// and so the range over which its buff is tested, follows from the costs of its rarity.
TEST_P(ContentTest, ResearchersHaveCostsTargetsAndUsefulBuffs) {
    const World& w = W();
    const GameBalance& b = w.b;
    Problems p;
    std::map<Rarity, const ResearcherRankData*> costs;
    for (const ResearcherRankData& c : *b.ResearcherRankCosts) {
        costs[c.Rarity] = &c;
        // Quantity and SoftCurrency are parallel lists with one entry per level-up, so their
        // lengths must match before they are read side by side. Cards must cost more than zero,
        // while the currency part may be free. The loop stops at the first bad entry.
        bool sound = !c.Quantity.empty() && c.Quantity.size() == c.SoftCurrency.size();
        for (std::size_t k = 0; sound && k < c.Quantity.size(); ++k) sound = Positive(c.Quantity[k]) && NonNegative(c.SoftCurrency[k]);
        if (!sound) p.push_back(w.id + ": the level costs of " + NameOf(c.Rarity) + " are not one positive cost per level");
    }
    for (std::size_t i = 0; i < b.Researchers->size(); ++i) {
        const ResearcherData& r = (*b.Researchers)[i];
        const auto fail = [&](const std::string& what) { p.push_back(w.id + ": " + At("Researchers", i) + " (" + r.Id.ToString() + "): " + what); };
        if (!costs.contains(r.Rarity)) {
            fail("has no level costs for " + NameOf(r.Rarity));
            // Leaving here also protects the lookup of the top level further down: operator[] on a
            // missing rarity would insert a null pointer, which that line would then dereference.
            continue;
        }
        if (r.PlayerRankUnlock.Value() < 1 || r.PlayerRankUnlock.Value() > w.lastRank) fail("unlocks at no rank of the world");
        if (r.ModType == ResearcherModeType::PrimaryCurrencyOfflineBoost) fail("uses a mode that has no buff");
        if (r.TargetIds.empty()) fail("acts on nothing");
        for (const ItemId& t : r.TargetIds) {
            bool known = false;
            // The mode decides which table a target id must come from: trades, chests, or
            // generators and industries for all other modes. An id that exists but belongs to the
            // wrong table counts as unknown.
            switch (r.ModType) {
                case ResearcherModeType::TradePayoutMultiplier:
                    known = w.trades.contains(t);
                    break;
                case ResearcherModeType::GachaCardsPayoutMultiplier:
                case ResearcherModeType::GachaSciencePayoutMultiplier:
                case ResearcherModeType::GachaResourcePayoutMultiplier:
                    known = w.chests.contains(t);
                    break;
                default:
                    known = w.generators.contains(t) || w.industries.contains(t);
            }
            if (!known) fail("targets " + t.ToString() + ", which its mode cannot act on");
        }
        if (r.ModType == ResearcherModeType::GachaResourcePayoutMultiplier) {
            for (const ItemId& item : r.ModDataValues) {
                if (w.Producer(item) == nullptr) fail("adds " + item.ToString() + " to chests, which nothing makes");
            }
        }
        // every level it can reach must help: multipliers never below 1, chances and bonuses never below 0
        const int topLevel = static_cast<int>(costs[r.Rarity]->Quantity.size()) + 1;
        for (int level = 1; level <= topLevel; ++level) {
            const double v = BuffValue(r, level);
            // These four modes multiply a value, so anything under 1 would make things worse. The
            // other modes are chances or additions, for which 0 is the neutral value.
            const bool multiplier = r.ModType == ResearcherModeType::GenManagerAndSpeedMult ||
                                    r.ModType == ResearcherModeType::GeneratorPayoutMultiplier ||
                                    r.ModType == ResearcherModeType::GeneratorCostReduction ||
                                    r.ModType == ResearcherModeType::TradePayoutMultiplier;
            // The test for a finite value is needed on its own: comparisons with not-a-number are
            // false, so such a value would pass both limits. The loop then stops, giving one
            // message per researcher.
            if (!std::isfinite(v) || (multiplier ? v < 1.0 : v < 0.0)) {
                fail("hurts at level " + std::to_string(level));
                break;
            }
        }
    }
    EXPECT_THAT(p, IsEmpty());
}

// Covers every way cards are dealt: chests by weight, scripted chests, the free chest cycle, the
// stack split, and the slots, stack sizes and prices of the card shop.
TEST_P(ContentTest, ChestsAndTheCardShopDealCards) {
    const World& w = W();
    const GameBalance& b = w.b;
    Problems p;
    for (std::size_t i = 0; i < b.GachaLootTable->size(); ++i) {
        const Store::GachaLootTableData& t = (*b.GachaLootTable)[i];
        const auto fail = [&](const std::string& what) { p.push_back(w.id + ": " + At("GachaLootTable", i) + " (" + t.Id.ToString() + "): " + what); };
        // A scripted chest takes its content from its script, so only the script's existence
        // matters and the weights and ranges are skipped.
        if (t.Type == GachaLootType::Scripted) {
            if (!w.scripts.contains(t.Id)) fail("is scripted and has no script");
            continue;
        }
        // The common weight is the only one that must be present. The others may be left out, but
        // a weight that is given has to be above zero.
        if (!t.CommonCardWeight || !Positive(*t.CommonCardWeight)) fail("holds no cards");
        for (const auto& weight : {t.RareCardWeight, t.EpicCardWeight, t.LegendaryCardWeight}) {
            if (weight && !Positive(*weight)) fail("has a card weight that is not positive");
        }
        const auto range = [&](const std::optional<BigDouble>& lo, const std::optional<BigDouble>& hi, const char* what) {
            // Both ends must be given or neither. The lower end may be zero and may equal the
            // upper one, so 5 to 5 is a fixed amount, while 5 to 3 or a lone minimum is reported.
            if (lo.has_value() != hi.has_value() || (lo && (!NonNegative(*lo) || *hi < *lo))) fail(std::string("has a broken ") + what + " range");
        };
        range(t.SoftCurrencyMin, t.SoftCurrencyMax, "soft-currency");
        range(t.HardCurrencyMin, t.HardCurrencyMax, "hard-currency");
        range(t.PointsMin, t.PointsMax, "token");
        range(t.TrophyMin, t.TrophyMax, "event-token");
    }
    // cards of a rarity without a researcher fall to the common stacks; without a common one they are lost
    if (!w.Available(Rarity::CommonCard, 1)) p.push_back(w.id + ": no common researcher can be dealt at rank 1");
    for (std::size_t i = 0; i < b.GachaScripts->size(); ++i) {
        const Store::GachaScriptData& s = (*b.GachaScripts)[i];
        if (!w.chests.contains(s.GachaId) || !w.chests.contains(s.MimicGachaId)) p.push_back(w.id + ": " + At("GachaScripts", i) + " names no chest");
        for (const Store::GachaCardData& c : s.Card) {
            if (!w.researchers.contains(c.Id) || !Positive(c.Value)) p.push_back(w.id + ": " + At("GachaScripts", i) + " deals a card of no researcher");
        }
    }
    // The first record is the one checked; SetUp has made sure that it exists and lists at least
    // one chest.
    const Store::GachaFreeCycleData& cycle = b.GachaFreeCycle->front();
    for (const ItemId& chest : cycle.Cycle) {
        if (!w.chests.contains(chest)) p.push_back(w.id + ": the free chest cycle names no chest " + chest.ToString());
    }
    if (!w.scripts.contains(cycle.ScriptId)) p.push_back(w.id + ": the free chest's scripted chest has no script");
    if (b.FreeGachaData->MaxStackCount < 1 || !(b.FreeGachaData->TimeBetweenGachas.Value() > 0)) p.push_back(w.id + ": the free chest never comes");
    // the stack split reads its rows from the largest threshold down
    for (std::size_t i = 1; i < b.GachaStackSplit->size(); ++i) {
        const auto& above = (*b.GachaStackSplit)[i - 1];
        const auto& row = (*b.GachaStackSplit)[i];
        // Each rarity's column must fall strictly from row to row: 100, 50, 10 passes, while 50,
        // 50 fails. A pair with an empty cell is skipped, so a value after a gap is not compared
        // with the one before the gap.
        for (const auto& [hi, lo] : {std::pair{above.CommonCardSplit, row.CommonCardSplit}, {above.RareCardSplit, row.RareCardSplit},
                                     {above.EpicCardSplit, row.EpicCardSplit}}) {
            if (hi && lo && !(*hi > *lo)) p.push_back(w.id + ": " + At("GachaStackSplit", i) + " is not below the row before");
        }
    }
    for (std::size_t i = 0; i < b.DailyDealSlotChance->size(); ++i) {
        const auto& slot = (*b.DailyDealSlotChance)[i];
        const auto fail = [&](const std::string& what) { p.push_back(w.id + ": " + At("DailyDealSlotChance", i) + ": " + what); };
        // The slot number must equal the row's position and also have a row in CardStoreStackSize,
        // since the slot is used to pick the stack sizes.
        if (slot.Slot != static_cast<int>(i) || slot.Slot >= static_cast<int>(b.CardStoreStackSize->size())) fail("has no stack sizes at its slot");
        // The chances are nested, each including the rarer ones, and are not separate shares that
        // add up to 1. For example, 0.01, 0.1 and 0.4 for legendary, epic and rare pass, while
        // 0.4, 0.1 and 0.01 fail.
        if (!(NonNegative(slot.LegendaryCard) && slot.LegendaryCard <= slot.EpicCard && slot.EpicCard <= slot.RareCard &&
              slot.RareCard <= BigDouble(1.0))) {
            fail("does not hold legendary <= epic <= rare <= 1");
        }
        for (const BigDouble& chance : {slot.HardCurrencyCostChance, slot.AdWatchChance}) {
            if (!NonNegative(chance) || chance > BigDouble(1.0)) fail("has a price chance outside 0..1");
        }
    }
    for (std::size_t i = 0; i < b.CardStoreStackSize->size(); ++i) {
        const auto& s = (*b.CardStoreStackSize)[i];
        if (!Positive(s.CommonCard) || !Positive(s.RareCard) || !Positive(s.EpicCard) || !Positive(s.LegendaryCard)) {
            p.push_back(w.id + ": " + At("CardStoreStackSize", i) + " deals an empty stack");
        }
    }
    // The card shop has to price these four rarities. The enum holds more of them, so a rarity
    // that is newly dealt there must be added to this list.
    for (Rarity rarity : {Rarity::CommonCard, Rarity::RareCard, Rarity::EpicCard, Rarity::LegendaryCard}) {
        const auto& table = *b.CardStoreCost;
        auto cost = std::find_if(table.begin(), table.end(), [&](const auto& c) { return c.Rarity == rarity; });
        if (cost == table.end() || !Positive(cost->SoftCurrencyCost) || !Positive(cost->HardCurrencyCost)) {
            p.push_back(w.id + ": the card shop has no price for " + NameOf(rarity));
        }
    }
    EXPECT_THAT(p, IsEmpty());
}

// Compares the store with the products in both directions, and the offers with the store and the
// segments. The sets are gathered while walking the tables, so the comparisons have to come after
// the loops that fill them.
TEST_P(ContentTest, StoreItemsAndOffersCanBeBoughtAndPaid) {
    const World& w = W();
    const GameBalance& b = w.b;
    Problems p;
    std::set<TypedEntities::IapId> products;
    for (const PurchaseData& d : *b.PurchaseData) {
        if (!products.insert(d.Id).second) p.push_back(w.id + ": product " + d.Id.ToString() + " is listed twice");
    }
    // Collects the products that some store item uses. An unknown product is reported at the item;
    // a listed product that never gets into this set is reported after the loop.
    std::set<TypedEntities::IapId> sold;
    std::set<TypedEntities::StoreItemId> items;
    int battlePasses = 0;
    for (std::size_t i = 0; i < b.Store->size(); ++i) {
        const Store::StoreData& s = (*b.Store)[i];
        const std::string at = At("Store", i) + " (" + s.InternalId.ToString() + ")";
        items.insert(s.InternalId);
        if (s.ItemClass == StoreItemType::BattlePass) ++battlePasses;
        // The three kinds of price are optional parts of Price, so each is tested for presence
        // before it is read.
        if (s.Price.GameCurrency() && (!w.resources.contains(s.Price.GameCurrency()->Resource()) || !Positive(s.Price.GameCurrency()->Qty()))) {
            p.push_back(w.id + ": " + at + " costs no amount of a resource");
        }
        if (s.Price.PurchaseId()) {
            sold.insert(*s.Price.PurchaseId());
            if (!products.contains(*s.Price.PurchaseId())) p.push_back(w.id + ": " + at + " is sold as a product the store does not know");
        }
        if (s.Price.AdId() && s.Price.AdId()->ToString().empty()) p.push_back(w.id + ": " + at + " is paid with an ad without placement");
        if (s.InnerPrice < 0) p.push_back(w.id + ": " + at + " lowers the money spent");
        // The battle pass alone may have an empty reward list, since its rewards come from the
        // track tiers.
        if (s.Rewards.empty() && s.ItemClass != StoreItemType::BattlePass) p.push_back(w.id + ": " + at + " gives nothing");
        // Rewards are checked at the earliest rank where the item can be bought. That is the
        // hardest case for a draw by rarity, because more researchers unlock with each rank.
        for (std::size_t k = 0; k < s.Rewards.size(); ++k) CheckReward(w, s.Rewards[k], LowestRankSold(w, s), At("Store", i, "Rewards"), p);
    }
    for (const auto& product : products) {
        if (!sold.contains(product)) p.push_back(w.id + ": product " + product.ToString() + " sells no store item");
    }
    // IsMain() has to come first, because BattlepassConfig is guaranteed only for the main world.
    if (w.IsMain() && (battlePasses != 1 || !items.contains(b.BattlepassConfig->BattlepassStoreItemId))) {
        p.push_back(w.id + ": the battle pass is not exactly one store item named by its settings");
    }
    std::set<TypedEntities::SegmentId> segments;
    for (const auto& s : *b.Segments) segments.insert(s.Id);
    for (std::size_t i = 0; i < b.OfferPools->size(); ++i) {
        const auto& pool = (*b.OfferPools)[i];
        if (!pool.SegmentId || !segments.contains(*pool.SegmentId)) p.push_back(w.id + ": " + At("OfferPools", i) + " serves no segment");
        if (pool.OfferDataList.empty()) p.push_back(w.id + ": " + At("OfferPools", i) + " offers nothing");
        for (const auto& offer : pool.OfferDataList) {
            if (!items.contains(offer.ItemId)) p.push_back(w.id + ": " + At("OfferPools", i) + " sells no store item " + offer.ItemId.ToString());
            // A permanent offer has no end and needs no duration; every other type would expire at
            // once with a duration of zero.
            if (pool.OfferType != Offer::OfferType::Permanent && !(offer.Duration.Value() > 0)) {
                p.push_back(w.id + ": " + At("OfferPools", i) + " offers " + offer.ItemId.ToString() + " for no time");
            }
        }
    }
    EXPECT_THAT(p, IsEmpty());
}

// Follows an air drop from its timing to the choice of a kind and then to the payout, which must
// be positive at every rank.
TEST_P(ContentTest, AirDropsComeAtEveryRank) {
    const World& w = W();
    const GameBalance& b = w.b;
    Problems p;
    const auto& config = b.CaravanConfig->front();
    // The interval multiplier may only lengthen the wait or leave it unchanged. The variance is a
    // fraction from 0 up to but not including 1, so that it cannot take away the whole interval.
    if (!(config.CaravanBaseInterval.Value() > 0) || !(config.CaravanDuration.Value() > 0) ||
        !(config.CaravanIntervalMultiplier >= BigDouble(1.0)) || !NonNegative(config.CaravanIntervalVariance) ||
        !(config.CaravanIntervalVariance < BigDouble(1.0))) {
        p.push_back(w.id + ": the air-drop timing is broken");
    }
    // One kind with a positive weight and a limit other than zero is enough. The limit is tested
    // for being unequal to zero, so a negative one counts as drawable.
    if (std::none_of(b.Caravans->begin(), b.Caravans->end(), [](const auto& c) { return c.MaxCaravansPerInterval != 0 && c.Weight > 0; })) {
        p.push_back(w.id + ": no air-drop kind can be drawn");
    }
    for (int rank = 1; rank <= w.lastRank; ++rank) {
        const auto& table = *b.CaravansModifiers;
        // The rank must match exactly, with no falling back to a lower row, so the table needs one
        // row for each rank. Adding a rank to the world means adding a row here as well.
        auto m = std::find_if(table.begin(), table.end(), [&](const auto& mod) { return mod.Rank == rank; });
        if (m == table.end()) {
            p.push_back(w.id + ": air drops pay nothing at rank " + std::to_string(rank));
        } else if (!Positive(m->PrimaryCurrencyCaravanIsAdRewardMultiplier) || !Positive(m->PrimaryCurrencyCaravanNoAdRewardMultiplier) ||
                   !Positive(m->CoreResourceCaravanRewardMultiplier) || !Positive(m->SoftCurrencyCaravanIsAdReward) ||
                   !Positive(m->SoftCurrencyCaravanNoAdReward) || !Positive(m->HardCurrencyCaravanIsAdReward)) {
            p.push_back(w.id + ": an air drop pays nothing at rank " + std::to_string(rank));
        }
    }
    EXPECT_THAT(p, IsEmpty());
}

// The list is fixed when the tests are registered, before any content is read. A new event world
// must be added here for the parameterized checks to run on it, and it must be in the events
// schedule, or W() finds no such world. The id becomes part of the test name, where gtest accepts
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Worlds, ContentTest, ::testing::Values("main", "orchard_fair", "river_fair"),
                         [](const auto& info) { return info.param; });

// --- the main world's battle pass -----------------------------------------------------------------

TEST(ContentTest, BattlePassRunsFromItsUnlockRankToTheLast) {
    const World& w = Main();
    const GameBalance& b = w.b;
    Problems p;
    const int unlock = b.BattlepassConfig->UnlockRank.Value();
    // Fatal on purpose: the loops below run from the unlock rank to the last, so with an unlock
    // rank past the end they would check nothing and pass.
    ASSERT_TRUE(unlock >= 1 && unlock <= w.lastRank);
    EXPECT_GE(b.SpecOpsSystemConfig->NormalSpecOpsSlots, 1);
    EXPECT_GT(b.SpecOpsRewardTrackSystemConfig->RewardTrackDurationInDays, 0);
    EXPECT_GT(b.SpecOpsRewardTrackSystemConfig->ExtraTrackRequiredPoints, 0);
    // the track of a rank is the last segment whose lowest rank it has reached
    const auto& segments = *b.SpecOpsRewardTrackSegments;
    ASSERT_FALSE(segments.empty());
    // Ranks below the first segment's lowest rank have no track, so that segment must start no
    // later than the rank that unlocks the pass.
    if (segments.front().RankMin.Value() > unlock) p.push_back("no reward track serves the unlock rank");
    std::set<TypedEntities::SpecOpsTrackId> tracks;
    for (const auto& s : segments) {
        if (s.RewardTrackIds.empty()) p.push_back("segment " + s.Id.ToString() + " names no track");
        tracks.insert(s.RewardTrackIds.begin(), s.RewardTrackIds.end());
    }
    for (const auto& track : tracks) {
        std::vector<int> ids;
        for (std::size_t i = 0; i < b.SpecOpsRewardTrackTiers->size(); ++i) {
            const auto& tier = (*b.SpecOpsRewardTrackTiers)[i];
            if (tier.RewardTrackId != track) continue;
            ids.push_back(tier.Id);
            // Tier 0 is the start of the track and may be free. Every later tier must ask for
            // tokens, or it would open together with the one before it.
            if (tier.Id > 0 && !Positive(tier.TrophyRequirement)) p.push_back(At("SpecOpsRewardTrackTiers", i) + " needs no tokens");
            // Both rewards are checked at the unlock rank, the earliest at which any tier can pay.
            CheckReward(w, tier.NormalReward, unlock, At("SpecOpsRewardTrackTiers", i, "NormalReward"), p);
            CheckReward(w, tier.PremiumReward, unlock, At("SpecOpsRewardTrackTiers", i, "PremiumReward"), p);
        }
        std::sort(ids.begin(), ids.end());
        std::vector<int> all(64);
        for (int i = 0; i < 64; ++i) all[i] = i;
        // Comparing the sorted ids with 0 to 63 finds missing, repeated and out-of-range tiers in
        // one step. The order of the rows in the table does not matter.
        if (ids != all) p.push_back("track " + track.ToString() + " does not hold the tiers 0..63 once each");
    }
    // every rank of the pass draws a mission and, for its size, a reward
    for (int rank = unlock; rank <= w.lastRank; ++rank) {
        std::set<RewardSize> sizes;
        for (const auto& t : *b.SpecOpsData) {
            // A mission can be drawn when the rank lies in its window, both ends included, and its
            // weight is positive. Fair-rank missions do not count, so they cannot be the only
            // thing a rank has to offer.
            const bool drawn = t.RankMin.Value() <= rank && rank <= t.RankMax.Value() && t.Weight > 0 &&
                               !(t.Condition && t.Condition->ConditionType == ConditionType::RankReachedInLte);
            if (drawn) sizes.insert(t.RewardSize);
        }
        if (sizes.empty()) p.push_back("no battle-pass mission at rank " + std::to_string(rank));
        // Only the sizes that can be drawn at this rank need a reward. If rank 7 draws small and
        // large missions, it needs a reward row of each of those two sizes whose window includes
        // 7.
        for (RewardSize size : sizes) {
            const bool paid = std::any_of(b.SpecOpsRewardSizeConfig->begin(), b.SpecOpsRewardSizeConfig->end(), [&](const auto& r) {
                return r.RewardSize == size && r.RankMin.Value() <= rank && rank <= r.RankMax.Value() && r.Weight > 0;
            });
            if (!paid) p.push_back("no " + NameOf(size) + " battle-pass reward at rank " + std::to_string(rank));
        }
        const bool gifted = std::any_of(b.SpecOpsDailyGifts->begin(), b.SpecOpsDailyGifts->end(), [&](const auto& g) {
            return g.RankMin.Value() <= rank && rank <= g.RankMax.Value() && !g.Rewards.empty();
        });
        if (!gifted) p.push_back("no daily gifts at rank " + std::to_string(rank));
    }
    for (std::size_t i = 0; i < b.SpecOpsData->size(); ++i) {
        const auto& t = (*b.SpecOpsData)[i];
        CheckCondition(w, t.Condition, At("SpecOpsData", i, "Condition"), p);
        if (!Positive(t.Trophy)) p.push_back(At("SpecOpsData", i) + " pays no tokens");
    }
    for (std::size_t i = 0; i < b.SpecOpsRewardSizeConfig->size(); ++i) {
        const auto& r = (*b.SpecOpsRewardSizeConfig)[i];
        // The row can pay from its own lowest rank, but not before the pass is unlocked, so the
        // later of the two counts. With the pass unlocking at rank 5, a row from rank 2 is checked
        // at 5 and a row from rank 9 at 9.
        CheckReward(w, r.Reward, std::max(unlock, r.RankMin.Value()), At("SpecOpsRewardSizeConfig", i, "Reward"), p);
    }
    std::set<int> groups;
    for (std::size_t i = 0; i < b.SpecOpsDailyGifts->size(); ++i) {
        const auto& g = (*b.SpecOpsDailyGifts)[i];
        // loading finds a group by its id, so ids must not repeat
        if (!groups.insert(g.GroupId).second) p.push_back(At("SpecOpsDailyGifts", i) + " repeats group id " + std::to_string(g.GroupId));
        for (const auto& reward : g.Rewards) CheckReward(w, reward, std::max(unlock, g.RankMin.Value()), At("SpecOpsDailyGifts", i), p);
    }
    EXPECT_GT(b.DailyGiftsConfig->DailyGiftsTime.Value(), 0);
    EXPECT_THAT(p, IsEmpty());
}

// --- the events config ----------------------------------------------------------------------------

TEST(ContentTest, EventsConfigRotatesFairWorldsAndPaysSharedRewards) {
    const EventsConfig& config = Events();
    ASSERT_TRUE(config.EventsSchedule && !config.EventsSchedule->empty());
    // All three tables are dereferenced throughout the test, so it stops here if one is absent.
    ASSERT_TRUE(config.EventLeaderboardRewards && config.EventLeaderboardTimes && config.EventRankRewards);
    Problems p;
    std::set<std::string> fairs;
    // Worlds() was loaded from the same schedule, so these are exactly the event worlds that the
    // schedule plays.
    for (const World& w : Worlds()) {
        if (!w.IsMain()) fairs.insert(w.id);
    }
    EXPECT_GE(fairs.size(), 2u);
    for (const auto& entry : *config.EventsSchedule) {
        const std::string type = entry.EventType.ToString();
        if (!(entry.Duration.Value() > 0) || entry.Duration.Value() > TypedEntities::TimeStamp::WeekMs) p.push_back(type + " does not last within a week");
        // places walk from the lowest: the table lists them from the best, each needing more at the end
        std::vector<const Events::LeaderboardReward*> places;
        for (const auto& place : *config.EventLeaderboardRewards) {
            if (place.EventType == entry.EventType) places.push_back(&place);
        }
        if (places.empty()) p.push_back(type + " has no leaderboard places");
        // Infinity lets the first place pass whatever finite amount it needs. After that, each
        // place must need strictly less at the end than the one before: 500, 300, 100 passes,
        // while 300, 300 is reported.
        double above = INFINITY;
        for (const auto* place : places) {
            const auto& times = *config.EventLeaderboardTimes;
            auto pace = std::find_if(times.begin(), times.end(), [&](const auto& t) { return t.EventType == entry.EventType && t.SlotId == place->SlotId; });
            if (pace == times.end() || pace->Leaderboard.empty()) {
                p.push_back(type + " place " + place->SlotId.ToString() + " has no pace");
                // Leaves the limit unchanged, so the next place is compared with the last one that
                // had a pace.
                continue;
            }
            for (std::size_t k = 1; k < pace->Leaderboard.size(); ++k) {
                // The amounts over time may stay level but not drop, since a place must not become
                // easier to hold as the event goes on.
                if (pace->Leaderboard[k].Amount < pace->Leaderboard[k - 1].Amount) p.push_back(type + " place " + place->SlotId.ToString() + " needs fewer tokens later");
            }
            const double atEnd = pace->Leaderboard.back().Amount.ToDouble();
            if (!(atEnd < above)) p.push_back(type + " place " + place->SlotId.ToString() + " needs no fewer tokens than the place before it");
            above = atEnd;
            if (place->RequiredItemId != Main().Misc().EventToken) p.push_back(type + " place " + place->SlotId.ToString() + " counts another item");
        }
        for (const WorldId& world : entry.Events) {
            // A scheduled world without a balance file already throws while the worlds load, so an
            // entry that gets this far and fails is one that plays the main world.
            if (!fairs.contains(world.ToString())) p.push_back(type + " plays " + world.ToString() + ", which has no balance");
        }
    }
    // rewards are collected in whichever world is running: they must hold in every world
    for (const World& w : Worlds()) {
        for (const auto& place : *config.EventLeaderboardRewards) {
            // Checked at rank 1, because the world that is running when the reward is collected
            // may have only just begun.
            for (const auto& reward : place.RewardData) CheckReward(w, reward, 1, "leaderboard place " + place.SlotId.ToString(), p);
        }
        for (const auto& rank : *config.EventRankRewards) {
            for (const auto& reward : rank.RewardData) {
                CheckReward(w, reward, 1, "event rank " + rank.Rank.ToString(), p);
                if (reward.Reward == RewardType::Resources && !w.shared.contains(ItemId(reward.RewardId))) {
                    p.push_back(w.id + ": event rank " + rank.Rank.ToString() + " pays " + reward.RewardId + ", which stays behind in one world");
                }
            }
        }
        for (const auto& place : *config.EventLeaderboardRewards) {
            for (const auto& reward : place.RewardData) {
                // A resource that is not shared exists only in the world where it was paid, so a
                // reward for the whole event must use a shared one.
                if (reward.Reward == RewardType::Resources && !w.shared.contains(ItemId(reward.RewardId))) {
                    p.push_back(w.id + ": place " + place.SlotId.ToString() + " pays " + reward.RewardId + ", which stays behind in one world");
                }
                if (reward.Reward == RewardType::Gacha || reward.Reward == RewardType::Researcher || reward.Reward == RewardType::ResearcherByRarity) {
                    p.push_back("place " + place.SlotId.ToString() + " pays cards, which depend on the world that collects them");
                }
            }
        }
    }
    for (const auto& rank : *config.EventRankRewards) {
        for (const World& w : Worlds()) {
            // Rank 1 is where every world starts and cannot be reached as an achievement, so the
            // rewarded ranks begin at 2. The upper limit is tested against each event world, so
            // the shortest one decides.
            if (!w.IsMain() && (rank.Rank.Value() < 2 || rank.Rank.Value() > w.lastRank)) p.push_back(w.id + " has no rank " + rank.Rank.ToString());
        }
    }
    EXPECT_THAT(p, IsEmpty());
}

// --- what the content as a whole offers -------------------------------------------------------------

TEST(ContentTest, CoversEveryKindOfGoalChestItemAndCard) {
    // Gathers what all worlds use together and compares it with the full range of each enum. One
    // world alone need not contain everything, so removing a record here can break the test
    // although that world stays valid.
    std::set<ConditionType> conditions;
    std::set<GachaLootType> chests;
    std::set<Rarity> rarities;
    std::set<ResearcherModeType> modes;
    bool pastDoubles = false;
    for (const World& w : Worlds()) {
        for (const MissionData& m : *w.b.Missions) {
            if (!m.Condition) continue;
            conditions.insert(m.Condition->ConditionType);
            // A double ends near 1.8e308, so an exponent of 309 or more cannot be held in one.
            // Such a goal shows that the content really needs BigDouble.
            if (m.Condition->Threshold && m.Condition->Threshold->Exponent() > 308) pastDoubles = true;
        }
        for (const auto& t : *w.b.GachaLootTable) chests.insert(t.Type);
        for (const auto& r : *w.b.Researchers) {
            rarities.insert(r.Rarity);
            modes.insert(r.ModType);
        }
    }
    // The bounds here and below are the first and last numeric values of each enum, written out by
    // hand. A new enumerator is not covered until its bound is raised. A failure prints the name
    // of the kind that is not used.
    for (int kind = 1; kind <= 14; ++kind) EXPECT_TRUE(conditions.contains(static_cast<ConditionType>(kind))) << NameOf(static_cast<ConditionType>(kind));
    for (int kind = 0; kind <= 4; ++kind) EXPECT_TRUE(chests.contains(static_cast<GachaLootType>(kind))) << NameOf(static_cast<GachaLootType>(kind));
    for (int kind = 0; kind <= 6; ++kind) EXPECT_TRUE(rarities.contains(static_cast<Rarity>(kind))) << NameOf(static_cast<Rarity>(kind));
    for (int kind = 0; kind <= 8; ++kind) EXPECT_TRUE(modes.contains(static_cast<ResearcherModeType>(kind))) << NameOf(static_cast<ResearcherModeType>(kind));
    EXPECT_TRUE(pastDoubles) << "no goal runs past the range of a double";

    std::set<StoreItemType> classes;
    bool currency = false, product = false, ad = false, free = false;
    // The store check looks at the main world only, and one item of each price kind is enough.
    for (const auto& s : *Main().b.Store) {
        classes.insert(s.ItemClass);
        currency |= s.Price.GameCurrency().has_value();
        product |= s.Price.PurchaseId().has_value();
        ad |= s.Price.AdId().has_value();
        free |= s.Price.IsFree();
    }
    for (int kind = 0; kind <= 7; ++kind) EXPECT_TRUE(classes.contains(static_cast<StoreItemType>(kind))) << NameOf(static_cast<StoreItemType>(kind));
    EXPECT_TRUE(currency && product && ad && free) << "the store does not use every kind of price";
}

// Follows a chain of ids from a rank 1 mission to its researcher reward, to that researcher's
// targets, and on to a generator without an unlock condition. One complete chain is enough.
TEST(ContentTest, TheFirstRankHandsOutTheFirstManager) {
    // the first automation comes within minutes: a mission of rank 1 pays a card of the manager of a
    // generator that a new world can run at once
    const World& w = Main();
    bool found = false;
    for (const MissionData& m : *w.b.Missions) {
        if (m.Rank.Value() != 1 || m.Reward.Reward != RewardType::Researcher) continue;
        const ResearcherData* r = w.Researcher(ItemId(m.Reward.RewardId));
        if (r == nullptr || r->ModType != ResearcherModeType::GenManagerAndSpeedMult) continue;
        for (const ItemId& target : r->TargetIds) {
            // The target must be the generator's own id; a manager that targets an industry does
            // not match here.
            for (const GeneratorData& g : *w.b.Generators) found |= g.Id == target && !g.Unlock;
        }
    }
    EXPECT_TRUE(found);
}

TEST(ContentTest, MainResearcherIdsAreTheIdsOldSavesMoveTo) {
    // old saves carry their researchers over to "rs0001", "rs0002", ... in the order the main world
    // lists its researchers; the names players see stay in the content
    const World& w = Main();
    Problems p;
    for (std::size_t i = 0; i < w.b.Researchers->size(); ++i) {
        const ResearcherData& r = (*w.b.Researchers)[i];
        const std::string number = std::to_string(i + 1);
        // Pads the one-based position to four digits: index 0 gives "rs0001" and index 11 gives
        // "rs0012". The size is tested before subtracting because it is unsigned and would wrap
        // around for numbers longer than four digits, which get no padding.
        const std::string expected = "rs" + std::string(number.size() < 4 ? 4 - number.size() : 0, '0') + number;
        // The position in the table fixes the id, so new researchers belong at the end. Inserting
        // or removing one in the middle would shift all that follow and give old saves the wrong
        // researchers.
        if (r.Id != ItemId(expected)) p.push_back(At("Researchers", i, "Id") + " is " + r.Id.ToString() + ", not " + expected);
        if (r.Name.empty() || r.Name == r.Id.ToString()) p.push_back(At("Researchers", i, "Name") + " shows no name");
    }
    EXPECT_THAT(p, IsEmpty());
}

}  // namespace
