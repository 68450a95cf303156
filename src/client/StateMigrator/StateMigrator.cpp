/*
 * Carries a save of the old game over into a new player state. ParseOldSave makes the tree,
 * IsOldSave tells whether it has the old shape, and MigrateState reads it and writes straight into
 * the caller's state. Reading goes through Dict and List, which pair a node of the tree with its
 * path for error messages. GetData walks a slash-separated path, Member takes one key, and both
 * end in Cast, which lets null through and fails on a wrong kind. The steps of MigrateState depend
 * on their order, as later ones build on the hard currency, rank and features set earlier.
 */
#include "StateMigrator/StateMigrator.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "TypedEntities/Features.h"
#include "TypedEntities/JsonSupport.h"
#include "TypedEntities/TutorialId.h"
#include "UI/Text/Formatter.h"
#include "errors/Error.h"
#include "json/Parse.h"
#include "log/EngineLog.h"
#include "text/Format.h"
#include "text/NumberText.h"

using NewLogic::TypedEntities::Features;
using TypedEntities::ItemId;
using TypedEntities::Level;
using TypedEntities::TimeStamp;
using UI::Text::Formatter;

// Old researcher names to new item ids, matched exactly, case included. The ids cannot be computed
// from the names: ResearcherI1T10 gives RS0010 but ResearcherI1T11 gives RS0095. A name without an
// entry is passed over by the migration, and "Unique" has none on purpose of the flow, since a
// loop of its own pays for it.
const std::map<std::string, ItemId, std::less<>> StateMigrator::_rsIdMap = {
    {"ResearcherI1T01", TypedEntities::ItemId("RS0001")},
    {"ResearcherI1T02", TypedEntities::ItemId("RS0002")},
    {"ResearcherI1T03", TypedEntities::ItemId("RS0003")},
    {"ResearcherI1T04", TypedEntities::ItemId("RS0004")},
    {"ResearcherI1T05", TypedEntities::ItemId("RS0005")},
    {"ResearcherI1T06", TypedEntities::ItemId("RS0006")},
    {"ResearcherI1T07", TypedEntities::ItemId("RS0007")},
    {"ResearcherI1T08", TypedEntities::ItemId("RS0008")},
    {"ResearcherI1T09", TypedEntities::ItemId("RS0009")},
    {"ResearcherI1T10", TypedEntities::ItemId("RS0010")},
    {"ResearcherI1T11", TypedEntities::ItemId("RS0095")},
    {"ResearcherI2T01", TypedEntities::ItemId("RS0011")},
    {"ResearcherI2T02", TypedEntities::ItemId("RS0012")},
    {"ResearcherI2T03", TypedEntities::ItemId("RS0013")},
    {"ResearcherI2T04", TypedEntities::ItemId("RS0014")},
    {"ResearcherI2T05", TypedEntities::ItemId("RS0015")},
    {"ResearcherI2T06", TypedEntities::ItemId("RS0016")},
    {"ResearcherI2T07", TypedEntities::ItemId("RS0017")},
    {"ResearcherI2T08", TypedEntities::ItemId("RS0018")},
    {"ResearcherI2T09", TypedEntities::ItemId("RS0019")},
    {"ResearcherI2T10", TypedEntities::ItemId("RS0020")},
    {"ResearcherI3T01", TypedEntities::ItemId("RS0021")},
    {"ResearcherI3T02", TypedEntities::ItemId("RS0022")},
    {"ResearcherI3T03", TypedEntities::ItemId("RS0023")},
    {"ResearcherI3T04", TypedEntities::ItemId("RS0024")},
    {"ResearcherI3T05", TypedEntities::ItemId("RS0025")},
    {"ResearcherI3T06", TypedEntities::ItemId("RS0026")},
    {"ResearcherI3T07", TypedEntities::ItemId("RS0027")},
    {"ResearcherI3T08", TypedEntities::ItemId("RS0028")},
    {"ResearcherI3T09", TypedEntities::ItemId("RS0029")},
    {"ResearcherI3T10", TypedEntities::ItemId("RS0030")},
    {"ResearcherI4L", TypedEntities::ItemId("RS0064")},
    {"ResearcherI5L", TypedEntities::ItemId("RS0065")},
    {"ResearcherI1D", TypedEntities::ItemId("RS0066")},
    {"ResearcherI2D", TypedEntities::ItemId("RS0067")},
    {"ResearcherI3D", TypedEntities::ItemId("RS0068")},
    {"ResearcherI4D", TypedEntities::ItemId("RS0069")},
    {"ResearcherI5D", TypedEntities::ItemId("RS0070")},
    {"ResearcherI1B", TypedEntities::ItemId("RS0071")},
    {"ResearcherI2B", TypedEntities::ItemId("RS0072")},
    {"ResearcherI3B", TypedEntities::ItemId("RS0073")},
    {"ResearcherI4B", TypedEntities::ItemId("RS0074")},
    {"ResearcherI4T01", TypedEntities::ItemId("RS0031")},
    {"ResearcherI4T02", TypedEntities::ItemId("RS0032")},
    {"ResearcherI4T03", TypedEntities::ItemId("RS0033")},
    {"ResearcherI4T04", TypedEntities::ItemId("RS0034")},
    {"ResearcherI4T05", TypedEntities::ItemId("RS0035")},
    {"ResearcherI4T06", TypedEntities::ItemId("RS0036")},
    {"ResearcherI4T07", TypedEntities::ItemId("RS0037")},
    {"ResearcherI4T08", TypedEntities::ItemId("RS0038")},
    {"ResearcherI4T09", TypedEntities::ItemId("RS0039")},
    {"ResearcherI5T01", TypedEntities::ItemId("RS0041")},
    {"ResearcherI5T02", TypedEntities::ItemId("RS0042")},
    {"ResearcherI5T03", TypedEntities::ItemId("RS0043")},
    {"ResearcherI5T04", TypedEntities::ItemId("RS0044")},
    {"ResearcherI5T05", TypedEntities::ItemId("RS0045")},
    {"ResearcherI5T06", TypedEntities::ItemId("RS0046")},
    {"ResearcherI5T07", TypedEntities::ItemId("RS0047")},
    {"ResearcherI5T08", TypedEntities::ItemId("RS0048")},
    {"ResearcherI5T09", TypedEntities::ItemId("RS0049")},
    {"ResearcherI1T", TypedEntities::ItemId("RS0051")},
    {"ResearcherI2T", TypedEntities::ItemId("RS0052")},
    {"Researcherl3T", TypedEntities::ItemId("RS0053")},
    {"Researcherl4T", TypedEntities::ItemId("RS0054")},
    {"Researcherl5T", TypedEntities::ItemId("RS0055")},
    {"ResearcherI1P", TypedEntities::ItemId("RS0056")},
    {"ResearcherI2P", TypedEntities::ItemId("RS0057")},
    {"ResearcherI3P", TypedEntities::ItemId("RS0058")},
    {"ResearcherI4P", TypedEntities::ItemId("RS0059")},
    {"ResearcherI5P", TypedEntities::ItemId("RS0060")},
    {"ResearcherI1L", TypedEntities::ItemId("RS0061")},
    {"ResearcherI2L", TypedEntities::ItemId("RS0062")},
    {"ResearcherI3L", TypedEntities::ItemId("RS0063")},
    {"ResearcherI5B", TypedEntities::ItemId("RS0075")},
    {"ResearcherL", TypedEntities::ItemId("RS0076")},
    {"ResearcherP", TypedEntities::ItemId("RS0077")},
    {"ResearcherD", TypedEntities::ItemId("RS0078")},
    {"ResearcherB", TypedEntities::ItemId("RS0079")},
    {"ResearcherT", TypedEntities::ItemId("RS0080")},
    {"ResearcherI1T01P", TypedEntities::ItemId("RS0081")},
    {"ResearcherI2T01P", TypedEntities::ItemId("RS0082")},
    {"ResearcherI3T01P", TypedEntities::ItemId("RS0083")},
    {"ResearcherI4T01P", TypedEntities::ItemId("RS0084")},
    {"ResearcherI5T01P", TypedEntities::ItemId("RS0085")},
};

