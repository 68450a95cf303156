/*
 * Checks that ids, levels, times and enums work as members of a record. JSON text is parsed and
 * then read into a Sample through its field list, and Write goes back through the same list. The
 * conversions of the single types meet the record's own rules here: defaults, nulls, duplicate
 * keys and error messages that carry the member's name.
 */
#include <gtest/gtest.h>

#include <optional>
#include <unordered_map>

#include "TypedEntities/CompareFunction.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/Level.h"
#include "TypedEntities/TimeStamp.h"
#include "errors/Error.h"
#include "json/Json.h"

// The typed values inside records read and written by the platform's field lists.
namespace TypedEntities {
namespace {

// The initialisers are what a member keeps when the JSON leaves it out.
struct Sample {
    ItemId Id;
    std::unordered_map<ItemId, int> Amounts;
    ::TypedEntities::Level Level = Level::One();
    TimeStamp Duration = TimeStamp::Hour();
    std::optional<TimeStamp> Cooldown;
    CompareFunction Compare = CompareFunction::Equal;
};

}  // namespace
}  // namespace TypedEntities

// A specialization must stand in a namespace that encloses the template, so the test namespaces
// are closed and reopened around it. It must also come before the first Read of a Sample.
template <>
struct Platform::Json::Fields<TypedEntities::Sample> {
    using S = TypedEntities::Sample;
    // The order here is the order of the written keys. AsName makes Compare travel as its name
    // instead of a number.
    static constexpr auto List =
        std::make_tuple(Field("Id", &S::Id), Field("Amounts", &S::Amounts), Field("Level", &S::Level),
                        Field("Duration", &S::Duration), Field("Cooldown", &S::Cooldown),
                        Field("Compare", &S::Compare, AsName));
};

namespace TypedEntities {
namespace {

Sample ReadSample(const char* text) { return Platform::Json::Read<Sample>(Platform::Json::Parse(text)); }

// Only a FormatError becomes text; another exception escapes and fails the test.
std::string ReadError(const char* text) {
    try {
        ReadSample(text);
    } catch (const Platform::FormatError& error) {
        return error.Message();
    }
    return "no error";
}

TEST(TypedEntitiesTest, ReadAndWriteThroughFieldLists) {
    const Sample sample = ReadSample(
        R"({"Id":"Gold","Amounts":{"Wood":3,"stone":4},"Level":2.5,"Duration":"1d12h","Cooldown":null,
            "Compare":"less"})");
    EXPECT_EQ(sample.Id, ItemId("gold"));
    EXPECT_EQ(sample.Amounts.at(ItemId("wood")), 3);
    EXPECT_EQ(sample.Amounts.at(ItemId("stone")), 4);
    EXPECT_EQ(sample.Level, Level(2));
    EXPECT_EQ(sample.Duration, TimeStamp(36 * 3600));
    EXPECT_EQ(sample.Cooldown, std::nullopt);
    EXPECT_EQ(sample.Compare, CompareFunction::Less);

    // A null plain time keeps its default; absent members too.
    EXPECT_EQ(ReadSample(R"({"Duration":null})").Duration, TimeStamp::Hour());

    // OmitNulls drops empty values, not defaults: Level, Duration and Compare are written though
    // the input lacks them. Ids come out in lower case.
    const auto written = Platform::Json::Write(ReadSample(R"({"Id":"A","Amounts":{"B":1},"Cooldown":"30m"})"),
                                               {.OmitNulls = true});
    EXPECT_EQ(written.dump(), R"({"Id":"a","Amounts":{"b":1},"Level":1,"Duration":3600.0,"Cooldown":1800.0,)"
                              R"("Compare":"Equal"})");
}

TEST(TypedEntitiesTest, ReadErrorsNameTheMember) {
    // The two keys differ as JSON but are the same ItemId, so the map refuses them instead of
    // keeping one amount.
    EXPECT_NE(ReadError(R"({"Amounts":{"Gold":1,"gold":2}})").find("duplicate key"), std::string::npos);
    EXPECT_EQ(ReadError(R"({"Id":12})"), "Id: Expected a string or null for ItemId, got number");
    EXPECT_EQ(ReadError(R"({"Duration":true})"), "Duration: Unhandled type for boolean while parsing TimeStamp");
    EXPECT_NE(ReadError(R"({"Compare":"Above"})"), "no error");
}

}  // namespace
}  // namespace TypedEntities
