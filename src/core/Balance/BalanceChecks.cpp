/*
 * Refuses a balance whose numbers or references are unusable, in two separate passes. CheckNumbers
 * walks the whole balance by its JSON field lists and then tests the values that must also be
 * above 0. CheckReferences first collects the ids that the tables define (Defined), then looks up
 * the ids that the records name, group by group. The first fault ends the pass through Fail, which
 * gets the place and the reason and does not come back. Tables are optional: one left out is
 * skipped, but it also defines no ids.
 */
#include "Balance/BalanceChecks.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Balance/GameBalance.h"
#include "text/NumberText.h"

namespace Balance::Checks {

namespace {

// ---- numbers ------------------------------------------------------------------------------------

template <typename T>
struct IsOptional : std::false_type {};
// Chosen for an optional of whatever type; other types fall back to the false case above. Visit
// uses it to look inside the optional without adding to the place.
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// The second specialization also takes the allocator parameter, so a vector with its own allocator
// still counts as a vector.
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Asking for mapped_type keeps sets out: they have a key_type but no value behind the key to
// visit.
template <typename T>
concept MapLike = requires(const T& map) {
    typename T::key_type;
    typename T::mapped_type;
    map.begin()->second;
};

// Fields the walk leaves alone: orderings and comparison operands, whose sign is data; the
// conversion ratio, which has its own rule where the document gives it; the researcher tables,
// which have checks of their own.
template <typename Owner>
bool LeftAlone(std::string_view field) {
    // The owner type is settled at compile time and the name is compared at run time, so an
    // exemption holds for one record type. "Value" is skipped in TriggerData, while a field called
    // "Value" in another record is still checked.
    if constexpr (std::is_same_v<Owner, GameBalance>) {
        return field == "Researchers" || field == "ResearcherRankCosts";
    } else if constexpr (std::is_same_v<Owner, MiscData>) {
        return field == "HardToSoftCurrencyConversionRatio";
    } else if constexpr (std::is_same_v<Owner, IndustryData> || std::is_same_v<Owner, Store::GachaLootTableData>) {
        return field == "SortingOrder";
    } else if constexpr (std::is_same_v<Owner, Segmentation::SegmentData>) {
        return field == "Priority";
    } else if constexpr (std::is_same_v<Owner, Segmentation::TriggerData>) {
        return field == "Value";
    } else {
        return false;
    }
}

// Expects a value already found not to be finite; a finite one would be given an infinity's name
// by its sign.
std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

// Walks every field of the balance by its field lists and refuses the first number that is not
// finite or is below 0. The place ("Generators[2].Cost[0].Qty") is kept as one text that grows and
// shrinks with the walk, so nothing is built for the fields that pass.
class NumberWalk {
public:
    // Picks one branch per type at compile time. The special types come before the general record
    // branch, so a type that has both a branch of its own and a field list is handled by its own
    // branch. Containers and records call Visit again for their parts until a number is reached.
    template <typename T>
    void Visit(const T& value) {
        if constexpr (std::is_same_v<T, BigDouble>) {
            // Tested before the sign, so that negative infinity is reported as not finite instead
            // of as below 0.
            if (BigDouble::IsNaN(value) || BigDouble::IsInfinity(value)) NotFinite(value.ToDouble());
            if (value < BigDouble::Zero) Fail(_place, value.ToString() + " is below 0");
        } else if constexpr (std::is_same_v<T, TimeStamp>) {
            // This test is needed on its own: NaN compares false with everything, so the test for
            // below 0 would let it through.
            if (!std::isfinite(value.Value())) NotFinite(value.Value());
            if (value.Value() < 0) Fail(_place, value.ToString() + " is below 0");
        } else if constexpr (std::is_same_v<T, int>) {
            // Matches int exactly. A bool is another type and falls through to the end, as flags
            // should.
            if (value < 0) Fail(_place, std::to_string(value) + " is below 0");
        } else if constexpr (std::is_same_v<T, Level>) {
            // Adds nothing to the place, so a bad level is reported under the name of the field
            // that holds it.
            Visit(value.Value());
        } else if constexpr (std::is_same_v<T, ItemQuantity>) {
            // The resource id of the quantity is no number; CheckReferences looks at it instead.
            Inside("Qty", value.Qty());
        } else if constexpr (std::is_same_v<T, Price>) {
            // A price without game currency has no amount to check here. Its purchase id is looked
            // up by CheckStoreAndChests.
            if (value.GameCurrency()) Inside("GameCurrency", *value.GameCurrency());
        } else if constexpr (IsOptional<T>::value) {
            if (value) Visit(*value);
        } else if constexpr (IsVector<T>::value) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                // The length before the index is remembered and restored after the element, so
                // "[0]" is gone before "[1]" is added. A failure needs no such cleanup, because
                // the walk ends there.
                const std::size_t mark = _place.size();
                AppendIndex(std::to_string(i));
                Visit(value[i]);
                _place.resize(mark);
            }
        } else if constexpr (MapLike<T>) {
            for (const auto& [key, entry] : value) {
                const std::size_t mark = _place.size();
                // The key stands where a vector has its position, so a bad entry is found by its
                // key in the data.
                AppendIndex(KeyText(key));
                Visit(entry);
                _place.resize(mark);
            }
        } else if constexpr (Platform::Json::Record<T>) {
            // Unpacks the tuple of fields and visits them from left to right, which makes the
            // order of the field list the order in which faults are found.
            std::apply([&](const auto&... field) { (VisitField(value, field), ...); }, Platform::Json::Fields<T>::List);
        }
        // Texts, ids, flags and enums hold no number to check.
    }

private:
    // Appended piece by piece: GCC 12 at -O3 reports a false overlap for "[" + text + "]" here.
    void AppendIndex(const std::string& index) {
        _place += '[';
        _place += index;
        _place += ']';
    }

