/*
 * Drives the serializer through its public entry points, with bytes, streams and Base64 text, over
 * a small type model built from the fixture's message types. A type row or the object's own class
 * leads to a key, and the key's binding decides how the value is written or read and which classes
 * it accepts. The tests pin the argument checks and their wording, the class checks on both sides,
 * and what a failed call leaves in the stream and in the context. The hook log is shared, so a
 * test that compares it clears it first.
 */
#include "Protobuf/ProtoSerializer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Protobuf/ProtoExtensions.h"
#include "errors/Error.h"
#include "support/CodecFixture.h"

namespace {

using namespace Fixture;
using Bytes = std::vector<std::uint8_t>;

// Storage's row names key 10, its base Test.Unit, and 100, the include field that holds its own
// fields inside a unit's message; -1 and 0 stand where there is no base.
constexpr TypeRow Rows[] = {
    {4, "Test.TextId", TypeKind::Value, -1, 0},
    {10, "Test.Unit", TypeKind::Class, -1, 0},
    {11, "Test.Storage", TypeKind::Class, 10, 100},
    {12, "Test.Holder", TypeKind::Class, -1, 0},
    {13, "Test.Collect", TypeKind::Class, -1, 0},
};
// These references go by position, so a row inserted above or moved in the table changes which
// type they mean.
const TypeRow& TextIdRow = Rows[0];
const TypeRow& UnitRow = Rows[1];
const TypeRow& StorageRow = Rows[2];
const TypeRow& HolderRow = Rows[3];

// Builds a fresh serializer for each test. The true in Collect's binding demands the exact class,
// while the others also take registered subclasses: a Storage may be written under key 10, but a
// class derived from Collect is refused under key 13.
ProtoSerializer MakeSerializer() {
    std::vector<TypeBinding> bindings;
    bindings.push_back({10, typeid(Unit), &Messages().UnitType, false, {}, {}, {}});
    bindings.push_back({11, typeid(Storage), &Messages().StorageType, false, {}, {}, {}});
    bindings.push_back({12, typeid(Holder), &Messages().HolderType, false, {}, {}, {}});
    bindings.push_back({13, typeid(Collect), &Messages().CollectType, true, {}, {}, {}});
    // A value type has no message type, so its binding brings its own write and read functions and
    // a default value to start from. Both functions use std::get, which needs the variant to hold
    // a TextId by then; the model refuses other values first.
    bindings.push_back({4, typeid(TextId), nullptr, false,
                        [](const ProtoValue& value, ProtoWriter& writer) { WriteTextId(std::get<TextId>(value), writer); },
                        [](ProtoReader& reader, ProtoValue value) { return ProtoValue(ReadTextId(reader, std::get<TextId>(value))); },
                        TextId{}});
    struct Model final : KeyedTypeModel {
        using KeyedTypeModel::KeyedTypeModel;
        std::string GetSchema() const override { return {}; }
    };
    return ProtoSerializer(std::make_unique<Model>(Rows, std::move(bindings)));
}

// Catches the common base Platform::Error, so one helper serves checks that throw different
// classes, and compares the whole text. Errors outside that family pass through and fail the test.
template <typename Call>
void ExpectError(const std::string& message, Call&& call) {
    try {
        call();
        ADD_FAILURE() << "no error: " << message;
    } catch (const Platform::Error& error) {
        EXPECT_EQ(std::string(error.what()), message);
    }
}

TEST(ProtoSerializerTest, RoundTripsThroughBytesStreamsAndBase64) {
    const ProtoSerializer serializer = MakeSerializer();
    auto storage = std::make_shared<Storage>();
    storage->Id = 7;
    storage->Visible = true;
    // The include comes first: 0xA2 0x06 is the tag of field 100, length 2 covers Visible as field
    // 2, and the base's Id 7 follows as field 1.
    const Bytes bytes = serializer.Serialize(ObjectPtr(storage));
    EXPECT_EQ(bytes, (Bytes{0xA2, 0x06, 0x02, 0x10, 0x01, 0x08, 0x07}));

    Context context;
    HookLog().clear();
    // The row asks for a Unit, but the include in the bytes turns the result into a Storage.
    const auto read = ProtoSerializer::Typed<Storage>(serializer.Deserialize(&bytes, {}, &UnitRow, &context));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Id, 7);
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"Storage", "Unit"}));

    std::ostringstream out;
    out << "prefix";
    // Writing adds to the stream at its current position and leaves the earlier text alone.
    serializer.Serialize(ObjectPtr(storage), &out);
    EXPECT_EQ(out.str(), "prefix" + std::string(bytes.begin(), bytes.end()));
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    // The subtype's row reads the same bytes as the base's row, since both start from the base's
    // message.
    EXPECT_NE(ProtoSerializer::Typed<Storage>(serializer.Deserialize(&in, {}, &StorageRow, &context)), nullptr);

    const std::string text = ProtoExtensions::SerializeAsString(serializer, ObjectPtr(storage));
    EXPECT_EQ(text, "ogYCEAEIBw==");
    EXPECT_EQ(ProtoExtensions::DeserializeFromString<Storage>(serializer, text, &context)->Id, 7);
}