namespace {

using Document = StateMigrator::Document;
using Dict = StateMigrator::Dict;
using List = StateMigrator::List;
using BigDouble = StateMigrator::BigDouble;

// The old feature names and the flags they set.
constexpr std::array<std::pair<std::string_view, Features>, 8> FeatureTable = {{
    {"Missions", Features::Missions},
    {"Kingdom", Features::Trades},
    {"Cards", Features::Researchers},
    {"Shop", Features::Store},
    {"BoostX2", Features::Boost},
    {"BattlePass", Features::BattlePass},
    {"Event", Features::Events},
    {"BottomPanel", Features::BottomPanel},
}};

// Cards of each unique-researcher level step past the table.
constexpr double CardsPerLaterStep = 5000;
// Hard currency added once per migration, also for a save that was never loaded.
constexpr int WelcomeBonus = 100;

// Words for an error message that tell the kind of a value without showing its content.
std::string KindOf(const Document& node) {
    switch (node.type()) {
        case Document::value_t::null: return "null";
        case Document::value_t::object: return "an object";
        case Document::value_t::array: return "a list";
        case Document::value_t::string: return "a text";
        case Document::value_t::boolean: return "a boolean";
        case Document::value_t::number_integer:
        case Document::value_t::number_unsigned: return "a whole number";
        case Document::value_t::number_float: return "a number";
        default: return "an unknown value";
    }
}

// Logs before throwing, so the log has the path even if a caller swallows the error. It never
// returns, which lets callers use a checked value right after the call without an else branch.
[[noreturn]] void FailCast(const Document& node, const std::string& path, std::string_view wanted) {
    std::string message = "Specified cast is not valid: ";
    message += path;
    message += " holds ";
    message += KindOf(node);
    message += ", not ";
    message += wanted;
    Platform::EngineLog::Error("[MIGRATION] exception: " + message);
    throw Platform::InvalidCastError(message);
}

// Expects an integer node; callers check that first. The parser keeps non-negative numbers as
// unsigned, so one above the signed range is held to the maximum instead of wrapping to a
// negative: 9223372036854775808 becomes 9223372036854775807.
std::int64_t WholeNumber(const Document& node) {
    if (node.is_number_unsigned()) {
        const auto value = node.get<std::uint64_t>();
        return value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? std::numeric_limits<std::int64_t>::max()
                   : static_cast<std::int64_t>(value);
    }
    return node.get<std::int64_t>();
}

// The node as T, by the rules of StateMigrator::GetData.
template <typename T>
T Cast(const Document& node, const std::string& path) {
    // A null node gives the empty value of each type: a null pointer, a Dict or List without a
    // node, no text, or 0. Only a value of another kind is an error. Dict and List point into the
    // tree, so the document must outlive them.
    if constexpr (std::is_same_v<T, const Document*>) {
        return node.is_null() ? nullptr : &node;
    } else if constexpr (std::is_same_v<T, Dict>) {
        if (node.is_null()) return Dict{nullptr, path};
        if (!node.is_object()) FailCast(node, path, "an object");
        return Dict{&node, path};
    } else if constexpr (std::is_same_v<T, List>) {
        if (node.is_null()) return List{nullptr, path};
        if (!node.is_array()) FailCast(node, path, "a list");
        return List{&node, path};
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        if (node.is_null()) return std::nullopt;
        if (!node.is_string()) FailCast(node, path, "a text");
        return node.get<std::string>();
    } else {
        // A type without a branch above stops the build here instead of being read as a number.
        static_assert(std::is_same_v<T, std::int64_t>);
        if (node.is_null()) return 0;
        // A fractional type fails even when its value is whole, so 3.0 is refused where 3 is
        // taken.
        if (!node.is_number_integer()) FailCast(node, path, "a whole number");
        return WholeNumber(node);
    }
}

// Cast accepts a null object, so the failure comes here, at the first attempt to look inside it,
// with the path that was null.
const Document& NodeOf(const Dict& dict) {
    if (!dict.Node) throw Platform::NullReferenceError("No object at " + dict.Path + ": it is null");
    return *dict.Node;
}

const Document& NodeOf(const List& list) {
    if (!list.Node) throw Platform::NullReferenceError("No list at " + list.Path + ": it is null");
    return *list.Node;
}

// Builds paths for messages only. An empty parent adds no slash: "" and "MainState" give
// "MainState", and adding "RankManager" gives "MainState/RankManager".
std::string PathOf(const std::string& parent, std::string_view key) {
    std::string path = parent;
    if (!path.empty()) path += '/';
    path += key;
    return path;
}

// The member `key` of an object as T; KeyNotFoundError when it has none.
template <typename T>
T Member(const Dict& dict, std::string_view key) {
    // A null object fails here with NullReferenceError, a missing key below with KeyNotFoundError,
    // while a key that holds null goes on to Cast. Unlike in GetData, a slash in the key is not a
    // separator.
    const Document& node = NodeOf(dict);
    const auto found = node.find(key);
    if (found == node.end()) {
        std::string message = "The given key '";
        message += key;
        message += "' was not present in the dictionary.";
        throw Platform::KeyNotFoundError(message);
    }
    return Cast<T>(*found, PathOf(dict.Path, key));
}

// The elements of a list, each as an object.
std::vector<Dict> Objects(const List& list) {
    // The whole list is converted before a caller sees its first element, so an element of a wrong
    // kind fails before any is processed. A null element passes as a Dict without a node and fails
    // once a member is read from it. Paths carry the index, as in "_researchers[2]".
    const Document& node = NodeOf(list);
    std::vector<Dict> objects;
    objects.reserve(node.size());
    for (std::size_t i = 0; i < node.size(); ++i)
        objects.push_back(Cast<Dict>(node[i], list.Path + "[" + std::to_string(i) + "]"));
    return objects;
}

// Holds a value to the int range rather than cutting off its high bits: 3000000000 becomes
// 2147483647.
int HeldToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Tells presence, not content: a member that holds null counts as present.
bool Contains(const Document& object, std::string_view key) { return object.find(key) != object.end(); }

// "True"/"False" in any case, around white space. The message names the field, never the text:
// it reaches the log, and old saves are outside input.
bool ParseBoolean(std::string_view text, std::string_view path) {
    // " True " is read as true; "1" and an empty text are refused with a FormatError.
    text = Platform::Text::Trim(text);
    if (TypedEntities::JsonSupport::EqualsIgnoreCaseAscii(text, "true")) return true;
    if (TypedEntities::JsonSupport::EqualsIgnoreCaseAscii(text, "false")) return false;
    std::string message(path);
    message += " holds a text that is not a valid Boolean.";
    throw Platform::FormatError(message);
}

// The level N of a tutorial named "lvl<N>-...".
std::optional<int> TutorialLevel(std::string_view name) {
    // For "lvl12-intro" the dash is at 5, so two characters from position 3 are taken and the
    // level is 12. A name that starts with "lvl" cannot have its first dash before position 3, so
    // the length dash - 3 does not go below zero.
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || !name.starts_with("lvl")) return std::nullopt;
    const std::string_view digits = name.substr(3, dash - 3);
    // Demanding digits alone turns away signs and blanks, as in "lvl+2-a", and an empty number, as
    // in "lvl-a".
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return Platform::Text::TryParseInt32(digits);
}

