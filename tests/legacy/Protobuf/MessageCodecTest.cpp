#include "Protobuf/MessageCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "errors/Error.h"
#include "support/CodecFixture.h"

namespace {

using namespace Fixture;
using Bytes = std::vector<std::uint8_t>;

Bytes Write(const MessageType& type, const ProtoObject& value) {
    std::string bytes;
    {
        google::protobuf::io::StringOutputStream output(&bytes);
        google::protobuf::io::CodedOutputStream coded(&output);
        ProtoWriter writer(coded);
        MessageCodec::Write(type, value, writer);
    }
    return Bytes(bytes.begin(), bytes.end());
}

// Reads and runs the queued hooks, as the entry point does.
ObjectPtr Read(const MessageType& type, const Bytes& bytes, Context& context, ObjectPtr given = nullptr) {
    HookLog().clear();
    ProtoReader reader(bytes, &context);
    ObjectPtr result = MessageCodec::Read(type, reader, std::move(given));
    reader.RunAfterRead();
    return result;
}

TEST(MessageCodecTest, IncludeNestsTheSubtypeAndReadingReplacesTheInstance) {
    Storage storage;
    storage.Id = 7;
    storage.Visible = true;
    const Bytes bytes = Write(Messages().UnitType, storage);
    EXPECT_EQ(bytes, (Bytes{0xA2, 0x06, 0x02, 0x10, 0x01, 0x08, 0x07}));

    Context context;
    context.Known["Owner"] = NamedModel("owner");
    auto given = std::make_shared<Unit>();
    const ObjectPtr read = Read(Messages().UnitType, bytes, context, given);
    const auto* result = dynamic_cast<const Storage*>(read.get());
    ASSERT_NE(result, nullptr);
    EXPECT_NE(read, given);
    EXPECT_EQ(result->Id, 7);
    EXPECT_TRUE(result->Visible);
    EXPECT_EQ(given->Id, 0) << "the replaced instance gets none of the fields after the include";
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"Storage", "Unit"}));

    // A given Storage is filled in place.
    auto same = std::make_shared<Storage>();
    EXPECT_EQ(Read(Messages().UnitType, bytes, context, same), same);
    EXPECT_EQ(same->Id, 7);
}

TEST(MessageCodecTest, PlainValuesKeepTheirWrittenWhenRules) {
    Holder holder;
    holder.Ratio = -0.0;
    holder.Maybe = 0;
    holder.Text = "";
    holder.Numbers = std::vector<std::int32_t>{0, 5};
    // Numbers 0 and 5, Title as an empty message, Maybe as a present 0, Text as an empty string.
    EXPECT_EQ(Write(Messages().HolderType, holder), (Bytes{0x08, 0x00, 0x08, 0x05, 0x2A, 0x00, 0x40, 0x00, 0x4A, 0x00}));
    holder.Ratio = std::nan("");
    Context context;
    const auto read = std::static_pointer_cast<Holder>(Read(Messages().HolderType, Write(Messages().HolderType, holder), context));
    EXPECT_TRUE(std::isnan(read->Ratio));
    EXPECT_EQ(read->Maybe, 0);
    EXPECT_EQ(read->Text, "");
    EXPECT_EQ(read->Numbers, (std::vector<std::int32_t>{0, 5}));
}

TEST(MessageCodecTest, ValueElementsAndUnitReferences) {
    Holder holder;
    holder.Titles = std::vector<TextId>{TextId{"a"}, TextId{}};
    holder.Link.Id = 5;
    // Title (always), two Titles (the empty one as an empty message), Link as its id.
    const Bytes bytes = Write(Messages().HolderType, holder);
    EXPECT_EQ(bytes, (Bytes{0x2A, 0x00, 0x5A, 0x03, 0x0A, 0x01, 'a', 0x5A, 0x00, 0x60, 0x05}));
    Context context;
    const auto read = std::static_pointer_cast<Holder>(Read(Messages().HolderType, bytes, context));
    EXPECT_EQ(read->Titles, holder.Titles);
    EXPECT_EQ(read->Link.Id, 0) << "built only when the game state is delivered";
    const auto gameState = NamedModel("state");
    context.Deliver("GameState", gameState);
    EXPECT_EQ(read->Link.Id, 5);
    EXPECT_EQ(read->Link.GameState, gameState);
}