TEST(ProtoSerializerTest, EntryChecksAndKeysOfNoType) {
    const ProtoSerializer serializer = MakeSerializer();
    // The one field here is the unit's Id with no include, so these bytes make a plain Unit. That
    // is why reading them under Storage's row at the end of the test is an invalid cast.
    const Bytes empty, one = {0x08, 0x01};
    Context context;
    // The check for both arguments being null has to come before the single ones, or its message
    // could never appear. The casts on nullptr pick the overload.
    ExpectError("Both serializing protobuf object and stream are null.", [&] { serializer.Serialize({}, static_cast<std::ostream*>(nullptr)); });
    ExpectError("Serializing protobuf object is null.", [&] { serializer.Serialize(ObjectPtr{}); });
    std::ostringstream out;
    ExpectError("Stream for serialization is null.", [&] { serializer.Serialize(ObjectPtr(std::make_shared<Unit>()), static_cast<std::ostream*>(nullptr)); });
    ExpectError("Both deserializing object type and stream are null.", [&] { serializer.Deserialize(static_cast<std::istream*>(nullptr), {}, nullptr, &context); });
    std::istringstream in("x");
    ExpectError("Deserializing object type is null.", [&] { serializer.Deserialize(&in, {}, nullptr, &context); });
    ExpectError("Deserializing buffer is null.", [&] { serializer.Deserialize(static_cast<const Bytes*>(nullptr), {}, &UnitRow, &context); });
    ExpectError("Deserializing buffer length is 0.", [&] { serializer.Deserialize(&empty, {}, &UnitRow, &context); });
    // An empty stream, and empty Base64 text below, end in the same refusal as an empty buffer.
    std::istringstream nothing("");
    ExpectError("Deserializing buffer length is 0.", [&] { serializer.Deserialize(&nothing, {}, &UnitRow, &context); });
    ExpectError("Deserializing buffer length is 0.", [&] { ProtoExtensions::DeserializeFromString(serializer, "", &UnitRow, &context); });
    // A subtype that is not registered has no key, writing or reading.
    struct Unregistered : Unit {};
    // The lookup does not fall back to the registered base: Unregistered derives from Unit, yet it
    // gets -1 and not 10.
    ExpectError("Invalid key value: -1", [&] { serializer.Serialize(ObjectPtr(std::make_shared<Unregistered>())); });
    ExpectError("Invalid key value: -1", [&] { serializer.Deserialize<Unregistered>(one, nullptr, &context); });
    // A family key whose bytes name another class.
    EXPECT_THROW(serializer.Deserialize(&one, {}, &StorageRow, &context), Platform::InvalidCastError);
}

TEST(ProtoSerializerTest, ValueTypesAndExactTypesAreCheckedBothWays) {
    const ProtoSerializer serializer = MakeSerializer();
    Context context;
    const Bytes text = {0x0A, 0x01, 'k'};
    EXPECT_EQ(std::get<TextId>(serializer.Deserialize(&text, {}, &TextIdRow, &context)).Key, "k");
    EXPECT_EQ(serializer.Serialize(TextId{"k"}), text);
    // An empty TextId writes no bytes at all as a root, whereas as a member it still has its tag
    // and a length of 0.
    EXPECT_EQ(serializer.Serialize(TextId{}), Bytes{});

    // Calls the model directly, past the serializer's own argument checks, so these errors come
    // from the class checks behind a key.
    const auto& model = serializer.Model();
    std::string bytes;
    google::protobuf::io::StringOutputStream output(&bytes);
    google::protobuf::io::CodedOutputStream coded(&output);
    ProtoWriter writer(coded);
    EXPECT_THROW(model.Serialize(4, Logic::Models::Base::Ref::SpriteRef{}, writer), Platform::InvalidCastError);
    // A variant with nothing in it counts as null, not as a value of the wrong class.
    EXPECT_THROW(model.Serialize(4, ProtoValue{}, writer), Platform::NullReferenceError);
    EXPECT_THROW(model.Serialize(10, TextId{}, writer), Platform::InvalidCastError);
    struct Derived : Collect {};
    EXPECT_THROW(model.Serialize(13, ObjectPtr(std::make_shared<Derived>()), writer), Platform::InvalidCastError);
    EXPECT_NO_THROW(model.Serialize(10, ObjectPtr(std::make_shared<Storage>()), writer));
    ProtoReader reader(text, &context);
    EXPECT_THROW(model.Deserialize(4, Logic::Models::Base::Ref::SpriteRef{}, reader), Platform::InvalidCastError);
    EXPECT_THROW(model.Deserialize(11, ObjectPtr(std::make_shared<Holder>()), reader), Platform::InvalidCastError);
    // Both refusals came before the first byte was consumed, so a given value is checked ahead of
    // reading.
    EXPECT_EQ(reader.Position(), 0);
}

TEST(ProtoSerializerTest, AFailedWriteLeavesTheStreamAndAFailedReadWithdrawsWhatItPublished) {
    const ProtoSerializer serializer = MakeSerializer();
    auto holder = std::make_shared<Holder>();
    holder->Numbers = std::vector<std::int32_t>{1};
    // The null element fails only after Numbers, a lower field, has had its turn. The stream must
    // stay empty all the same, so nothing may reach it until the whole message has been encoded.
    holder->Units = std::vector<std::shared_ptr<Unit>>{nullptr};
    std::ostringstream out;
    EXPECT_THROW(serializer.Serialize(ObjectPtr(holder), &out), Platform::NullReferenceError);
    EXPECT_EQ(out.str(), "");

    Context context;
    const Bytes cut = {0x08, 0x01, 0x1A, 0x05};  // Child's length runs past the input
    EXPECT_THROW(serializer.Deserialize(&cut, {}, &HolderRow, &context), Platform::FormatError);
    // Withdrawing sets the published reference to null and keeps its key. The key is asserted
    // first because operator[] would insert a null for a missing one and the next check would then
    // pass for nothing.
    ASSERT_TRUE(context.Known.contains("Holder"));
    EXPECT_EQ(context.Known["Holder"], nullptr);
}

}  // namespace