// Returns a reference into the state, which keeps owning the record, so writes through it change
// the state itself.
template <typename T>
T& Required(const std::shared_ptr<T>& record, std::string_view name) {
    if (!record) throw Platform::ArgumentError("The state to migrate into has no " + std::string(name));
    return *record;
}

std::string Amount(BigDouble value) { return Formatter::Format(value, 4); }

// The old game wrote its main world's mission list and industry managers only once the world had
// been loaded; a game saved before its first load (a new game, at rank 1) has neither. Such a save
// has nothing collected and nothing unlocked. A save lacking only one of them, or lacking both
// above rank 1 (a rank-up made the missions), is damaged and fails on the missing path as before.
bool NeverLoaded(const Dict& mainState, int rank) {
    const Document& world = NodeOf(mainState);
    // Presence is tested, not content: "_industryManagers" with a null value is not the mark of a
    // world never loaded, and reading that list later fails.
    if (rank != 1 || Contains(world, "_industryManagers")) return false;
    const auto rankManager = world.find("RankManager");
    // A RankManager that is missing or not an object gives false, so the normal reading goes on
    // and reports the bad path.
    return rankManager != world.end() && rankManager->is_object() && !Contains(*rankManager, "_missions");
}

}  // namespace

Document StateMigrator::ParseOldSave(std::string_view text) {
    Platform::Json::ReadOptions options;
    options.MaxTextBytes = MaxOldSaveBytes;
    // The old game read its saves leniently (text after the root, a member given twice): a save it
    // read must still be read.
    options.Tolerant = true;
    return Platform::Json::Parse(text, options);
}

