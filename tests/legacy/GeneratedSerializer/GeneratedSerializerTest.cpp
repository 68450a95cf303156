/*
 * Checks the table of registered types and the serializer's two ways into it, by full name and by
 * integer key. The first test fixes the table itself: its size, its unique keys and names, and a
 * lookup that returns the table's own rows. The other two each build a fresh serializer and expect
 * a name or key outside the table to raise an error that quotes it. No state passes between the
 * tests, so their order does not matter.
 */
#include "GeneratedSerializer/GeneratedSerializer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GeneratedSerializer/TypeRegistry.h"
#include "Protobuf/ProtoReader.h"
#include "Protobuf/ProtoWriter.h"
#include "errors/Error.h"

namespace {

using Protobuf::GeneratedSerializer;
using Protobuf::TypeKind;

TEST(GeneratedSerializerTest, RegistryHolds126KeyedTypesWithUniqueKeysAndNames) {
    const auto rows = Protobuf::TypeRegistry::Rows();
    ASSERT_EQ(rows.size(), 126u);
    std::set<int> keys;
    std::set<std::string_view> names;
    int values = 0, abstracts = 0;
    for (const auto& row : rows) {
        keys.insert(row.Key);
        names.insert(row.FullName);
        values += row.Kind == TypeKind::Value;
        abstracts += row.Kind == TypeKind::AbstractClass;
    }
    EXPECT_EQ(keys.size(), 126u);
    EXPECT_EQ(names.size(), 126u);
    EXPECT_EQ(values, 4);
    EXPECT_EQ(abstracts, 8);
    // The keys have holes. The table lookup answers a hole with a null pointer, while the
    // serializer throws for the same keys in the last test.
    for (int gap : {24, 44, 67}) {
        EXPECT_FALSE(keys.contains(gap));
        EXPECT_EQ(Protobuf::TypeRegistry::Find(gap), nullptr);
    }
    // Addresses are compared, so the lookup must return the very rows that Rows exposes. Taking
    // row by value here would compare against a local copy and fail.
    for (const auto& row : rows) EXPECT_EQ(Protobuf::TypeRegistry::Find(row.Key), &row);
}

TEST(GeneratedSerializerTest, ResolveTypeTakesOnlyTheExactRegisteredName) {
    const GeneratedSerializer model;
    EXPECT_EQ(model.ResolveType("Logic.Game.PendingPurhcaseInfo").Key, 1000);
    const auto& reward = model.ResolveType("Logic.Game.BattlePass.BpRewardContainer.BpFreeReward");
    EXPECT_EQ(reward.Key, 92);
    EXPECT_EQ(reward.BaseKey, 91);
    EXPECT_EQ(reward.IncludeNumber, 100);
    EXPECT_EQ(model.ResolveType("Logic.Models.Game.Karavan.KaravanSettings").Key, 310);
    // Near misses of registered names: the usual spelling of "Purhcase", a '+' before the nested
    // type, lower case, and nothing at all.
    for (const char* name : {"Logic.Game.PendingPurchaseInfo", "Logic.Game.BattlePass.BpRewardContainer+BpFreeReward",
                             "logic.game.pendingpurhcaseinfo", ""}) {
        try {
            model.ResolveType(name);
            ADD_FAILURE() << name;
        } catch (const Platform::Error& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Could not resolve type: ") + name);
        }
    }
    EXPECT_EQ(model.GetSchema().size(), 24u);
}

TEST(GeneratedSerializerTest, KeysOfNoTypeAreRefusedWritingAndReading) {
    const GeneratedSerializer model;
    for (int key : {24, 44, 67, 0, -1, 2000}) {
        const std::string message = "Invalid key value: " + std::to_string(key);
        std::string bytes;
        google::protobuf::io::StringOutputStream output(&bytes);
        google::protobuf::io::CodedOutputStream coded(&output);
        Protobuf::ProtoWriter writer(coded);
        try {
            model.Serialize(key, Protobuf::ProtoValue{}, writer);
            ADD_FAILURE() << key;
        } catch (const Platform::Error& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
        // A well-formed field, number 1 with the varint 1, so the refusal can come only from the
        // key.
        const std::vector<std::uint8_t> input = {0x08, 0x01};
        Protobuf::ProtoReader reader(input, nullptr);
        try {
            model.Deserialize(key, Protobuf::ProtoValue{}, reader);
            ADD_FAILURE() << key;
        } catch (const Platform::Error& error) {
            EXPECT_EQ(std::string(error.what()), message);
            EXPECT_EQ(reader.Position(), 0) << "nothing is read";
        }
    }
}

}  // namespace