    // The exemption is tested before the place is touched. It covers everything below the field,
    // so a table left alone is not entered at all.
    template <typename Owner, typename Field>
    void VisitField(const Owner& owner, const Field& field) {
        if (LeftAlone<Owner>(field.Name)) return;
        Inside(field.Name, owner.*field.Pointer);
    }

    // Enters one named part. From "Generators[2]", 13 characters long, the name "Cost" gives
    // "Generators[2].Cost" for the visit, and the text is then cut back to 13. The dot is left out
    // while the place is empty, so a path starts with the bare table name.
    template <typename T>
    void Inside(std::string_view name, const T& value) {
        const std::size_t mark = _place.size();
        if (!_place.empty()) _place += '.';
        _place += name;
        Visit(value);
        _place.resize(mark);
    }

    // Marked as not returning because Fail does not return; the sign tests after its calls are
    // therefore not reached with NaN or an infinity.
    [[noreturn]] void NotFinite(double value) const { Fail(_place, NonFiniteText(value) + " is not a finite number"); }

    std::string _place;
};

// One overload for each number type given to CheckAboveZero, which lets that template serve big
// numbers, times and counts alike.
bool AboveZero(const BigDouble& value) { return value > BigDouble::Zero; }
bool AboveZero(TimeStamp value) { return value.Value() > 0; }
bool AboveZero(int value) { return value > 0; }

// The numbers that divide or repeat something: a cycle time, a price growth, a refresh period, a
// number of card stacks, the tokens of one extra reward.
template <typename Record, typename Number>
void CheckAboveZero(const std::optional<std::vector<Record>>& table, std::string_view name, std::string_view field,
                    Number Record::*member) {
    // A missing table passes. The full walk has run by then and refused negative and non-finite
    // values, so what is left to catch here is 0.
    if (!table) return;
    for (std::size_t i = 0; i < table->size(); ++i) {
        if (!AboveZero((*table)[i].*member)) Fail(RecordPath(name, i, field), "must be greater than 0");
    }
}

// ---- references ---------------------------------------------------------------------------------

template <typename Id, typename Record>
std::set<Id> IdsOf(const std::optional<std::vector<Record>>& table, Id Record::*member) {
    // A missing table gives an empty set, so a reference that needs it is refused. Repeated ids
    // merge without complaint; this is no check for duplicates.
    std::set<Id> ids;
    if (table) {
        for (const Record& record : *table) ids.insert(record.*member);
    }
    return ids;
}

