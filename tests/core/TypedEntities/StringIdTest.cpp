/*
 * Runs one set of checks against the listed string id types, so that they keep the same rules: an
 * id holds text or null, and empty text is a value of its own. A null id can be compared and
 * written to JSON, but hashing it, printing it or using it as an object key throws
 * Platform::NullReferenceError. A last test shows where StoreItemId and ItemId part ways over
 * letter case.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

#include "TypedEntities/AbConfigId.h"
#include "TypedEntities/AdPlacement.h"
#include "TypedEntities/EventTypeId.h"
#include "TypedEntities/GeneratorId.h"
#include "TypedEntities/IapId.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/LeaderboardSlotId.h"
#include "TypedEntities/LocaleKey.h"
#include "TypedEntities/MissionId.h"
#include "TypedEntities/SegmentId.h"
#include "TypedEntities/SpecOpsSegmentId.h"
#include "TypedEntities/SpecOpsTrackId.h"
#include "TypedEntities/StoreItemId.h"
#include "TypedEntities/TimeSkipId.h"
#include "TypedEntities/TutorialId.h"
#include "TypedEntities/WorldId.h"
#include "PluginsIntegration/Payments/IapId.h"
#include "errors/Error.h"

namespace TypedEntities {
namespace {

// Behaviour every string id shares; the text used is already lower case so that ItemId's case
// folding does not change it.
template <typename Id>
class StringIdTest : public ::testing::Test {};

using AllStringIds = ::testing::Types<ItemId, WorldId, LocaleKey, StoreItemId, MissionId, TimeSkipId, IapId,
                                      AdPlacement, EventTypeId, LeaderboardSlotId, SegmentId, AbConfigId,
                                      TutorialId, SpecOpsTrackId, SpecOpsSegmentId, GeneratorId,
                                      PluginsIntegration::Payments::IapId>;
// The payments IapId is a separate type from TypedEntities::IapId, so both are listed. A type
// added here needs TypeName, Value(), ToString(), a std::hash specialization, the JSON
// conversions, and ToJsonKey and FromJsonKey overloads that argument-dependent lookup can find.
TYPED_TEST_SUITE(StringIdTest, AllStringIds);

TYPED_TEST(StringIdTest, NullEqualsOnlyNullAndEmptyIsAValue) {
    const TypeParam null;
    const TypeParam empty("");
    EXPECT_EQ(null, TypeParam(std::nullopt));
    EXPECT_NE(null, empty);
    EXPECT_NE(empty, TypeParam("a"));
    EXPECT_EQ(TypeParam("pack1"), TypeParam("pack1"));
    // Value() exposes the optional itself, which separates null from "".
    EXPECT_FALSE(null.Value().has_value());
    EXPECT_EQ(empty.Value(), std::optional<std::string>(""));
}

TYPED_TEST(StringIdTest, NullCannotBeHashedPrintedOrKeyed) {
    const TypeParam null;
    EXPECT_THROW(std::hash<TypeParam>{}(null), Platform::NullReferenceError);
    EXPECT_THROW(null.ToString(), Platform::NullReferenceError);
    EXPECT_THROW(ToJsonKey(null), Platform::NullReferenceError);
    std::unordered_map<TypeParam, int> map;
    // Hashing the key throws before an element is linked in, so the failed insertion leaves the
    // map empty.
    EXPECT_THROW(map[null] = 1, Platform::NullReferenceError);
    EXPECT_TRUE(map.empty());

    // The empty id is an ordinary value.
    map[TypeParam("")] = 2;
    map[TypeParam("gold")] = 3;
    EXPECT_EQ(map.at(TypeParam("")), 2);
    // An id hashes exactly like the std::string it holds.
    EXPECT_EQ(std::hash<TypeParam>{}(TypeParam("gold")), std::hash<std::string>{}("gold"));
}

TYPED_TEST(StringIdTest, JsonIsTheBareStringOrNull) {
    EXPECT_EQ(nlohmann::json(TypeParam("gold")), nlohmann::json("gold"));
    // JSON has a form for null, so writing a null id works here where ToString() would throw.
    EXPECT_TRUE(nlohmann::ordered_json(TypeParam()).is_null());
    EXPECT_EQ(nlohmann::json("gold").get<TypeParam>(), TypeParam("gold"));
    EXPECT_EQ(nlohmann::ordered_json(nullptr).get<TypeParam>(), TypeParam());
    EXPECT_EQ(nlohmann::json("").get<TypeParam>(), TypeParam(""));
}

TYPED_TEST(StringIdTest, WrongJsonKindIsAFormatError) {
    // A string and null are the accepted kinds, and these tokens cover the others. The error has
    // to be the platform's FormatError rather than nlohmann's own type_error.
    for (const nlohmann::json& token : {nlohmann::json(12), nlohmann::json(1.5), nlohmann::json(true),
                              nlohmann::json::array(), nlohmann::json::object()}) {
        EXPECT_THROW(token.get<TypeParam>(), Platform::FormatError) << token.dump();
    }
    try {
        (void)nlohmann::json(12).get<TypeParam>();
        FAIL();
    } catch (const Platform::FormatError& error) {
        // The message is built from the type's own TypeName, so it tells which id was being read.
        EXPECT_EQ(error.Message(), "Expected a string or null for " + std::string(TypeParam::TypeName) + ", got number");
    }
}

TYPED_TEST(StringIdTest, ObjectKeyIsTheText) {
    EXPECT_EQ(ToJsonKey(TypeParam("gold")), "gold");
    TypeParam read;
    // A JSON object key is a string by definition, so there is no null to read here, and ToJsonKey
    // has to refuse a null id.
    FromJsonKey("gold", read);
    EXPECT_EQ(read, TypeParam("gold"));
}

TEST(StoreItemIdTest, KeepsCaseUnlikeItemId) {
    // StoreItemId keeps its text as given through the constructor, a JSON value and an object key,
    // so "Pack1" and "pack1" are two store items. ItemId folds both to the same id, so text must
    // not be passed from one type to the other where its case matters.
    EXPECT_NE(StoreItemId("Pack1"), StoreItemId("pack1"));
    EXPECT_EQ(nlohmann::json("Pack1").get<StoreItemId>().Value(), "Pack1");
    StoreItemId key;
    FromJsonKey("Pack1", key);
    EXPECT_EQ(key.ToString(), "Pack1");
    EXPECT_EQ(ItemId("Pack1"), ItemId("pack1"));
}

}  // namespace
}  // namespace TypedEntities
