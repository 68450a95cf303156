/*
 * Exercises reading and writing of plain records through their Fields lists, both by way of a JSON
 * document (Read, Write) and straight from or to text (ReadText, WriteText). The first half
 * declares sample records and the specialisations that name their members and enum values; these
 * must stand before the tests, which instantiate the reader and writer for them. The tests then
 * compare outputs and exact error messages, which lead with the path to the faulty member where
 * there is one. Many inputs go through both routes, since the two must agree on results and
 * refusals.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "errors/Error.h"
#include "json/Json.h"
#include "time/DateTime.h"

// Small records of the tests' own, shaped like the game's balance and save records.
namespace JsonTestRecords {

enum class Kind { None = 0, Gold = 1, Gems = 2 };
enum class Flags : std::uint8_t { Visible = 1, Unlocked = 2 };
enum class Shade { Light = 0, Dark = 1 };  // neither names nor flags: its values are not known

// A value type with its own converters, stored as a string like a big number; null reads as zero.
struct Amount {
    double Value = 0;
    bool operator==(const Amount&) const = default;
};

template <typename BasicJson>
void to_json(BasicJson& json, const Amount& value) {
    // Drops any fraction: 5 becomes "5", and a default amount becomes "0", which is the text the
    // expected outputs below carry.
    json = std::to_string(static_cast<long long>(value.Value));
}

template <typename BasicJson>
void from_json(const BasicJson& json, Amount& value) {
    if (json.is_null()) {
        value.Value = 0;
        return;
    }
    // The check comes before the conversion, so a number such as 5 fails with this message, to
    // which the reader adds the member's path.
    if (!json.is_string()) throw Platform::FormatError("An amount must be a string");
    value.Value = std::stod(json.template get<std::string>());
}

// A value type whose converter lets nlohmann's own errors through.
struct Rank {
    int Value = 0;
};

template <typename BasicJson>
void from_json(const BasicJson& json, Rank& value) {
    // Nothing is checked here: get<int>() on a string throws the library's own type error, which a
    // test below expects back as a FormatError with the path.
    value.Value = json.template get<int>();
}

template <typename BasicJson>
void to_json(BasicJson& json, const Rank& value) {
    json = value.Value;
}

// The type is spelled out in full because the member has the same name, which would otherwise
// change the meaning of that name within the struct.
struct Ranked {
    ::JsonTestRecords::Rank Rank;
};

// A value type whose converter writes a raw double, as a type holding a plain number would.
struct Reading {
    double Value = 0;
};

template <typename BasicJson>
void to_json(BasicJson& json, const Reading& value) {
    // The nested braces make an object with one member, whose value is an array of two numbers, so
    // a bad `Value` sits at index 1 of "Values" in error paths.
    json = {{"Values", {1.0, value.Value}}};
}

struct Gauge {
    ::JsonTestRecords::Reading Reading;
};

// A key type following the shared convention; like an item id it lower-cases its text.
struct Tag {
    std::string Value;
    // Compares the text as it stands, case included: "Gold" and "gold" are two keys in a map
    // although both are written as "gold", and the collision tests rest on that.
    auto operator<=>(const Tag&) const = default;
};

inline std::string Lower(std::string_view text) {
    std::string lower;
    // The cast to unsigned char is needed since std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

inline std::string ToJsonKey(const Tag& tag) { return Lower(tag.Value); }
inline void FromJsonKey(std::string_view text, Tag& out) {
    // Refuses with an ArgumentError, not a FormatError; the reader is expected to turn it into a
    // FormatError that names the key.
    if (text.empty()) throw Platform::ArgumentError("A tag must not be empty");
    out.Value = Lower(text);
}

struct Cost {
    std::string Resource;
    Amount Qty;
    int Count = 1;
};

struct Generator {
    std::string Id = "unnamed";
    Kind Type = Kind::Gold;
    std::optional<int> Level;
    std::shared_ptr<Cost> Unlock;
    Cost Base;
    std::vector<Cost> Costs;
    float Chance = 0;
    bool Automatic = false;
};

struct Balance {
    std::vector<Generator> Generators;
    std::set<std::string> Names;
    // The entry present from the start shows whether reading a map replaces its content or adds to
    // it.
    std::map<std::string, int> Counts = {{"default", 1}};
    std::unordered_map<std::int64_t, Kind> ById;
    std::map<Tag, Amount> Stock;
    std::map<Kind, int> Indices;
    std::vector<Kind> Kinds;
    std::optional<Flags> Status;
    std::int64_t Big = 0;
    std::uint8_t Small = 0;
    double Ratio = 0;
};

// Records that are a collection and nothing else.
struct Storage : std::map<Tag, Amount> {};
struct CostList : std::vector<Cost> {};

// A record extending another one.
struct Named {
    std::string Name;
};
struct Described : Named {
    std::string Text;
};

// A record holding the platform's own value types.
struct Offer {
    Platform::DateTime Start;
    std::optional<Platform::DateTime> EndTime;
};

// A record and a field that differ from each other only by case.
struct Pair {
    int Id = 0;
    int ID = 0;
};

}  // namespace JsonTestRecords

namespace R = JsonTestRecords;

template <>
struct Platform::Json::EnumNames<R::Kind> {
    // These names serve both directions and are matched without regard to case on reading. The
    // list also bounds the enum: a number with no entry, such as 42, is refused.
    static constexpr EnumName<R::Kind> List[] = {{R::Kind::None, "None"}, {R::Kind::Gold, "Gold"}, {R::Kind::Gems, "Gems"}};
};

template <>
struct Platform::Json::EnumFlags<R::Flags> {
    // The mask of all valid bits, 1 | 2 = 3. A value is refused when bits outside it are set: 5
    // leaves 4, and 255 leaves 252.
    static constexpr R::Flags Known = static_cast<R::Flags>(3);
};

template <>
struct Platform::Json::Fields<R::Gauge> {
    static constexpr auto List = std::make_tuple(Field("Reading", &R::Gauge::Reading));
};

template <>
struct Platform::Json::Fields<R::Cost> {
    // The order here is the order in which members are written, whatever order the input had.
    static constexpr auto List = std::make_tuple(
        Field("Resource", &R::Cost::Resource),
        Field("Qty", &R::Cost::Qty),
        Field("Count", &R::Cost::Count));
};

template <>
struct Platform::Json::Fields<R::Generator> {
    static constexpr auto List = std::make_tuple(
        Field("Id", &R::Generator::Id),
        Field("Type", &R::Generator::Type),
        Field("Level", &R::Generator::Level),
        Field("Unlock", &R::Generator::Unlock),
        Field("Base", &R::Generator::Base),
        Field("Costs", &R::Generator::Costs),
        Field("Chance", &R::Generator::Chance),
        Field("Automatic", &R::Generator::Automatic));
};

template <>
struct Platform::Json::Fields<R::Balance> {
    // AsName affects only how enum values are written: "Kinds" and the values of "ById" come out
    // as names, while the keys of "Indices" become names without it. Reading takes a number or a
    // name either way.
    static constexpr auto List = std::make_tuple(
        Field("Generators", &R::Balance::Generators),
        Field("Names", &R::Balance::Names),
        Field("Counts", &R::Balance::Counts),
        Field("ById", &R::Balance::ById, AsName),
        Field("Stock", &R::Balance::Stock),
        Field("Indices", &R::Balance::Indices),
        Field("Kinds", &R::Balance::Kinds, AsName),
        Field("Status", &R::Balance::Status),
        Field("Big", &R::Balance::Big),
        Field("Small", &R::Balance::Small),
        Field("Ratio", &R::Balance::Ratio));
};

template <>
struct Platform::Json::Fields<R::Ranked> {
    static constexpr auto List = std::make_tuple(Field("Rank", &R::Ranked::Rank));
};

template <>
struct Platform::Json::Fields<R::Named> {
    static constexpr auto List = std::make_tuple(Field("Name", &R::Named::Name));
};

template <>
struct Platform::Json::Fields<R::Described> {
    // Base fields come first, so "Name" is written before "Text". The base's specialisation has to
    // be defined above, as its list is used here.
    static constexpr auto List = std::tuple_cat(Fields<R::Named>::List, std::make_tuple(Field("Text", &R::Described::Text)));
};

template <>
struct Platform::Json::Fields<R::Offer> {
    static constexpr auto List = std::make_tuple(Field("Start", &R::Offer::Start), Field("EndTime", &R::Offer::EndTime));
};

template <>
struct Platform::Json::Fields<R::Pair> {
    // Each entry has its own exact name, yet both match an input such as "id" once case is
    // ignored.
    static constexpr auto List = std::make_tuple(Field("Id", &R::Pair::Id), Field("ID", &R::Pair::ID));
};

namespace Platform::Json {
namespace {

using R::Balance;
using R::Generator;
using R::Kind;

Document J(std::string_view text) { return Parse(text); }

// Runs the callable, which may read or write, and turns the outcome into text for an exact
// comparison. Any other std::exception gets a prefix and success gives "no error", so both fail a
// test that expects a plain message.
std::string ReadError(const std::function<void()>& read) {
    try {
        read();
    } catch (const FormatError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return std::string("wrong exception: ") + error.what();
    }
    return "no error";
}

TEST(JsonFieldsTest, AbsentMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // The unknown member holds nested values, so ignoring it means passing over a whole array and
    // not just one token.
    auto generator = Read<Generator>(J(R"({"Unknown": [1, {"x": 2}], "Costs": [{"Resource": "gold"}]})"));
    EXPECT_EQ(generator.Id, "unnamed");
    EXPECT_EQ(generator.Type, Kind::Gold);
    EXPECT_FALSE(generator.Level.has_value());
    EXPECT_EQ(generator.Unlock, nullptr);
    EXPECT_EQ(generator.Base.Count, 1);
    ASSERT_EQ(generator.Costs.size(), 1u);
    EXPECT_EQ(generator.Costs[0].Resource, "gold");
    EXPECT_EQ(generator.Costs[0].Count, 1);  // the nested record's own default
    EXPECT_FALSE(generator.Automatic);

    // Reading into an existing record keeps what the document does not mention.
    Generator existing;
    existing.Id = "kept";
    Read(J(R"({"Automatic": true})"), existing);
    EXPECT_EQ(existing.Id, "kept");
    EXPECT_TRUE(existing.Automatic);
}

TEST(JsonFieldsTest, ExactNameWinsOverCaseInsensitiveMatch) {
    auto loose = Read<Generator>(J(R"({"id": "lower", "AUTOMATIC": true, "base": {"COUNT": 7}})"));
    EXPECT_EQ(loose.Id, "lower");
    EXPECT_TRUE(loose.Automatic);
    EXPECT_EQ(loose.Base.Count, 7);

    // The exact member is taken whichever comes first.
    EXPECT_EQ(Read<Generator>(J(R"({"id": "lower", "Id": "exact"})")).Id, "exact");
    EXPECT_EQ(Read<Generator>(J(R"({"Id": "exact", "ID": "upper"})")).Id, "exact");
    // The first loose match is taken when there is no exact one.
    EXPECT_EQ(Read<Generator>(J(R"({"ID": "first", "iD": "second"})")).Id, "first");

    // Fields differing only by case each take their exact member, or share a loose one.
    auto pair = Read<R::Pair>(J(R"({"ID": 2, "Id": 1})"));
    EXPECT_EQ(pair.Id, 1);
    EXPECT_EQ(pair.ID, 2);
    auto shared = Read<R::Pair>(J(R"({"id": 5})"));
    EXPECT_EQ(shared.Id, 5);
    EXPECT_EQ(shared.ID, 5);
}

TEST(JsonFieldsTest, NullsAndOptionalMembers) {
    // Null has a meaning per field type: the string and the nested record keep their defaults, the
    // optional and the pointer are empty. A boolean, by contrast, refuses null, as a case further
    // down expects.
    auto generator = Read<Generator>(J(R"({"Id": null, "Level": null, "Unlock": null, "Base": null, "Costs": null})"));
    EXPECT_EQ(generator.Id, "unnamed");
    EXPECT_FALSE(generator.Level.has_value());
    EXPECT_EQ(generator.Unlock, nullptr);
    EXPECT_EQ(generator.Base.Count, 1);
    EXPECT_TRUE(generator.Costs.empty());

    // Zero is a value, not an absence: the optional must hold 0 rather than stay empty.
    auto set = Read<Generator>(J(R"({"Level": 0, "Unlock": {"Resource": "wood", "Qty": "12"}})"));
    EXPECT_EQ(set.Level, 0);
    ASSERT_NE(set.Unlock, nullptr);
    EXPECT_EQ(set.Unlock->Resource, "wood");
    EXPECT_EQ(set.Unlock->Qty.Value, 12);
    EXPECT_EQ(set.Unlock->Count, 1);

    // A value type's own converter sees the null itself.
    auto cost = Read<R::Cost>(J(R"({"Qty": null})"));
    EXPECT_EQ(cost.Qty.Value, 0);
}

TEST(JsonFieldsTest, WritesInDeclarationOrderWithNullsOmittedOrWritten) {
    Generator generator;
    generator.Id = "mine";
    generator.Type = Kind::Gems;
    generator.Costs = {{"gold", {5}, 2}};
    // Widened to double, 0.1f would print as 0.10000000149011612. The expected 0.1 means the
    // float's own shortest text is what reaches the output.
    generator.Chance = 0.1f;

    // OmitNulls leaves out the empty "Level" and "Unlock"; empty strings and zero amounts are no
    // nulls and stay.
    EXPECT_EQ(Write(generator, {.OmitNulls = true}).dump(),
              R"({"Id":"mine","Type":2,"Base":{"Resource":"","Qty":"0","Count":1},)"
              R"("Costs":[{"Resource":"gold","Qty":"5","Count":2}],"Chance":0.1,"Automatic":false})");
    EXPECT_EQ(Write(generator).dump(),
              R"({"Id":"mine","Type":2,"Level":null,"Unlock":null,"Base":{"Resource":"","Qty":"0","Count":1},)"
              R"("Costs":[{"Resource":"gold","Qty":"5","Count":2}],"Chance":0.1,"Automatic":false})");

    generator.Level = 3;
    generator.Unlock = std::make_shared<R::Cost>(R::Cost{"wood", {1}, 1});
    auto back = Read<Generator>(Write(generator, {.OmitNulls = true}));
    EXPECT_EQ(back.Level, 3);
    ASSERT_NE(back.Unlock, nullptr);
    EXPECT_EQ(back.Unlock->Resource, "wood");
    EXPECT_FLOAT_EQ(back.Chance, 0.1f);
}

TEST(JsonFieldsTest, ContainersAndMapKeys) {
    auto balance = Read<Balance>(J(R"({
        "Names": ["b", "a", "b"],
        "Counts": {"x": 1, "y": 2},
        "ById": {"-7": "Gems", "12": 1},
        "Stock": {"Gold": "10", "wood": null},
        "Indices": {"gems": 4, "1": 5},
        "Kinds": ["gold", 2]
    })"));
    EXPECT_EQ(balance.Names, (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(balance.Counts, (std::map<std::string, int>{{"x", 1}, {"y", 2}}));  // replaces the default entry
    EXPECT_EQ(balance.ById, (std::unordered_map<std::int64_t, Kind>{{-7, Kind::Gems}, {12, Kind::Gold}}));
    EXPECT_EQ(balance.Stock, (std::map<R::Tag, R::Amount>{{{"gold"}, {10}}, {{"wood"}, {0}}}));
    // Enum keys are taken as a name in any case or as a number in text, so "1" lands on Gold.
    EXPECT_EQ(balance.Indices, (std::map<Kind, int>{{Kind::Gems, 4}, {Kind::Gold, 5}}));
    EXPECT_EQ(balance.Kinds, (std::vector<Kind>{Kind::Gold, Kind::Gems}));

    // Output follows the map's key order, thus Gold (1) before Gems (2), not the input's order.
    EXPECT_EQ(Write(balance.Indices).dump(), R"({"Gold":5,"Gems":4})");
    EXPECT_EQ(Write(balance.Stock).dump(), R"({"gold":"10","wood":"0"})");
    EXPECT_EQ(Write(std::map<std::int64_t, int>{{-1, 1}, {20, 2}}).dump(), R"({"-1":1,"20":2})");
}

TEST(JsonFieldsTest, EnumsByNumberOrName) {
    auto balance = Read<Balance>(J(R"({"Generators": [{"Type": "GEMS"}, {"Type": 0}], "Status": 3})"));
    ASSERT_EQ(balance.Generators.size(), 2u);
    EXPECT_EQ(balance.Generators[0].Type, Kind::Gems);
    EXPECT_EQ(balance.Generators[1].Type, Kind::None);
    EXPECT_EQ(balance.Status, static_cast<R::Flags>(3));  // a flag set keeps any combination of its flags
    EXPECT_EQ(Read<Balance>(J(R"({"Status": 0})")).Status, static_cast<R::Flags>(0));
    // An enum without names or flags takes any number: nothing says which are its values.
    EXPECT_EQ(Read<std::vector<R::Shade>>(J("[1, 5]")), (std::vector<R::Shade>{R::Shade::Dark, static_cast<R::Shade>(5)}));

    balance.Kinds = {Kind::Gems, Kind::None};
    balance.ById = {{1, Kind::None}};
    auto json = Write(balance, {.OmitNulls = true});
    EXPECT_EQ(json["Generators"][0]["Type"], 2);                   // a field without AsName: number
    EXPECT_EQ(json["Kinds"].dump(), R"(["Gems","None"])");
    EXPECT_EQ(json["ById"].dump(), R"({"1":"None"})");
    EXPECT_EQ(json["Status"], 3);
    EXPECT_EQ(Write(std::vector<R::Shade>{static_cast<R::Shade>(5)}).dump(), "[5]");  // any value reads back
}

// What the reader would refuse is refused when written, with the path, by both writers: a save the
// game cannot read is never written.
TEST(JsonFieldsTest, EnumValuesTheReaderRefusesAreNotWritten) {
    // Both writers must give the same message; the helper compares them and returns the document
    // writer's, which the caller checks against the exact text.
    const auto refused = [](const Balance& balance) {
        const std::string document = ReadError([&] { Write(balance); });
        EXPECT_EQ(ReadError([&] { WriteText(balance); }), document);
        return document;
    };
    Balance balance;
    balance.Kinds = {Kind::Gems, static_cast<Kind>(42)};
    EXPECT_EQ(refused(balance), "Kinds[1]: unknown value 42");
    // Each bad value is cleared before the next is set, since a write stops at its first refusal
    // and could report the old one.
    balance.Kinds.clear();
    balance.Generators.resize(1);
    balance.Generators[0].Type = static_cast<Kind>(7);  // written as a number, read back only as a value
    EXPECT_EQ(refused(balance), "Generators[0].Type: unknown value 7");
    balance.Generators.clear();
    balance.Indices = {{static_cast<Kind>(9), 1}};
    EXPECT_EQ(refused(balance), R"(Indices["9"]: unknown value 9)");
    balance.Indices.clear();
    // 5 is 4 | 1, and 1 is a known flag, so only 4 is reported, next to the whole value.
    balance.Status = static_cast<R::Flags>(5);
    EXPECT_EQ(refused(balance), "Status: unknown flag bits 4 in 5");

    // Every value the writer takes reads back.
    balance.Status = static_cast<R::Flags>(3);
    balance.ById = {{2, Kind::Gems}};
    balance.Indices = {{Kind::None, 4}};
    const auto back = ReadText<Balance>(WriteText(balance));
    EXPECT_EQ(back.Status, balance.Status);
    EXPECT_EQ(back.ById, balance.ById);
    EXPECT_EQ(back.Indices, balance.Indices);
}

TEST(JsonFieldsTest, RecordThatIsACollection) {
    auto storage = Read<R::Storage>(J(R"({"Gold": "3", "gems": "4"})"));
    EXPECT_EQ(storage.size(), 2u);
    EXPECT_EQ(storage.at({"gold"}).Value, 3);
    EXPECT_EQ(Write(storage).dump(), R"({"gems":"4","gold":"3"})");

    auto list = Read<R::CostList>(J(R"([{"Resource": "a"}, {"Resource": "b", "Count": 3}])"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].Count, 3);
    EXPECT_EQ(Write(list).dump(), R"([{"Resource":"a","Qty":"0","Count":1},{"Resource":"b","Qty":"0","Count":3}])");
}

TEST(JsonFieldsTest, DerivedRecordReusesItsBaseList) {
    auto described = Read<R::Described>(J(R"({"text": "t", "Name": "n"})"));
    EXPECT_EQ(described.Name, "n");
    EXPECT_EQ(described.Text, "t");
    EXPECT_EQ(Write(described).dump(), R"({"Name":"n","Text":"t"})");
}

TEST(JsonFieldsTest, PlatformValueTypesUseTheirOwnConverters) {
    R::Offer offer{DateTime(2026, 12, 27, 10, 15, 30, DateTimeKind::Utc), std::nullopt};
    auto json = Write(offer, {.OmitNulls = true});
    // The UTC kind is carried by the final Z, which is how the value read back can report it.
    EXPECT_EQ(json.dump(), R"({"Start":"2026-12-27T10:15:30.0000000Z"})");
    auto back = Read<R::Offer>(json);
    EXPECT_EQ(back.Start, offer.Start);
    EXPECT_EQ(back.Start.Kind(), DateTimeKind::Utc);
    EXPECT_FALSE(back.EndTime.has_value());
    // The value passes through the optional into DateTime's own converter, whose message then gets
    // the path in front.
    EXPECT_EQ(ReadError([] { Read<R::Offer>(J(R"({"EndTime": 5})")); }),
              "EndTime: A DateTime must be a JSON string, not number.");
}

TEST(JsonFieldsTest, NumbersAreCheckedAgainstTheFieldType) {
    // Takes the edges of each type: the lowest 64-bit value, 255 for eight bits, a whole number
    // for a double, and 3.0 for an integer, since it has no fraction.
    auto balance = Read<Balance>(J(R"({"Big": -9223372036854775808, "Small": 255, "Ratio": 2,
                                       "Generators": [{"Base": {"Count": 3.0}, "Chance": 1}]})"));
    EXPECT_EQ(balance.Big, INT64_MIN);
    EXPECT_EQ(balance.Small, 255);
    EXPECT_EQ(balance.Ratio, 2.0);
    EXPECT_EQ(balance.Generators[0].Base.Count, 3);

    EXPECT_EQ(ReadError([] { Read<Balance>(J(R"({"Small": 256})")); }), "Small: number out of range");
    EXPECT_EQ(ReadError([] { Read<Balance>(J(R"({"Small": -1})")); }), "Small: number out of range");
    // One above the largest signed 64-bit value: it would still fit an unsigned number, so it must
    // be refused by range rather than by kind.
    EXPECT_EQ(ReadError([] { Read<Balance>(J(R"({"Big": 9223372036854775808})")); }), "Big: number out of range");
    // 2147483648.0 is whole but one above the int maximum, so it fails on range; 1.5 is in range
    // but has a fraction, hence the other message.
    EXPECT_EQ(ReadError([] { Read<R::Cost>(J(R"({"Count": 2147483648.0})")); }), "Count: number out of range");
    EXPECT_EQ(ReadError([] { Read<R::Cost>(J(R"({"Count": 1.5})")); }), "Count: expected an integer");
}

TEST(JsonFieldsTest, WrongKindsNameTheMemberPath) {
    struct Case {
        const char* Json;
        const char* Message;
    };
    // Several cases put valid elements first, so the expected index is not 0: three empty
    // generators and one empty cost precede Generators[3].Costs[1].Qty. Members of a record are
    // joined by dots, map keys are quoted in brackets, and a fault at the root has no path at all.
    const Case cases[] = {
        {R"({"Generators": {}})", "Generators: expected an array"},
        {R"({"Generators": [{}, {}, {}, {"Costs": [{}, {"Qty": 5}]}]})", "Generators[3].Costs[1].Qty: An amount must be a string"},
        {R"({"Generators": [{"Id": 5}]})", "Generators[0].Id: expected a string"},
        {R"({"Generators": [{"Unlock": "x"}]})", "Generators[0].Unlock: expected an object"},
        {R"({"Generators": [{"Level": "1"}]})", "Generators[0].Level: expected an integer"},
        {R"({"Generators": [{"Automatic": 1}]})", "Generators[0].Automatic: expected a boolean"},
        {R"({"Generators": [{"Automatic": null}]})", "Generators[0].Automatic: expected a boolean"},
        {R"({"Generators": [{"Chance": "0.5"}]})", "Generators[0].Chance: expected a number"},
        {R"({"Generators": [{"Type": "Silver"}]})", "Generators[0].Type: unknown name \"Silver\""},
        {R"({"Generators": [{}, {"Type": 42}]})", "Generators[1].Type: unknown value 42"},
        {R"({"Kinds": ["Gold", 9]})", "Kinds[1]: unknown value 9"},
        {R"({"Indices": {"9": 1}})", "Indices[\"9\"]: unknown value 9"},
        {R"({"Status": 4})", "Status: unknown flag bits 4 in 4"},
        {R"({"Status": 255})", "Status: unknown flag bits 252 in 255"},
        {R"({"Generators": [{"Type": true}]})", "Generators[0].Type: expected an integer or a name"},
        {R"({"Status": "Visible"})", "Status: expected an integer"},
        {R"({"Names": [1]})", "Names[0]: expected a string"},
        {R"({"Counts": {"x": "1"}})", "Counts[\"x\"]: expected an integer"},
        {R"({"ById": {"1x": 1}})", "ById[\"1x\"]: expected an integer key"},
        {R"({"Stock": {"": "1"}})", "Stock[\"\"]: A tag must not be empty"},
        {R"({"Stock": {"Gold": "1", "gold": "2"}})", "Stock[\"gold\"]: duplicate key"},
        {R"({"Indices": {"Silver": 1}})", "Indices[\"Silver\"]: unknown name \"Silver\""},
        // Keys and names are quoted as JSON strings, with quotes, backslashes and controls escaped.
        {R"({"Counts": {"a\"b\\c": "1"}})", R"(Counts["a\"b\\c"]: expected an integer)"},
        {R"({"Counts": {"tab\t\u0001": "1"}})", R"(Counts["tab\t\u0001"]: expected an integer)"},
        {R"({"Indices": {"Sil\"ver": 1}})", R"(Indices["Sil\"ver"]: unknown name "Sil\"ver")"},
        {R"([])", "expected an object"},
        {R"(null)", "expected an object"},
    };
    for (const auto& c : cases) {
        // Every case goes through the document reader and then the text reader; their messages
        // must be identical.
        EXPECT_EQ(ReadError([&] { Read<Balance>(J(c.Json)); }), c.Message) << c.Json;
        EXPECT_EQ(ReadError([&] { ReadText<Balance>(c.Json); }), c.Message) << c.Json;
    }
    // nlohmann's own errors from a value type's converter are wrapped the same way.
    EXPECT_EQ(ReadError([] { Read<R::Ranked>(J(R"({"Rank": "x"})")); }),
              "Rank: [json.exception.type_error.302] type must be number, but is string");
}

TEST(JsonFieldsTest, FloatsTooLargeForTheFieldAreRefused) {
    struct Case {
        const char* Json;
        const char* Message;  // nullptr: read as the float `Value`
        float Value;
    };
    // The limit is set by rounding, not by comparing with the largest float. As a double,
    // 3.4028235e38 lies slightly above that float yet rounds to it, so a plain comparison would
    // refuse the very text the float is written as. Tiny values such as 1e-50 round to 0 and are
    // accepted.
    const Case cases[] = {
        {R"({"Chance": 1e39})", "Generators[0].Chance: number out of range", 0},
        {R"({"Chance": -1e39})", "Generators[0].Chance: number out of range", 0},
        {R"({"Chance": 1e300})", "Generators[0].Chance: number out of range", 0},
        // Halfway between the largest float and 2^128 rounds to infinity; just below it, to the largest float.
        {R"({"Chance": 3.4028235677973366e38})", "Generators[0].Chance: number out of range", 0},
        {R"({"Chance": 3.4028235677973362e38})", nullptr, std::numeric_limits<float>::max()},
        {R"({"Chance": 3.4028235e38})", nullptr, std::numeric_limits<float>::max()},  // its shortest text
        {R"({"Chance": -3.4028235e38})", nullptr, -std::numeric_limits<float>::max()},
        {R"({"Chance": 1e-50})", nullptr, 0.0f},
        {R"({"Chance": 18446744073709551615})", nullptr, 18446744073709551615.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        const std::string json = std::string(R"({"Generators": [)") + c.Json + "]}";
        if (c.Message != nullptr) {
            EXPECT_EQ(ReadError([&] { Read<Balance>(J(json)); }), c.Message);
        } else {
            EXPECT_EQ(Read<Balance>(J(json)).Generators[0].Chance, c.Value);
        }
    }
    // A double member takes the whole range.
    EXPECT_EQ(Read<Balance>(J(R"({"Ratio": 1e300})")).Ratio, 1e300);
}

TEST(JsonFieldsTest, WritingNonFiniteNumbersIsRefusedWithThePath) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    Balance balance;
    balance.Generators.resize(2);
    EXPECT_NO_THROW(Write(balance));

    struct Case {
        std::function<Document()> Produce;
        const char* Message;
    };
    // The cases that change `balance` edit their own copy, leaving the original finite. Paths tell
    // members apart: a listed field appears bare, as Ratio, while names inside a converter's
    // output are quoted, as in Reading["Values"][1]. A number written on its own has no path.
    const Case cases[] = {
        {[&] { Balance b = balance; b.Ratio = inf; return Write(b); }, "Ratio: cannot write Infinity as a JSON number"},
        {[&] { Balance b = balance; b.Generators[1].Chance = std::numeric_limits<float>::quiet_NaN(); return Write(b); },
         "Generators[1].Chance: cannot write NaN as a JSON number"},
        {[&] { return Write(std::map<std::string, std::vector<double>>{{"a\"b", {0, -inf}}}); },
         R"(["a\"b"][1]: cannot write -Infinity as a JSON number)"},
        {[&] { return Write(std::optional<double>(inf)); }, "cannot write Infinity as a JSON number"},
        // A value type's own converter handing over a raw double is checked too.
        {[&] { return Write(R::Gauge{{inf}}); }, R"(Reading["Values"][1]: cannot write Infinity as a JSON number)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadError([&] { c.Produce(); }), c.Message);
    }

    // The finite extremes are written and read back exactly.
    Balance extremes;
    extremes.Ratio = -std::numeric_limits<double>::max();
    extremes.Generators.resize(2);
    extremes.Generators[0].Chance = std::numeric_limits<float>::max();
    extremes.Generators[1].Chance = std::numeric_limits<float>::denorm_min();
    // Goes through the text and not just the document, so the printed digits must be enough to
    // restore each value exactly, down to the smallest subnormal float.
    const Balance back = Read<Balance>(Parse(Write(extremes).dump()));
    EXPECT_EQ(back.Ratio, extremes.Ratio);
    EXPECT_EQ(back.Generators[0].Chance, extremes.Generators[0].Chance);
    EXPECT_EQ(back.Generators[1].Chance, extremes.Generators[1].Chance);
    EXPECT_EQ(Write(R::Gauge{{2.5}}).dump(), R"({"Reading":{"Values":[1.0,2.5]}})");
}

TEST(JsonFieldsTest, WritingKeysThatCollideIsRefused) {
    R::Storage storage;
    storage[{"gold"}] = {1};
    storage[{"Gold"}] = {2};  // distinct keys with one text: read back, one would be lost
    EXPECT_EQ(ReadError([&] { Write(storage); }), "duplicate key \"gold\"");
    // Texts out of the keys' order ("b", "a", "b"), from either writer.
    const R::Storage unordered = {{{{"B"}, {1}}, {{"a"}, {2}}, {{"b"}, {3}}}};
    // In byte order the keys stand as "B", "a", "b", so the two equal texts are not neighbours:
    // comparing each key with the one before it would miss the collision.
    EXPECT_EQ(ReadError([&] { Write(unordered); }), "duplicate key \"b\"");
    EXPECT_EQ(ReadError([&] { WriteText(unordered); }), "duplicate key \"b\"");
}

TEST(JsonFieldsTest, ALooseMemberIsReadOnlyWhenTheExactOneNeverComes) {
    // Read from the text as it streams: a loose member seen first must not leave anything behind.
    const auto generator = ReadText<Generator>(
        R"({"base": {"Count": 7}, "Base": {"Resource": "x"}, "costs": [{}, {}], "Costs": [{"Count": 2}],)"
        R"( "level": "not a number", "Level": 3})");
    // The loose "base" came first with Count 7 and no Resource. "level" even holds text that an
    // integer field refuses, yet raises no error because "Level" follows.
    EXPECT_EQ(generator.Base.Resource, "x");
    EXPECT_EQ(generator.Base.Count, 1);  // the record's default, not the loose member's 7
    ASSERT_EQ(generator.Costs.size(), 1u);
    EXPECT_EQ(generator.Costs[0].Count, 2);
    EXPECT_EQ(generator.Level, 3);

    // Without the exact member, the first loose one is read, with its own path in errors.
    EXPECT_EQ(ReadText<Generator>(R"({"BASE": {"count": 8}, "base": {"Count": 9}})").Base.Count, 8);
    // The path uses the field's declared name, "Base", although the text says "base".
    EXPECT_EQ(ReadError([] { ReadText<Generator>(R"({"base": {"Count": "8"}})"); }), "Base.Count: expected an integer");
    const auto pair = ReadText<R::Pair>(R"({"iD": 3, "Id": 4})");
    // Id has its exact member and takes 4. ID has none, so it falls back to "iD", the loose match
    // that comes first.
    EXPECT_EQ(pair.Id, 4);
    EXPECT_EQ(pair.ID, 3);
}

TEST(JsonFieldsTest, AMemberGivenTwiceIsRefusedNamingIt) {
    struct Case {
        const char* Json;
        const char* Message;
    };
    // Duplicates are judged by exact spelling, for unread members too: "Old" and the nested "y"
    // match no field and are still refused, and so is "big" given twice around an exact "Big". A
    // key repeated in a map, like "x" in Counts, is reported as a duplicate key instead.
    const Case cases[] = {
        {R"({"Big": 1, "Big": 2})", R"(duplicate member "Big")"},
        {R"({"Generators": [{"Id": "a", "Type": 1, "Id": "b"}]})", R"(Generators[0]: duplicate member "Id")"},
        {R"({"Old": 1, "Big": 1, "Old": 2})", R"(duplicate member "Old")"},
        {R"({"Legacy": {"y": [1], "y": 2}})", R"(["Legacy"]: duplicate member "y")"},
        {R"({"big": 1, "Big": 2, "big": 3})", R"(duplicate member "big")"},
        {R"({"Counts": {"x": 1, "x": 2}})", R"(Counts["x"]: duplicate key)"},
        {R"({"Generators": [{"Unlock": {"Resource": "a", "Resource": "b"}}]})",
         R"(Generators[0].Unlock: duplicate member "Resource")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadError([&] { ReadText<Balance>(c.Json); }), c.Message) << c.Json;
    }
    // Names that differ in case are no duplicates: the exact one wins.
    EXPECT_EQ(ReadText<Balance>(R"({"big": 1, "Big": 2, "BIG": 3})").Big, 2);
}

TEST(JsonFieldsTest, ReadTextHasTheReaderLimits) {
    // The text is measured before it is parsed, so an over-long text is refused whatever it holds.
    EXPECT_EQ(ReadError([] { ReadText<Balance>("{" + std::string(20, ' '), {.MaxTextBytes = 16}); }),
              "JSON text of 21 bytes is longer than the limit of 16 bytes");
    // The name "Generators" is itself exactly 10 bytes, so it stays within the limit; the 11-byte
    // Id is the first string to exceed it.
    EXPECT_EQ(ReadError([] { ReadText<Balance>(R"({"Generators": [{"Id": "abcdefghijk"}]})", {.MaxStringBytes = 10}); }),
              "Generators[0].Id: a string of 11 bytes is longer than the limit of 10 bytes");
    EXPECT_EQ(ReadError([] { ReadText<Balance>(R"({"Kinds": [1, 1, 1]})", {.MaxEntries = 2}); }),
              "Kinds: more than 2 elements in an array");

    // The default entry limit, in a member no field reads.
    std::string text = R"({"Ignored": [0)";
    // With the 0 already in the text this makes 1,000,001 elements, one over the limit. Members
    // that no field reads are counted as well.
    for (int i = 0; i < 1'000'000; ++i) text += ",0";
    EXPECT_EQ(ReadError([&] { ReadText<Balance>(text + "]}"); }), R"(["Ignored"]: more than 1000000 elements in an array)");
}

TEST(JsonFieldsTest, WriteTextGivesTheBytesOfTheWrittenDocument) {
    Balance balance;
    balance.Generators.resize(3);
    // Mixes characters that need escaping with 0x7f. A hex escape runs on while hex digits follow,
    // so the space after \x01 is needed to keep the "c" of the next word out of it.
    balance.Generators[0].Id = "quote\" back\\slash \t tab \x01 control \x7f";
    balance.Generators[0].Chance = 0.1f;
    balance.Generators[0].Level = -7;
    balance.Generators[1].Id = "na\xC3\xAFve \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8C\x8D";
    balance.Generators[1].Unlock = std::make_shared<R::Cost>(R::Cost{"", {3}, 0});
    balance.Generators[1].Chance = std::numeric_limits<float>::denorm_min();
    balance.Generators[2].Costs = {{"a", {1}, 1}, {"b", {2}, 2}};
    // Negative zero compares equal to zero, so only the text can show whether both writers treat
    // its sign alike.
    balance.Generators[2].Chance = -0.0f;
    balance.Names = {"", "z", "\xC3\xA9"};
    balance.Counts = {{"a\"b", -1}, {"", 0}, {"\n", INT32_MAX}};
    balance.ById = {{INT64_MIN, Kind::Gems}, {7, Kind::Gold}};
    balance.Stock = {{{"Gold"}, {1}}};
    balance.Kinds = {Kind::None, Kind::Gems};
    balance.Status = static_cast<R::Flags>(3);
    balance.Big = INT64_MIN;
    balance.Small = 255;

    // The expected text is not spelled out: the document's dump is the reference for each value,
    // with and without nulls. The list spans both zeros, whole numbers, very large and very small
    // magnitudes, and the smallest subnormal, 5e-324.
    for (const double ratio : {0.0, 1.0, -0.0, 0.1, 1e-5, 1.5e-7, 1e15, 1e16, 123456789012345678.0, 5e-324,
                               std::numeric_limits<double>::max(), -2.5e-300}) {
        balance.Ratio = ratio;
        EXPECT_EQ(WriteText(balance), Write(balance).dump()) << ratio;
        EXPECT_EQ(WriteText(balance, {.OmitNulls = true}), Write(balance, {.OmitNulls = true}).dump()) << ratio;
    }
    EXPECT_EQ(WriteText(Balance{}), Write(Balance{}).dump());
    EXPECT_EQ(WriteText(R::Gauge{{2.5}}), R"({"Reading":{"Values":[1.0,2.5]}})");
    // Empty inner arrays before and after a filled one test the commas. The elements of
    // std::vector<bool> are proxies, not bool references, so generic code has to cope with them.
    EXPECT_EQ(WriteText(std::vector<std::vector<bool>>{{}, {true, false}, {}}), "[[],[true,false],[]]");
    // This value lies above the signed 64-bit range, so it has to be handled as unsigned.
    EXPECT_EQ(WriteText(std::map<std::string, std::uint64_t>{{"max", UINT64_MAX}}), R"({"max":18446744073709551615})");
    EXPECT_EQ(WriteText(R::Offer{DateTime(2026, 12, 27, 10, 15, 30, DateTimeKind::Utc), std::nullopt}),
              R"({"Start":"2026-12-27T10:15:30.0000000Z","EndTime":null})");

    // What the text writer cannot write is refused with the path, as the document's dump refuses it.
    balance.Names = {"ok", "bad \xFF byte"};
    // The set sorts "bad" before "ok", which puts the invalid text at index 0; the byte 0xFF
    // cannot occur in UTF-8. Only the start of the message is compared, so the wording after the
    // path stays open.
    EXPECT_THAT(ReadError([&] { WriteText(balance); }), testing::StartsWith("Names[0]: "));
    EXPECT_THROW(Write(balance).dump(), nlohmann::json::exception);
    // Names is listed before Ratio and has to be cleared, or its error would come first.
    balance.Names.clear();
    balance.Ratio = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ReadError([&] { WriteText(balance); }), "Ratio: cannot write NaN as a JSON number");
}

}  // namespace
}  // namespace Platform::Json