// Texts are built piece by piece: GCC 12 at -O3 reports a false overlap for "\"" + text + "\"".
std::string Quote(std::string_view text) {
    // Reserves room for the two quote marks. Quote marks inside the text are not escaped, as the
    // result is meant for messages.
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

// At("Ranks", 3) gives "Ranks[3]". The path is copied, so the caller can use it again for the next
// index.
std::string At(const std::string& path, std::size_t index) {
    std::string at = path;
    at += '[';
    at += std::to_string(index);
    at += ']';
    return at;
}

// The member of exactly that name, or the number of a listed member, as rewards by rarity are read.
bool IsRarity(std::string_view text) {
    // Names must match exactly, including case. A number is accepted only if a listed member has
    // that value, so a number outside the list is refused although it parses.
    const std::optional<std::int32_t> number = Platform::Text::TryParseInt32(text);
    for (const auto& entry : Platform::Json::EnumNames<Rarity>::List) {
        if (entry.Name == text || (number && *number == static_cast<std::int32_t>(entry.Value))) return true;
    }
    return false;
}

// What the records of a balance may name, table by table.
struct Defined {
    // The sets in the initializer list are each built from the balance alone. The constructor body
    // then builds the two that need more, and it can rely on the researchers being there already.
    explicit Defined(const GameBalance& b)
        : generators(IdsOf(b.Generators, &GeneratorData::Id)),
          industries(IdsOf(b.Industries, &IndustryData::Id)),
          trades(IdsOf(b.Trades, &TradesData::Resource)),
          researchers(IdsOf(b.Researchers, &ResearcherData::Id)),
          chests(IdsOf(b.GachaLootTable, &Store::GachaLootTableData::Id)),
          scripts(IdsOf(b.GachaScripts, &Store::GachaScriptData::GachaId)),
          timeSkips(IdsOf(b.TimeSkips, &TimeSkipData::Id)),
          storeItems(IdsOf(b.Store, &Store::StoreData::InternalId)),
          products(IdsOf(b.PurchaseData, &PurchaseData::Id)),
          segments(IdsOf(b.Segments, &Segmentation::SegmentData::Id)) {
        // An item is whatever a state holds an amount of: the resources, each researcher's cards and
        // the two tokens that a new state adds to the shared resources.
        if (b.Generators) {
            // Kept apart from the items, since a resource may exist without a generator that makes
            // it.
            for (const GeneratorData& generator : *b.Generators) produced.insert(generator.Generate.Resource());
        }
        // This assignment replaces the whole set, so it has to come before the researchers and
        // tokens are inserted.
        items = IdsOf(b.Resources, &ResourceData::Id);
        items.insert(researchers.begin(), researchers.end());
        if (b.MiscBalance) {
            for (const ItemId& token : {b.MiscBalance->SpecOpsTokenId, b.MiscBalance->EventToken}) {
                // An unset token must stay out, or an unset id elsewhere would pass as a known
                // item.
                if (token.Value()) items.insert(token);
            }
        }
    }

    // Many of these share the type ItemId, so the compiler cannot tell a chest id from a
    // researcher id. Passing the right set to Require is what keeps the kinds apart.
    std::set<ItemId> items, generators, industries, trades, researchers, chests, scripts;
    std::set<ItemId> produced;  // the items some generator makes
    std::set<TimeSkipId> timeSkips;
    std::set<StoreItemId> storeItems;
    std::set<IapId> products;
    std::set<SegmentId> segments;
};

// The last argument completes the message, as in "x is no chest", so it is given as a bare noun
// without an article.
template <typename Id>
void Require(const std::set<Id>& defined, const Id& id, const std::string& where, std::string_view what) {
    if (!defined.contains(id)) Fail(where, KeyText(id) + " is no " + std::string(what));
}

// The same text field means something different for each reward type, so the type decides which
// set it is looked up in. A new reward type needs a case here, or its id goes unchecked.
void CheckReward(const Defined& d, Rewards::RewardType type, const std::string& rewardId, const std::string& where) {
    const std::string place = where + ".RewardId";
    switch (type) {
        case Rewards::RewardType::Resources:
            // The items include researcher cards and the two tokens, so a reward of this type may
            // name those as well.
            Require(d.items, ItemId(rewardId), place, "resource");
            break;
        case Rewards::RewardType::ResearcherByRarity:
            // A rarity is an enum member and no record of a table, hence a test against the enum's
            // names instead of a set.
            if (!IsRarity(rewardId)) Fail(place, Quote(rewardId) + " is no rarity");
            break;
        case Rewards::RewardType::Experiment:
            Require(d.timeSkips, TimeSkipId(rewardId), place, "time skip");
            break;
        case Rewards::RewardType::Researcher:
            Require(d.researchers, ItemId(rewardId), place, "researcher");
            break;
        case Rewards::RewardType::Gacha:
            Require(d.chests, ItemId(rewardId), place, "chest");
            break;
        default:
            break;  // None pays nothing; a kind outside the list is refused where it is applied
    }
}

// For records that keep the reward as one object. Ranks hold type and id as fields of their own
// and call the other overload directly.
void CheckReward(const Defined& d, const Rewards::RewardData& reward, const std::string& where) {
    CheckReward(d, reward.Reward, reward.RewardId, where);
}

void CheckCondition(const Defined& d, const std::optional<ConditionData>& condition, const std::string& where) {
    if (!condition) return;  // always satisfied
    // Prepared for the kinds that look the id up as an item; the rarity test works on the raw text
    // instead.
    const ItemId item(condition->ConditionId);
    const std::string place = where + ".ConditionId";
    switch (condition->ConditionType) {
        case ConditionType::ResourceQuantity:
        case ConditionType::ResourcesEarnedSinceSubscription:
        case ConditionType::ResourcesSpentSinceSubscription:
            // The wildcard gets no special treatment for these three kinds, unlike the card and
            // caravan kinds below: the id has to be a known item.
            Require(d.items, item, place, "resource");
            break;
        case ConditionType::IndustryUnlocked:
            Require(d.industries, item, place, "industry");
            break;
        case ConditionType::TradesSinceSubscription:
            Require(d.trades, item, place, "trade");
            break;
        case ConditionType::ResearcherCardsEarnedSinceSubscription:
            // Both tests must fail before the id is refused: the wildcard stands for cards of
            // whatever rarity, and otherwise the text must be a rarity.
            if (item != ItemId::Any() && !IsRarity(condition->ConditionId)) {
                Fail(place, Quote(condition->ConditionId) + " is neither \"any\" nor a rarity");
            }
            break;
        case ConditionType::CaravansClaimedSinceSubscription:
            // Here the alternative to the wildcard is an item, not a rarity, although the two
            // cases look alike.
            if (item != ItemId::Any() && !d.items.contains(item)) {
                Fail(place, Quote(condition->ConditionId) + " is neither \"any\" nor a resource");
            }
            break;
        case ConditionType::RankReached:
        case ConditionType::RankReachedInLte:
            // The threshold is optional in the record because other kinds can do without it. These
            // two kinds use it as the rank, and their ConditionId is not looked at.
            if (!condition->Threshold) Fail(where + ".Threshold", "missing; a rank condition needs the rank to reach");
            break;
        default:
            break;  // nothing named, or a kind refused where the condition is made
    }
}

void CheckConditions(const Defined& d, const std::vector<std::optional<ConditionData>>& conditions,
                     const std::string& where) {
    // An empty entry passes but keeps its position, so the index in a message matches the one in
    // the data.
    for (std::size_t k = 0; k < conditions.size(); ++k) CheckCondition(d, conditions[k], At(where, k));
}

void CheckProduction(const GameBalance& b, const Defined& d) {
    if (b.Generators) {
        for (std::size_t i = 0; i < b.Generators->size(); ++i) {
            const GeneratorData& g = (*b.Generators)[i];
            // Written out instead of calling Require, because the message has to explain why the
            // id of a generator must also be a resource.
            if (!d.items.contains(g.Id)) {
                Fail(RecordPath("Generators", i, "Id"), KeyText(g.Id) + " is no resource; the count of a generator is the resource of its id");
            }
            Require(d.items, g.Generate.Resource(), RecordPath("Generators", i, "Generate.Resource"), "resource");
            for (std::size_t k = 0; k < g.Cost.size(); ++k) {
                Require(d.items, g.Cost[k].Resource(), At(RecordPath("Generators", i, "Cost"), k) + ".Resource", "resource");
            }
            // A generator without an industry is accepted; one that names an industry must name an
            // existing one.
            if (g.IndustryId) Require(d.industries, *g.IndustryId, RecordPath("Generators", i, "IndustryId"), "industry");
            CheckConditions(d, g.Visible, RecordPath("Generators", i, "Visible"));
            CheckCondition(d, g.Unlock, RecordPath("Generators", i, "Unlock"));
            if (g.ObjectiveReward) CheckReward(d, *g.ObjectiveReward, RecordPath("Generators", i, "ObjectiveReward"));
        }
    }
    if (b.GeneratorObjectiveLimits) {
        for (std::size_t i = 0; i < b.GeneratorObjectiveLimits->size(); ++i) {
            // Looks in the generators, not the items, because a limit on a plain resource would
            // belong to no generator.
            Require(d.generators, (*b.GeneratorObjectiveLimits)[i].GeneratorId,
                    RecordPath("GeneratorObjectiveLimits", i, "GeneratorId"), "generator");
        }
    }
    if (b.Industries) {
        for (std::size_t i = 0; i < b.Industries->size(); ++i) {
            const IndustryData& industry = (*b.Industries)[i];
            Require(d.items, industry.ProducingItem, RecordPath("Industries", i, "ProducingItem"), "resource");
            if (industry.UnlockCostResourceId) {
                Require(d.items, *industry.UnlockCostResourceId, RecordPath("Industries", i, "UnlockCostResourceId"), "resource");
            }
            CheckConditions(d, industry.VisibleConditions, RecordPath("Industries", i, "VisibleConditions"));
            CheckConditions(d, industry.InteractableConditions, RecordPath("Industries", i, "InteractableConditions"));
        }
    }
    if (b.Trades) {
        for (std::size_t i = 0; i < b.Trades->size(); ++i) {
            // The same field serves as the id of the trade in Defined, so a trade condition names
            // a trade by its resource.
            Require(d.items, (*b.Trades)[i].Resource, RecordPath("Trades", i, "Resource"), "resource");
        }
    }
    if (b.MiscBalance) {
        const MiscData& misc = *b.MiscBalance;
        // Left out, these name nothing; the modules that need one say so.
        for (const auto& [id, field] : {std::pair{misc.SoftCurrencyId, "SoftCurrencyId"},
                                        {misc.HardCurrencyId, "HardCurrencyId"},
                                        {misc.PrimaryResourceId, "PrimaryResourceId"}}) {
            // The field name travels with each id, so one line can report three different places.
            // An unset id is skipped.
            if (id.Value()) Require(d.items, id, "MiscBalance." + std::string(field), "resource");
        }
        // Has its own test because it must be a generator; being a known item, as for the three
        // ids above, would not be enough.
        if (misc.PrimaryGeneratorId.Value()) {
            Require(d.generators, misc.PrimaryGeneratorId, "MiscBalance.PrimaryGeneratorId", "generator");
        }
    }
}

void CheckProgression(const GameBalance& b, const Defined& d) {
    if (b.Ranks) {
        for (std::size_t i = 0; i < b.Ranks->size(); ++i) {
            const RankData& rank = (*b.Ranks)[i];
            // The reward fields lie directly in the rank, so the path ends at the record and
            // CheckReward adds the field: "Ranks[2].RewardId".
            CheckReward(d, rank.RewardType, rank.RewardId, At("Ranks", i));
        }
    }
    if (b.Missions) {
        for (std::size_t i = 0; i < b.Missions->size(); ++i) {
            CheckCondition(d, (*b.Missions)[i].Condition, RecordPath("Missions", i, "Condition"));
            CheckReward(d, (*b.Missions)[i].Reward, RecordPath("Missions", i, "Reward"));
        }
    }
}

void CheckStoreAndChests(const GameBalance& b, const Defined& d) {
    if (b.Store) {
        for (std::size_t i = 0; i < b.Store->size(); ++i) {
            const Store::StoreData& item = (*b.Store)[i];
            // Currency and product are tested separately, so a price may have either, and one with
            // neither passes here.
            if (item.Price.GameCurrency()) {
                Require(d.items, item.Price.GameCurrency()->Resource(), RecordPath("Store", i, "Price.GameCurrency.Resource"),
                        "resource");
            }
            if (item.Price.PurchaseId()) {
                Require(d.products, *item.Price.PurchaseId(), RecordPath("Store", i, "Price.PurchaseId"), "product");
            }
            for (std::size_t k = 0; k < item.Rewards.size(); ++k) {
                CheckReward(d, item.Rewards[k], At(RecordPath("Store", i, "Rewards"), k));
            }
        }
    }
    if (b.OfferPools) {
        for (std::size_t i = 0; i < b.OfferPools->size(); ++i) {
            const Offer::OfferData& pool = (*b.OfferPools)[i];
            // A pool without a segment is accepted.
            if (pool.SegmentId) Require(d.segments, *pool.SegmentId, RecordPath("OfferPools", i, "SegmentId"), "segment");
            for (std::size_t k = 0; k < pool.OfferDataList.size(); ++k) {
                // Offers refer to store items by the InternalId that Defined collected, so
                // renaming it in the store means changing the pools too.
                Require(d.storeItems, pool.OfferDataList[k].ItemId,
                        At(RecordPath("OfferPools", i, "OfferDataList"), k) + ".ItemId", "store item");
            }
        }
    }
    if (b.GachaScripts) {
        for (std::size_t i = 0; i < b.GachaScripts->size(); ++i) {
            const Store::GachaScriptData& script = (*b.GachaScripts)[i];
            // A scripted chest is opened through its loot table too.
            Require(d.chests, script.GachaId, RecordPath("GachaScripts", i, "GachaId"), "chest");
            // Looked up in the loot tables, not among the scripts: a mimic that exists only as a
            // script would be refused.
            Require(d.chests, script.MimicGachaId, RecordPath("GachaScripts", i, "MimicGachaId"), "chest");
            for (std::size_t k = 0; k < script.Card.size(); ++k) {
                Require(d.researchers, script.Card[k].Id, At(RecordPath("GachaScripts", i, "Card"), k) + ".Id", "researcher");
            }
        }
    }
    if (b.Researchers) {
        // A chest pays a bonus resource as an hour of the production of the generator that makes it.
        for (std::size_t i = 0; i < b.Researchers->size(); ++i) {
            const ResearcherData& researcher = (*b.Researchers)[i];
            // ModDataValues is checked for this one mode; for other modes the values are left
            // unread here.
            if (researcher.ModType != ResearcherModeType::GachaResourcePayoutMultiplier) continue;
            for (std::size_t k = 0; k < researcher.ModDataValues.size(); ++k) {
                const ItemId& item = researcher.ModDataValues[k];
                // Being a known item is not enough. A resource without a generator has no
                // production to take an hour of, so the payout could not be worked out.
                if (!d.produced.contains(item)) {
                    Fail(At(RecordPath("Researchers", i, "ModDataValues"), k),
                         KeyText(item) + " is made by no generator; a chest's bonus resource is an hour of its generator's production");
                }
            }
        }
    }
    if (b.GachaFreeCycle) {
        for (std::size_t i = 0; i < b.GachaFreeCycle->size(); ++i) {
            const Store::GachaFreeCycleData& cycle = (*b.GachaFreeCycle)[i];
            for (std::size_t k = 0; k < cycle.Cycle.size(); ++k) {
                Require(d.chests, cycle.Cycle[k], At(RecordPath("GachaFreeCycle", i, "Cycle"), k), "chest");
            }
            // Looked up among the scripts. Their ids were checked against the loot tables above,
            // so a script found here has a loot table as well.
            Require(d.scripts, cycle.ScriptId, RecordPath("GachaFreeCycle", i, "ScriptId"), "scripted chest");
        }
    }
}

// Follows the same pattern for the pass: conditions first, then the rewards of each table that
// holds them.
void CheckBattlePass(const GameBalance& b, const Defined& d) {
    if (b.SpecOpsData) {
        for (std::size_t i = 0; i < b.SpecOpsData->size(); ++i) {
            CheckCondition(d, (*b.SpecOpsData)[i].Condition, RecordPath("SpecOpsData", i, "Condition"));
        }
    }
    if (b.SpecOpsRewardSizeConfig) {
        for (std::size_t i = 0; i < b.SpecOpsRewardSizeConfig->size(); ++i) {
            CheckReward(d, (*b.SpecOpsRewardSizeConfig)[i].Reward, RecordPath("SpecOpsRewardSizeConfig", i, "Reward"));
        }
    }
    if (b.SpecOpsRewardTrackTiers) {
        for (std::size_t i = 0; i < b.SpecOpsRewardTrackTiers->size(); ++i) {
            const SpecOpsRewardTierData& tier = (*b.SpecOpsRewardTrackTiers)[i];
            // Both tracks of a tier are checked, and the field name in the path tells which of the
            // two is wrong.
            CheckReward(d, tier.NormalReward, RecordPath("SpecOpsRewardTrackTiers", i, "NormalReward"));
            CheckReward(d, tier.PremiumReward, RecordPath("SpecOpsRewardTrackTiers", i, "PremiumReward"));
        }
    }
    if (b.SpecOpsDailyGifts) {
        for (std::size_t i = 0; i < b.SpecOpsDailyGifts->size(); ++i) {
            const auto& rewards = (*b.SpecOpsDailyGifts)[i].Rewards;
            for (std::size_t k = 0; k < rewards.size(); ++k) {
                // The path carries both the gift's index and the reward's index within it, since
                // one gift can hold several rewards.
                CheckReward(d, rewards[k], At(RecordPath("SpecOpsDailyGifts", i, "Rewards"), k));
            }
        }
    }
}

}  // namespace