TEST(MessageCodecTest, ALaterRunReplacesTheEarlierOne) {
    const Bytes bytes = {0x08, 0x01, 0x08, 0x02, 0x40, 0x01, 0x08, 0x03};
    Context context;
    const auto read = std::static_pointer_cast<Holder>(Read(Messages().HolderType, bytes, context));
    EXPECT_EQ(read->Numbers, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(read->Maybe, 1);
}

TEST(MessageCodecTest, AReferenceRunIsStoredInNameOrderOnceEveryNameIsDelivered) {
    Holder holder;
    holder.Models = std::vector<std::shared_ptr<Model>>{NamedModel("a"), nullptr, NamedModel("b")};
    const Bytes bytes = Write(Messages().HolderType, holder);  // the null element is left out

    Context context;
    const auto read = std::static_pointer_cast<Holder>(Read(Messages().HolderType, bytes, context));
    EXPECT_FALSE(read->Models.has_value());
    const auto b = NamedModel("b");
    context.Deliver("b", b);
    EXPECT_FALSE(read->Models.has_value()) << "position 0 is still open";
    context.Deliver("a", nullptr);
    ASSERT_TRUE(read->Models.has_value());
    EXPECT_EQ(*read->Models, (std::vector<std::shared_ptr<Model>>{nullptr, b}));

    // A name that is never delivered leaves the member as it was.
    Context silent;
    const auto unchanged = std::static_pointer_cast<Holder>(Read(Messages().HolderType, bytes, silent));
    silent.Deliver("b", b);
    EXPECT_FALSE(unchanged->Models.has_value());
}

TEST(MessageCodecTest, ALateDeliveryReachesALiveInstanceAndNothingOnceItIsGone) {
    Holder holder;
    holder.Favourite = NamedModel("fav");
    const Bytes bytes = Write(Messages().HolderType, holder);
    Context context;
    auto read = std::static_pointer_cast<Holder>(Read(Messages().HolderType, bytes, context));
    const auto favourite = NamedModel("fav");
    context.Deliver("fav", favourite);
    EXPECT_EQ(read->Favourite, favourite);

    Read(Messages().HolderType, bytes, context);  // dropped at once
    EXPECT_NO_THROW(context.Deliver("fav", favourite));
}

TEST(MessageCodecTest, HooksRunNestedFirstAndTheRootLast) {
    Holder holder;
    holder.Child = std::make_shared<Storage>();
    holder.Units = std::vector<std::shared_ptr<Unit>>{std::make_shared<Unit>()};
    Context context;
    Read(Messages().HolderType, Write(Messages().HolderType, holder), context);
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"Storage", "Unit", "Unit", "Holder"}));
}

TEST(MessageCodecTest, AbstractBaseNeedsAnInclude) {
    Context context;
    // Empty: no instance and no hook.
    EXPECT_EQ(Read(Messages().MissionType, {}, context), nullptr);
    EXPECT_TRUE(HookLog().empty());
    // Include 100 makes a Collect, whose base fields follow.
    const auto collect = Read(Messages().MissionType, {0xA2, 0x06, 0x02, 0x08, 0x04, 0x08, 0x09}, context);
    ASSERT_NE(dynamic_cast<Collect*>(collect.get()), nullptr);
    EXPECT_EQ(static_cast<Collect&>(*collect).Count, 4);
    EXPECT_EQ(static_cast<Collect&>(*collect).Amount, 9);
    // A base field with no instance to hold it.
    try {
        Read(Messages().MissionType, {0x08, 0x09}, context);
        ADD_FAILURE();
    } catch (const Platform::FormatError& error) {
        EXPECT_EQ(std::string(error.what()), "Invalid binary data at byte 1: a field of Test.Mission has no instance (no include names its class)");
    }
}

TEST(MessageCodecTest, AnEmptyAbstractElementOfAListIsRefused) {
    // An empty abstract message reads as nothing; in a list it would be a null that cannot be
    // written back, so the read refuses it. A single member may be nothing.
    Context context;
    const auto holder = std::static_pointer_cast<Holder>(Read(Messages().HolderType, {0x22, 0x00}, context));
    EXPECT_EQ(holder->Task, nullptr);
    try {
        Read(Messages().HolderType, {0x6A, 0x03, 0xA2, 0x06, 0x00, 0x6A, 0x00}, context);  // a Collect, then nothing
        ADD_FAILURE();
    } catch (const Platform::FormatError& error) {
        EXPECT_EQ(std::string(error.what()), "Invalid binary data at byte 6: an element of the list Tasks is empty (no include names its class)");
    }
}