// Looks only at the root and two of its members, and answers false rather than throwing for a root
// of another kind. A tree that passes can still fail in MigrateState, which reads much deeper.
bool StateMigrator::IsOldSave(const Document& tree) {
    if (!tree.is_object()) return false;
    const auto isObject = [&tree](std::string_view key) {
        const auto found = tree.find(key);
        return found != tree.end() && found->is_object();
    };
    return isObject("MainState") && isObject("GoldStorage");
}

template <typename T>
T StateMigrator::GetData(const Dict& dataSource, std::string_view path) {
    // The keys below are views into this copy, so it must live until the walk ends; it also serves
    // both error texts.
    const std::string whole(path);
    const Document* current = &NodeOf(dataSource);
    std::size_t from = 0;
    for (;;) {
        const std::size_t slash = whole.find('/', from);
        const std::string_view key = std::string_view(whole).substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        // Each step needs an object, so a null or a list in the middle of the path is an illegal
        // path; only the last node may be null. For "RankManager/StoreItem/Amount" the walk looks
        // up three keys in turn. The object test is repeated in the next line so that found is
        // compared with end() only where a lookup was made.
        const auto found = current->is_object() ? current->find(key) : current->end();
        if (!current->is_object() || found == current->end()) throw Platform::Error("Illegal path " + whole);
        current = &*found;
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return Cast<T>(*current, PathOf(dataSource.Path, whole));
}

// The template's body is in this source file, so other sources can link only against the types
// instantiated here. A new type needs a line here and a branch in Cast.
template StateMigrator::Dict StateMigrator::GetData<StateMigrator::Dict>(const Dict&, std::string_view);
template StateMigrator::List StateMigrator::GetData<StateMigrator::List>(const Dict&, std::string_view);
template std::optional<std::string> StateMigrator::GetData<std::optional<std::string>>(const Dict&, std::string_view);
template std::int64_t StateMigrator::GetData<std::int64_t>(const Dict&, std::string_view);
template const StateMigrator::Document* StateMigrator::GetData<const StateMigrator::Document*>(const Dict&,
                                                                                            std::string_view);

// Reads an amount kept as mantissa and exponent. Both members must be present; the mantissa must
// be a number, and the exponent may be an integer or a text that holds one. The result is floored,
// so migrated amounts lose their fraction.
BigDouble StateMigrator::BigDoubleFromDict(const Dict& dict) {
    const auto mantissa = Member<const Document*>(dict, "_mantissa");
    const std::string mantissaPath = PathOf(dict.Path, "_mantissa");
    // A null member arrives as a null pointer; an empty Document stands in for it, so that the
    // message says "null". After this line the mantissa is known to be there, since FailCast does
    // not return.
    if (!mantissa || !mantissa->is_number()) FailCast(mantissa ? *mantissa : Document(), mantissaPath, "a number");
    const auto exponent = Member<const Document*>(dict, "_exponent");
    const std::string exponentPath = PathOf(dict.Path, "_exponent");
    std::int64_t exponentValue = 0;
    if (exponent && exponent->is_string()) {
        exponentValue = Platform::Text::ParseInt64(exponent->get<std::string>());
    } else if (exponent && exponent->is_number_integer()) {
        exponentValue = WholeNumber(*exponent);
    } else {
        FailCast(exponent ? *exponent : Document(), exponentPath, "a whole number or its text");
    }
    return BigDouble::Floor(BigDouble::Normalize(mantissa->get<double>(), exponentValue));
}

// The pay per mission runs through 1 to 5 with the rank: rank 4 pays 5, rank 5 pays 1, rank 6 pays
// 2. Three missions at rank 7 give 3 * (7 % 5 + 1) = 9.
BigDouble StateMigrator::GetHardForCompletedMission(Level rank, int missions) {
    return BigDouble(missions) * BigDouble(rank.Value() % 5 + 1);
}

void StateMigrator::Log(std::string_view message) {
    Platform::EngineLog::Info(Platform::Text::Format("[MIGRATION] {0}", message));
}

// Writes into the state as it goes, so a step that throws leaves the earlier ones applied. The
// compensation is added to, not reset: it gathers the hard currency paid for missions, for the
// unique researcher and as the welcome bonus, but not the old balance or the science. The state
// must already hold its records, and its researchers, since only those found there get a level.
void StateMigrator::MigrateState(PlayerState::State& state, const Balance::GameBalance& balance, const Document& oldState,
                                 BigDouble& compensation, const Platform::IResourceFolder& resources) {
    if (!balance.MiscBalance) throw Platform::InvalidOperationError("The world's balance has no MiscBalance");
    const Balance::MiscData& misc = *balance.MiscBalance;
    // Every record is fetched before the first write, so a state that lacks one is refused while
    // still unchanged.
    auto& common = Required(state.Common, "Common");
    auto& world = Required(state.MainWorld, "MainWorld");
    auto& commonResources = Required(common.CommonResources, "Common.CommonResources");
    auto& resourcesOfWorld = Required(world.Resources, "MainWorld.Resources");
    auto& researchers = Required(world.Researchers, "MainWorld.Researchers");
    auto& missions = Required(world.Missions, "MainWorld.Missions");
    auto& industries = Required(world.UnlockedIndustries, "MainWorld.UnlockedIndustries");
    auto& tutorials = Required(common.CompletedTutorials, "Common.CompletedTutorials");
    auto& specOps = Required(common.SpecOps, "Common.SpecOps");
    auto& stats = Required(common.Stats, "Common.Stats");

    const Dict root = Cast<Dict>(oldState, "");
    // Cast lets a null root through; this call turns it into an error at once.
    NodeOf(root);
    const ItemId hard = misc.HardCurrencyId;

    // 1. Hard currency, set rather than added.
    const BigDouble oldHard = BigDoubleFromDict(GetData<Dict>(root, "GoldStorage/StoreItem/Amount"));
    // Must stay ahead of the mission pay, the unique researcher's pay and the welcome bonus, which
    // add to this entry; a later assignment would wipe them out.
    commonResources[hard] = oldHard;
    Log("Apply base state hard " + Amount(oldHard));

    // 2. The main world.
    const Dict mainState = GetData<Dict>(root, "MainState");

    // 3. Rank, held to the ranks of the balance, and pay for the collected missions.
    const double oldRank = BigDoubleFromDict(GetData<Dict>(mainState, "RankManager/StoreItem/Amount")).ToDouble();
    // Without ranks in the balance the count is 1, which holds every save to rank 1.
    const int rankCount =
        balance.Ranks && !balance.Ranks->empty() ? HeldToInt(static_cast<std::int64_t>(balance.Ranks->size())) : 1;
    // The negated test also sends a NaN to rank 1. The cast to int is reached only for values from
    // 1 to below rankCount, so it cannot overflow. With 20 ranks, 0 gives 1, 7 gives 7 and 25
    // gives 20.
    const int rankValue = !(oldRank >= 1) ? 1 : oldRank >= rankCount ? rankCount : static_cast<int>(oldRank);
    const Level rank(rankValue);
    world.Rank = rank;
    Log("Apply rank " + Amount(BigDouble(rankValue)));

    // Takes the held rank, so an old rank of 0 is treated as rank 1 here too.
    const bool neverLoaded = NeverLoaded(mainState, rankValue);
    if (neverLoaded) Log("The old game was never loaded: no missions and no industries to carry over");
    int collected = 0;
    if (!neverLoaded) {
        for (const Dict& mission : Objects(GetData<List>(mainState, "RankManager/_missions")))
            if (Member<std::optional<std::string>>(mission, "_state") == "Collected") ++collected;
    }
    // Uses the held rank, not the raw one. For a world never loaded the count is 0, and so is the
    // pay.
    const BigDouble missionPay = GetHardForCompletedMission(rank, collected);
    commonResources[hard] = commonResources[hard] + missionPay;
    compensation = compensation + missionPay;
    Log(Platform::Text::Format("Apply hard for completed missions {0} = {1}", collected, Amount(missionPay)));

    if (balance.Missions) {
        for (const auto& data : *balance.Missions) {
            // Only missions of the migrated rank are added, each starting hidden with a zero
            // counter; progress on uncollected old missions is not carried over. Entries already
            // in the state's list stay.
            if (data.Rank != rank) continue;
            auto mission = std::make_shared<PlayerState::Missions::MissionStateData>();
            mission->Id = data.Id;
            mission->Counter = BigDouble::Zero;
            mission->Status = PlayerState::Missions::MissionStatus::Hidden;
            missions.push_back(std::move(mission));
        }
    }

    // 4. Science is paid as soft currency.
    const BigDouble science = BigDoubleFromDict(GetData<Dict>(mainState, "ScienceManager/StoreItem/Amount"));
    // Added to what the new state already holds, unlike the hard currency, which replaced it.
    resourcesOfWorld[misc.SoftCurrencyId] = resourcesOfWorld[misc.SoftCurrencyId] + science;
    Log(Platform::Text::Format("Science {0}", Amount(science)));

    // 5. Researchers: levels and cards of the mapped ones, hard currency for the unique one.
    const std::vector<Dict> oldResearchers = Objects(GetData<List>(mainState, "ScienceManager/_researchers"));
    // The mapping is checked before the other members are read, so an entry with a null or
    // unmapped name may lack a level or an amount without failing the migration.
    for (const Dict& researcher : oldResearchers) {
        const auto config = Member<std::optional<std::string>>(researcher, "_config");
        const auto mapped = config ? _rsIdMap.find(*config) : _rsIdMap.end();
        if (mapped == _rsIdMap.end()) continue;
        const int level = HeldToInt(Member<std::int64_t>(researcher, "Level"));
        const BigDouble cards = BigDoubleFromDict(GetData<Dict>(researcher, "StoreItem/Amount"));
        const auto entry = researchers.find(mapped->second);
        // A mapped id that the new state does not hold is logged and skipped, not created.
        if (entry == researchers.end() || !entry->second) {
            Log("Researcher " + *config + " => " + mapped->second.Value().value_or("") + " is not in the balance, skipped");
            continue;
        }
        entry->second->Level = Level(level);
        // Cards are a resource stored under the researcher's own id. The assignment replaces the
        // count, so if a name occurs twice in the old save, the later entry wins.
        resourcesOfWorld[mapped->second] = cards;
    }
    // Pays for the first entry named "Unique" and then stops, so a second one brings nothing.
    for (const Dict& researcher : oldResearchers) {
        if (Member<std::optional<std::string>>(researcher, "_config") != "Unique") continue;
        const int level = HeldToInt(Member<std::int64_t>(researcher, "Level"));
        Log(Platform::Text::Format("Migrading Hotei with {0}", level));
        // Reaching level n took n - 1 steps; level 1, 0 or less gives none. Widening to 64 bits
        // before the subtraction keeps the lowest int from overflowing.
        const std::int64_t steps = std::max<std::int64_t>(0, std::int64_t{level} - 1);
        double stepCards = 0;
        for (std::int64_t i = 0; i < steps && i < static_cast<std::int64_t>(_levels.size()); ++i) stepCards += _levels[i];
        // Steps past the table are multiplied, not looped over, so a huge level in the save costs
        // no time. With a table of k entries, level k + 3 means k + 2 steps: the whole table plus
        // 2 * 5000 = 10000 cards.
        stepCards += static_cast<double>(std::max<std::int64_t>(0, steps - static_cast<std::int64_t>(_levels.size()))) *
                     CardsPerLaterStep;
        // Cards spent on levels and cards still held are paid alike, 8 hard each: 40 spent and 10
        // held give 50 * 8 = 400.
        const BigDouble cards = BigDouble(stepCards) + BigDoubleFromDict(GetData<Dict>(researcher, "StoreItem/Amount"));
        const BigDouble pay = cards * BigDouble(8);
        Log(Platform::Text::Format("Hotei compensation for {0} with {1} hard", Amount(cards), Amount(pay)));
        compensation = compensation + pay;
        commonResources[hard] = commonResources[hard] + pay;
        break;
    }

    // 6. Features named in the old save, replacing those of the new state.
    std::vector<std::string> names;
    // The list must be present and not null, but it may be empty. Null entries are skipped, and a
    // name given twice is kept once.
    for (const Document& entry : NodeOf(GetData<List>(root, "_features"))) {
        const auto name = Cast<std::optional<std::string>>(entry, "_features[]");
        if (name && std::find(names.begin(), names.end(), *name) == names.end()) names.push_back(*name);
    }
    Features features = Features::None;
    std::string joined;
    for (const std::string& name : names) {
        // A name missing from the table sets no flag but still shows up in the log line, which
        // makes dropped features visible.
        for (const auto& feature : FeatureTable)
            if (feature.first == name) features |= feature.second;
        if (!joined.empty()) joined += ';';
        joined += name;
    }
    // Replaces the flags, so it must come before the rank's features are added in the next step.
    common.ActiveFeatures = features;
    Log(Platform::Text::Format("Migrate features {0} => {1}", joined, static_cast<std::int64_t>(features)));

    // 7. Tutorials of the levels below the rank, and the features the rank unlocks.
    for (const auto& tutorial : resources.ListFolder(TutorialsFolder)) {
        const auto tutorialLevel = TutorialLevel(tutorial.Name);
        // Strictly below the rank: at rank 3 "lvl2-a" is marked as completed and "lvl3-a" is not.
        // Names without a level are left out.
        if (tutorialLevel && *tutorialLevel < rankValue) tutorials.push_back(TypedEntities::TutorialId(tutorial.Name));
    }
    // A reference, so the flags added below land in the state.
    Features& active = common.ActiveFeatures;
    // The thresholds add up rather than exclude one another: rank 3 gets Missions, Amount, Trades,
    // Researchers and Store. Flags that came from the old save stay even when the rank is too low
    // for them.
    if (rankValue >= 1) active |= Features::Missions | Features::Amount;
    if (rankValue >= 2) active |= Features::Trades;
    if (rankValue >= 3) active |= Features::Researchers | Features::Store;
    if (rankValue >= 5) active |= Features::Caravans;
    if (balance.SpecOpsSystemConfig && rank >= balance.SpecOpsSystemConfig->SpecOpsUnlockRank) active |= Features::BattlePass;
    if (rank >= misc.LteRankUnlock) active |= Features::Events;

    // 8. Industries unlocked in the old save; "_isUnlocked" counts only as the boolean true.
    for (const Dict& industry : neverLoaded ? std::vector<Dict>{} : Objects(GetData<List>(mainState, "_industryManagers"))) {
        // The member must exist, though null counts as locked. The name is read only for unlocked
        // industries, so a bad one on a locked industry does no harm.
        const auto unlocked = Member<const Document*>(industry, "_isUnlocked");
        if (!unlocked || !unlocked->is_boolean() || !unlocked->get<bool>()) continue;
        const auto config = Member<std::optional<std::string>>(industry, "_config");
        if (!config) continue;
        industries.insert(ItemId(*config));
        Log(Platform::Text::Format("Unlock industry {0}", *config));
    }

    // 9. Battle pass.
    Log("Migrate BP");
    // Tests the combined flags, so the pass is enabled whether the old save named it or the rank
    // unlocked it.
    if ((active & Features::BattlePass) != Features::None) {
        specOps.IsEnabled = true;
        specOps.BattlePassLevel = Level::One();
        Log("BP active : true");
        // Without this member IsPremium keeps the new state's value; with it, IsPremium must be
        // there too, as a boolean or its text.
        if (Contains(NodeOf(root), "BattlePass")) {
            constexpr std::string_view premiumPath = "BattlePass/IsPremium";
            const Document* premium = GetData<const Document*>(root, premiumPath);
            if (premium && premium->is_boolean()) {
                specOps.IsPremium = premium->get<bool>();
            } else if (premium && premium->is_string()) {
                specOps.IsPremium = ParseBoolean(premium->get<std::string>(), premiumPath);
            } else {
                FailCast(premium ? *premium : Document(), std::string(premiumPath), "a boolean or its text");
            }
            // The value read, not the save's text.
            Log(std::string("BP premium : ") + (specOps.IsPremium ? "True" : "False"));
        }
        // Without the reward track's balance the duration is 0 days.
        const int days = balance.SpecOpsRewardTrackSystemConfig ? balance.SpecOpsRewardTrackSystemConfig->RewardTrackDurationInDays : 0;
        specOps.EndTime = TimeStamp::Day() * days;
    }

    // 10. Statistics, when the old save has them.
    if (Contains(NodeOf(root), "RvAdWatched")) stats.RewardedWatched = HeldToInt(GetData<std::int64_t>(root, "RvAdWatched"));
    // A null count reads as 0, and one beyond int is held to its limit. A missing member leaves
    // the new state's figure as it is.
    if (Contains(NodeOf(root), "PaymentsCount")) stats.Iaps = HeldToInt(GetData<std::int64_t>(root, "PaymentsCount"));
    if (Contains(NodeOf(root), "PlayedSeconds"))
        stats.Played = TimeStamp(BigDoubleFromDict(GetData<Dict>(root, "PlayedSeconds")).ToDouble());

    // 11. Welcome bonus.
    compensation = compensation + BigDouble(WelcomeBonus);
    commonResources[hard] = commonResources[hard] + BigDouble(WelcomeBonus);
}