// Goes from the general rule (finite, not below 0) to the stricter one (above 0) for the fields
// named here. A new field that divides or repeats something has to be added by hand; the walk
// alone would let its 0 pass.
void CheckNumbers(const GameBalance& balance) {
    // A fresh walker has an empty place, so the paths start with the table's name.
    NumberWalk().Visit(balance);

    CheckAboveZero(balance.Generators, "Generators", "BaseCompletionTime", &GeneratorData::BaseCompletionTime);
    CheckAboveZero(balance.Trades, "Trades", "CostMultiplier", &TradesData::CostMultiplier);
    CheckAboveZero(balance.Trades, "Trades", "CostExponent", &TradesData::CostExponent);
    CheckAboveZero(balance.GachaStackSplit, "GachaStackSplit", "CardSplit", &Store::GachaStackSplitData::CardSplit);
    // An air drop's show time divides its progress; a zero or negative interval or growth would show
    // a new air drop every frame.
    using AirDrop::CaravanConfigData;
    CheckAboveZero(balance.CaravanConfig, "CaravanConfig", "CaravanBaseInterval", &CaravanConfigData::CaravanBaseInterval);
    CheckAboveZero(balance.CaravanConfig, "CaravanConfig", "CaravanDuration", &CaravanConfigData::CaravanDuration);
    CheckAboveZero(balance.CaravanConfig, "CaravanConfig", "CaravanIntervalMultiplier",
                   &CaravanConfigData::CaravanIntervalMultiplier);
    // This and the next test concern single records, not tables, so there is no index and the path
    // is written out. A missing record is accepted.
    if (balance.MiscBalance && !AboveZero(balance.MiscBalance->CardRefreshTime)) {
        Fail("MiscBalance.CardRefreshTime", "must be greater than 0");
    }
    // The extra reward is counted out by these points, so 0 would make it cost nothing.
    if (balance.SpecOpsRewardTrackSystemConfig && !AboveZero(balance.SpecOpsRewardTrackSystemConfig->ExtraTrackRequiredPoints)) {
        Fail("SpecOpsRewardTrackSystemConfig.ExtraTrackRequiredPoints", "must be greater than 0");
    }
}

void CheckReferences(const GameBalance& balance) {
    // Built once, before the groups, and only read afterwards. The groups do not depend on each
    // other; their order just decides which of several faults is reported.
    const Defined defined(balance);
    CheckProduction(balance, defined);
    CheckProgression(balance, defined);
    CheckStoreAndChests(balance, defined);
    CheckBattlePass(balance, defined);
}

}  // namespace Balance::Checks