TEST(MessageCodecTest, AMemberOfAnotherClassIsRefused) {
    // A member declared Storage, whose message reads as a plain Unit.
    Context context;
    const Bytes bytes = {0x02, 0x08, 0x01};
    ProtoReader reader(bytes, &context);
    EXPECT_THROW(MessageCodec::ReadNested(Messages().UnitType, reader, nullptr, Members::IsA<Storage>, "Test.Storage"),
                 Platform::InvalidCastError);
}

TEST(MessageCodecTest, AContextRequestGoesToTheInstanceTheReaderEndsWith) {
    Context context;
    const auto read = Read(Messages().UnitType, {0x08, 0x01, 0xA2, 0x06, 0x00}, context);
    const auto owner = NamedModel("owner");
    context.Deliver("Owner", owner);
    ASSERT_NE(dynamic_cast<Storage*>(read.get()), nullptr);
    EXPECT_EQ(static_cast<Unit&>(*read).Owner, owner);
}

TEST(MessageCodecTest, LateDeliveriesReachEveryInstanceOfALargeReadAfterTheReaderIsGone) {
    // Enough messages to need several blocks of the reader's instance cells; the setters the
    // context keeps must still reach their instances once the reader is gone.
    Holder holder;
    holder.Units.emplace();
    for (int i = 0; i < 150; ++i) {
        auto unit = i % 3 == 0 ? std::make_shared<Storage>() : std::make_shared<Unit>();
        unit->Id = i + 1;
        holder.Units->push_back(unit);
    }
    const Bytes bytes = Write(Messages().HolderType, holder);
    Context context;
    const auto read = std::static_pointer_cast<Holder>(Read(Messages().HolderType, bytes, context));
    ASSERT_TRUE(read->Units.has_value());
    ASSERT_EQ(read->Units->size(), 150u);
    std::size_t storages = std::count(HookLog().begin(), HookLog().end(), "Storage");
    EXPECT_EQ(storages, 50u);
    EXPECT_EQ(std::count(HookLog().begin(), HookLog().end(), "Unit"), 150);
    EXPECT_EQ(HookLog().front(), "Storage") << "a unit's own hook before its base's";

    const auto owner = NamedModel("owner");
    context.Deliver("Owner", owner);
    for (std::size_t i = 0; i < read->Units->size(); ++i) {
        const Unit& unit = *(*read->Units)[i];
        EXPECT_EQ(unit.Id, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(unit.Owner, owner) << "unit " << i;
        EXPECT_EQ(dynamic_cast<const Storage*>(&unit) != nullptr, i % 3 == 0);
    }
}

// The context is asked once per read for an answer it gives at once (every unit asks for its
// owner); a before-read hook may set references, so after one the next request asks again and
// gets the new answer, and the unit links ask the same way.
TEST(MessageCodecTest, AnAnswerAtOnceIsAskedOnceUntilABeforeReadHookRuns) {
    const auto first = NamedModel("first");
    const auto second = NamedModel("second");
    Holder holder;
    holder.Child = std::make_shared<Unit>();
    holder.Units.emplace();
    for (int i = 0; i < 4; ++i) holder.Units->push_back(std::make_shared<Unit>());
    holder.Link.Id = 9;

    // As written: a holder's hook runs once, before its child and units ask.
    Context context;
    context.Known["Owner"] = first;
    context.Known["GameState"] = second;
    auto read = std::static_pointer_cast<Holder>(Read(Messages().HolderType, Write(Messages().HolderType, holder), context));
    EXPECT_EQ(read->Child->Owner, first);
    for (const auto& unit : *read->Units) EXPECT_EQ(unit->Owner, first);
    EXPECT_EQ(read->Link.GameState, second);
    EXPECT_EQ(context.Asked, (std::vector<std::string>{"Owner", "GameState"}));

    // A unit kind whose hook changes the owner: the child read before it keeps the first owner,
    // every unit after the hook has run gets the second.
    MessageType renaming = Messages().UnitType;
    renaming.BeforeRead = [second](const ObjectPtr&, IProtoContext& to) { to.SetReference("Owner", second); };
    renaming.PublishedKey = "Owner";
    MessageType outer = Messages().HolderType;
    outer.Members = {Members::MessageMember(3, "Child", &Holder::Child, Messages().UnitType, "Test.Unit"),
                     Members::RepeatedMessages(10, "Units", &Holder::Units, renaming, "Test.Unit")};
    Context changing;
    changing.Known["Owner"] = first;
    read = std::static_pointer_cast<Holder>(Read(outer, Write(outer, holder), changing));
    EXPECT_EQ(read->Child->Owner, first);
    for (const auto& unit : *read->Units) EXPECT_EQ(unit->Owner, second);
}

}  // namespace
