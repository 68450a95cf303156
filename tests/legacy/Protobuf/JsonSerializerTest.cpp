// The JSON form's entry points and reading and writing rules, over a small model of its own: a
// unit tree (Unit, Storage), an abstract mission tree (Mission, Collect), config models by name, a
// self-nesting node, and a holder with one member of each kind the JSON form carries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Protobuf/JsonProtoReader.h"
#include "Protobuf/JsonProtoWriter.h"
#include "Protobuf/ProtoReader.h"
#include "Protobuf/ProtoSerializer.h"
#include "errors/Error.h"
#include "json/Parse.h"
#include "log/Log.h"
#include "support/CodecFixture.h"

namespace {

using namespace Fixture;

// Default values matter to the expected text: Link, Flag and Ratio are written even when
// untouched, but an optional that holds nothing, such as Maybe, is left out.
struct Holder : ProtoObject {
    std::optional<std::vector<std::int32_t>> Numbers;
    std::optional<std::vector<std::shared_ptr<Model>>> Models;
    std::shared_ptr<Unit> Child;
    std::shared_ptr<Mission> Task;
    std::shared_ptr<Model> Favourite;
    double Ratio = 0.0;
    std::optional<std::int32_t> Maybe;
    std::optional<std::string> Text;
    std::optional<std::vector<std::shared_ptr<Unit>>> Units;
    UnitLink Link;
    bool Flag = false;
};
// Contains its own type, so a chain of any length can be built to probe the nesting limit.
struct Node : ProtoObject {
    std::shared_ptr<Node> Next;
};

// Builds the descriptions that tell the serializer how to create, recognise, read and write Holder
// and Node. The constructor takes the unit and mission types from the fixture's Messages, so those
// are ready before a member refers to them.
struct JsonTypes {
    MessageType HolderType, NodeType;
    JsonTypes() {
        const Types& t = Messages();
        HolderType.Name = "Test.Holder";
        HolderType.Create = [] { return std::make_shared<Holder>(); };
        HolderType.IsInstance = Members::IsA<Holder>;
        // The order of this list is the order of the properties in the written text, so moving an
        // entry changes Golden. The type passed to a message member is the declared one; an object
        // of a subtype is written with a tag.
        HolderType.Members = {
            Members::Repeated(1, "Numbers", &Holder::Numbers),
            Members::RepeatedReferences(2, "Models", &Holder::Models, nullptr, "Test.Model"),
            Members::MessageMember(3, "Child", &Holder::Child, t.UnitType, "Test.Unit"),
            Members::MessageMember(4, "Task", &Holder::Task, t.MissionType, "Test.Mission"),
            Members::ReferenceMember(6, "Favourite", &Holder::Favourite, nullptr, "Test.Model"),
            Members::Field(7, "Ratio", &Holder::Ratio),
            Members::Field(8, "Maybe", &Holder::Maybe),
            Members::Field(9, "Text", &Holder::Text),
            Members::RepeatedMessages(10, "Units", &Holder::Units, t.UnitType, "Test.Unit"),
            Members::UnitReferenceMember(12, "Link", &Holder::Link, LinkId, BuildLink, nullptr, "Test.Unit"),
            Members::Field(13, "Flag", &Holder::Flag),
        };
        // Publishes the holder before its members are read, so the context knows it even while the
        // read can still fail. PublishedKey repeats the same name, and after a failed read nothing
        // may remain under it, as HostileInputIsRefused checks.
        HolderType.BeforeRead = [](const ObjectPtr& holder, IProtoContext& context) { context.SetReference("Holder", holder); };
        HolderType.PublishedKey = "Holder";
        HolderType.AfterRead = [](ProtoObject&, IProtoContext*) { HookLog().push_back("Holder"); };

        NodeType.Name = "Test.Node";
        NodeType.Create = [] { return std::make_shared<Node>(); };
        NodeType.IsInstance = Members::IsA<Node>;
        // NodeType is handed to its own member while its list is still being assigned, so the
        // member has to refer to this object and not to a copy. The JsonTypes object must
        // therefore stay where it was built.
        NodeType.Members = {Members::MessageMember(1, "Next", &Node::Next, NodeType, "Test.Node")};
    }
};
// Built on first use and kept for the whole run, because the serializer's bindings hold pointers
// into it.
const JsonTypes& Json() {
    static const JsonTypes types;
    return types;
}

// Storage gives 10, the key of Unit, as its base, and the others give -1 for none. Collect has no
// row, so it cannot be serialized as a root, although it can be written as a Holder's Task through
// the Mission type.
constexpr TypeRow Rows[] = {
    {10, "Test.Unit", TypeKind::Class, -1, 0},  {11, "Test.Storage", TypeKind::Class, 10, 100}, {12, "Test.Holder", TypeKind::Class, -1, 0},
    {13, "Test.Mission", TypeKind::AbstractClass, -1, 0}, {14, "Test.Node", TypeKind::Class, -1, 0},
};
// These references go by position, so inserting or reordering rows would silently point them at
// another type.
const TypeRow& UnitRow = Rows[0];
const TypeRow& HolderRow = Rows[2];
const TypeRow& NodeRow = Rows[4];

// One serializer serves all the tests. The number that opens each binding must equal the key of
// the matching row, as it ties the C++ type and its description to the name in the table.
const ProtoSerializer& Serializer() {
    static const ProtoSerializer serializer = [] {
        std::vector<TypeBinding> bindings;
        bindings.push_back({10, typeid(Unit), &Messages().UnitType, false, {}, {}, {}});
        bindings.push_back({11, typeid(Storage), &Messages().StorageType, false, {}, {}, {}});
        bindings.push_back({12, typeid(Holder), &Json().HolderType, false, {}, {}, {}});
        bindings.push_back({13, typeid(Mission), &Messages().MissionType, false, {}, {}, {}});
        bindings.push_back({14, typeid(Node), &Json().NodeType, false, {}, {}, {}});
        // Inside this lambda the name hides the Model that Holder's members use.
        struct Model final : KeyedTypeModel {
            using KeyedTypeModel::KeyedTypeModel;
            std::string GetSchema() const override { return {}; }
        };
        return ProtoSerializer(std::make_unique<Model>(Rows, std::move(bindings)));
    }();
    return serializer;
}

// Clears the hook log first, so what a test sees there comes from its latest read alone. If an
// instance is given, the read fills it and returns that same instance.
std::shared_ptr<Holder> ReadHolder(std::string_view json, Context& context, std::shared_ptr<Holder> given = nullptr) {
    HookLog().clear();
    return ProtoSerializer::Typed<Holder>(Serializer().DeserializerFromJson(json, ProtoValue(ObjectPtr(given)), &HolderRow, &context));
}

// Returns "no error" when the call succeeds, so a missing exception shows up as a text mismatch.
// Only Platform errors are turned into text; any other exception escapes and fails the test.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Platform::Error& error) {
        return error.what();
    }
    return "no error";
}

// A tag appears only where the object's class differs from the declared one: the first entry of
// Units is a plain Unit and has none, the second is a Storage and has one. Maybe is absent because
// it holds nothing, while the empty Text is written as "".
const std::string Golden =
    R"({"Numbers":[1,2],"Models":["a",null],"Child":{"__classType":"Test.Storage","Id":"7","Visible":true},)"
    R"("Task":{"__classType":"Test.Collect","Count":3,"Amount":0},"Favourite":"fav","Ratio":2.0,"Text":"",)"
    R"("Units":[{"Id":"1"},{"__classType":"Test.Storage","Id":"0","Visible":false}],"Link":"0","Flag":false})";

// Builds the object whose text is Golden. Collect's Amount, the second unit's Id and Visible, Link
// and Flag are left at their defaults to show that defaults are written. The null in Models
// becomes a null entry, so the list keeps its length.
std::shared_ptr<Holder> GoldenHolder() {
    auto holder = std::make_shared<Holder>();
    holder->Numbers = std::vector<std::int32_t>{1, 2};
    holder->Models = std::vector<std::shared_ptr<Model>>{NamedModel("a"), nullptr};
    auto storage = std::make_shared<Storage>();
    storage->Id = 7;
    storage->Visible = true;
    holder->Child = storage;
    auto collect = std::make_shared<Collect>();
    collect->Count = 3;
    holder->Task = collect;
    holder->Favourite = NamedModel("fav");
    holder->Ratio = 2;
    holder->Text = "";
    auto first = std::make_shared<Unit>();
    first->Id = 1;
    holder->Units = std::vector<std::shared_ptr<Unit>>{first, std::make_shared<Storage>()};
    return holder;
}

// "a" and "fav" are the names Golden refers to. "Owner" and "GameState" are keys that the
// fixture's units and links ask the context for while they are read.
Context KnownModels() {
    Context context;
    context.Known["a"] = NamedModel("a");
    context.Known["fav"] = NamedModel("fav");
    context.Known["Owner"] = NamedModel("owner");
    context.Known["GameState"] = NamedModel("state");
    return context;
}

// Tag first, members of every level in member order (the derived level first on a tie), every
// kind in its form and written-when; read back, the same text, the subtypes made from their tags
// and the hooks queued inner first.
TEST(JsonSerializerTest, GoldenTextBothWays) {
    const std::string text = Serializer().SerializeAsJson(ProtoValue(ObjectPtr(GoldenHolder())), nullptr);
    EXPECT_EQ(text, Golden);

    Context context = KnownModels();
    auto read = ReadHolder(Golden, context);
    ASSERT_NE(read, nullptr);
    // Writing the result again compares the whole object at once; the checks after it cover what
    // the text cannot show, such as links to context objects.
    EXPECT_EQ(Serializer().SerializeAsJson(ProtoValue(ObjectPtr(read)), nullptr), Golden);
    EXPECT_NE(dynamic_cast<Storage*>(read->Child.get()), nullptr);
    EXPECT_NE(dynamic_cast<Collect*>(read->Task.get()), nullptr);
    EXPECT_EQ(read->Child->Owner, context.Known["Owner"]) << "the unit's request reached the subtype's instance";
    EXPECT_EQ(read->Link.GameState, context.Known["GameState"]);
    // In text order: the Child gives Storage then Unit, the Task gives Mission, the two entries of
    // Units give Unit and then Storage, Unit, and the root comes last. A subtype logs its own hook
    // before that of its base.
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"Storage", "Unit", "Mission", "Unit", "Storage", "Unit", "Holder"}));
    EXPECT_EQ(context.Known["Holder"], read) << "published by the before-read hook";
}

TEST(JsonSerializerTest, EntryPointChecksAndErrors) {
    const ProtoSerializer& s = Serializer();
    struct Case {
        std::function<void()> Call;
        std::string Message;
    };
    Context context = KnownModels();
    // The first and third cases pass two nulls at once, which also fixes the order of the checks:
    // the object before the writer, and the type before the reader. Null is refused for a message,
    // a boolean, a list and a config reference, though a string or number member accepts it.
    const Case cases[] = {
        {[&] { s.SerializeAsJson(ProtoValue(), nullptr, nullptr); }, "Serialized object is null."},
        {[&] { s.SerializeAsJson(ProtoValue(ObjectPtr(std::make_shared<Unit>())), nullptr, nullptr); }, "JsonWriter is null."},
        {[&] { s.DeserializerFromJson(static_cast<JsonTokenReader*>(nullptr), ProtoValue(), nullptr, nullptr); }, "Deserialized object type is null."},
        {[&] { s.DeserializerFromJson(static_cast<JsonTokenReader*>(nullptr), ProtoValue(), &UnitRow, nullptr); }, "JsonReader is null."},
        {[&] { s.SerializeAsJson(ProtoValue(ObjectPtr(std::make_shared<Collect>())), nullptr); }, "Invalid key value: -1"},
        {[&] { ReadHolder("", context); }, "Invalid JSON: parse error at line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
        {[&] { ReadHolder("[]", context); }, "Unexpected token type: StartArray"},
        {[&] { ReadHolder("5", context); }, "Unexpected token type: Integer"},
        {[&] { ReadHolder(R"({"Child":null})", context); }, "Unexpected token type: Null"},
        {[&] { ReadHolder(R"({"Child":{"__classType":"Test.Other"}})", context); }, "Invalid class type: Test.Other"},
        {[&] { ReadHolder(R"({"Child":{"__classType":null}})", context); }, "Invalid class type: "},
        {[&] { ReadHolder(R"({"Child":{"__classType":5}})", context); }, "Invalid JSON value of \"__classType\": expected a string, found Integer"},
        {[&] { ReadHolder(R"({"__classType":"Test.Storage"})", context); }, "Invalid class type: Test.Storage"},
        {[&] { ReadHolder(R"({"Flag":null})", context); }, "Invalid JSON value of \"Flag\": expected a boolean, found Null"},
        {[&] { ReadHolder(R"({"Numbers":null})", context); }, "Invalid JSON value of \"Numbers\": expected an array, found Null"},
        {[&] { ReadHolder(R"({"Task":{"Amount":1}})", context); },
         "Invalid JSON value of \"Amount\": a property of Test.Mission has no instance (no \"__classType\" names its class)"},
        {[&] { ReadHolder(R"({"Favourite":null})", context); }, "Invalid JSON value of \"Favourite\": a config reference needs a name, not null"},
    };
    // The full message is compared, so rewording an error or naming another property in it fails
    // here.
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.Call), c.Message);
    // A derived type read without its tag is not of the type asked for.
    const TypeRow storageRow = Rows[1];
    EXPECT_THROW(s.DeserializerFromJson(std::string_view(R"({"Id":"1"})"), ProtoValue(), &storageRow, &context), Platform::InvalidCastError);
}

TEST(JsonSerializerTest, ReadingLoopRules) {
    Context context = KnownModels();
    // Unknown properties of every shape are skipped; known ones after them still read.
    auto read = ReadHolder(R"({"x":1,"y":{"a":[[1,{"b":[]}]]},"z":[[],[[null]]],"Ratio":"1.5","Maybe":"7"})", context);
    // Both numbers come from quoted text placed after the skipped properties, so a skip that
    // stopped too early or too late would lose them.
    EXPECT_EQ(read->Ratio, 1.5);
    EXPECT_EQ(read->Maybe, 7);
    // Nulls by kind: a string is null, numbers 0.
    read = ReadHolder(R"({"Text":null,"Ratio":null,"Maybe":null})", context);
    EXPECT_EQ(read->Text, std::nullopt);
    EXPECT_EQ(read->Ratio, 0.0);
    EXPECT_EQ(read->Maybe, 0);
    // A property twice takes the later value (the tolerant parse), lists are appended to what the
    // instance holds.
    auto given = std::make_shared<Holder>();
    given->Numbers = std::vector<std::int32_t>{9};
    read = ReadHolder(R"({"Ratio":1,"Numbers":[1],"Ratio":2,"Numbers":[2,3]})", context, given);
    EXPECT_EQ(read, given);
    EXPECT_EQ(read->Ratio, 2.0);
    // The later "Numbers" replaces the earlier one during parsing, so [1] is never seen. What
    // remains, [2,3], is added to the 9 already in the given holder.
    EXPECT_EQ(read->Numbers, (std::vector<std::int32_t>{9, 2, 3}));
    // {} queues its hooks and runs them; members before a subtype's tag go to the replaced instance.
    read = ReadHolder(R"({"Child":{"Id":"5","__classType":"Test.Storage","Visible":true}})", context);
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"Storage", "Unit", "Holder"}));
    // Id 5 went into a Unit that was dropped when the tag asked for a Storage, so the new instance
    // still has Id 0. This is why the writer puts the tag first.
    EXPECT_EQ(read->Child->Id, 0);
    read = ReadHolder("{}", context);
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"Holder"}));
    // A tag naming a subtype keeps a given instance of it, and replaces one that is not.
    given = std::make_shared<Holder>();
    auto unit = std::make_shared<Unit>();
    given->Child = unit;
    read = ReadHolder(R"({"Child":{"__classType":"Test.Storage","Id":"3"}})", context, given);
    EXPECT_NE(read->Child, unit);
    // The replaced Unit is left untouched, because the tag came before Id and the value went to
    // the new Storage.
    EXPECT_EQ(unit->Id, 0);
    auto storage = std::make_shared<Storage>();
    given->Child = storage;
    read = ReadHolder(R"({"Child":{"__classType":"Test.Storage","Id":"3"}})", context, given);
    // The given object already is a Storage, so it is filled in place, and other holders of this
    // pointer see the new Id.
    EXPECT_EQ(read->Child, storage);
    EXPECT_EQ(storage->Id, 3);
}

TEST(JsonSerializerTest, TextAfterTheRootIsIgnoredWithOneWarning) {
    Context context = KnownModels();
    // Has to exist before the read, since it collects the lines logged while it is in scope.
    Platform::ScopedLogCapture log;
    auto read = ReadHolder(R"({"Ratio":3} {"Ratio":4})", context);
    EXPECT_EQ(read->Ratio, 3.0);
    EXPECT_EQ(log.Lines().size(), 1u);
}

// Reference arrays keep one slot per name: filled at once, later, or never (null), so the list
// keeps its length and positions.
TEST(JsonSerializerTest, ReferenceArraysKeepTheirPositions) {
    // Only "b" is known at the start, so "late" and "never" stay open requests when the read
    // returns.
    Context context;
    context.Known["b"] = NamedModel("b");
    auto read = ReadHolder(R"({"Models":["late",null,"b","never"],"Favourite":"late"})", context);
    ASSERT_TRUE(read->Models);
    ASSERT_EQ(read->Models->size(), 4u);
    // A name that is not yet known holds its place with null, which keeps "b" at index 2 and not
    // at 0.
    EXPECT_EQ((*read->Models)[0], nullptr);
    EXPECT_EQ((*read->Models)[2], context.Known["b"]);
    const auto late = NamedModel("late");
    context.Deliver("late", late);
    // One delivery fills both places that asked for the name, the list slot and the Favourite
    // member.
    EXPECT_EQ((*read->Models)[0], late);
    EXPECT_EQ(read->Favourite, late);
    // A null entry in the text asks for nothing, so no delivery can fill it.
    EXPECT_EQ((*read->Models)[1], nullptr);
    EXPECT_EQ((*read->Models)[3], nullptr);
    // Late models still reach a read holder, and nothing once it is gone.
    read.reset();
    context.Deliver("never", NamedModel("never"));
}

// Hostile input: a FormatError and nothing left published, never a crash.
TEST(JsonSerializerTest, HostileInputIsRefused) {
    // Tries each proper prefix of Golden, from the empty text up to the one lacking just the last
    // brace. None is complete JSON, so parsing fails before the before-read hook can publish the
    // holder. A new context per cut keeps the rounds independent.
    for (std::size_t cut = 0; cut < Golden.size(); ++cut) {
        Context context = KnownModels();
        EXPECT_THROW(ReadHolder(std::string_view(Golden).substr(0, cut), context), Platform::FormatError) << cut;
        EXPECT_EQ(context.Known.count("Holder"), 0u) << cut;
    }
    // A read that fails after the holder published itself withdraws it.
    Context context = KnownModels();
    // Text reads well and Flag then fails, so the error comes after the hook has published the
    // holder.
    EXPECT_THROW(ReadHolder(R"({"Text":"x","Flag":"maybe"})", context), Platform::FormatError);
    EXPECT_EQ(context.Known["Holder"], nullptr);

    // Gives a text of exactly depth objects, one inside the other: depth 3 is
    // {"Next":{"Next":{}}}. The two calls below sit on either side of the limit, 100 being read
    // and 101 refused.
    const auto nested = [](int depth) {
        std::string text;
        for (int i = 1; i < depth; ++i) text += R"({"Next":)";
        return text + "{}" + std::string(static_cast<std::size_t>(depth - 1), '}');
    };
    EXPECT_NO_THROW(Serializer().DeserializerFromJson(std::string_view(nested(100)), ProtoValue(), &NodeRow, nullptr));
    EXPECT_EQ(ErrorOf([&] { Serializer().DeserializerFromJson(std::string_view(nested(101)), ProtoValue(), &NodeRow, nullptr); }),
              "JSON messages are nested deeper than 100 levels");
    auto chain = std::make_shared<Node>();
    // Wraps the first node 100 times, which makes 101 levels, so the writer is held to the same
    // limit as the reader.
    for (int i = 0; i < 100; ++i) {
        auto next = std::make_shared<Node>();
        next->Next = chain;
        chain = next;
    }
    EXPECT_THROW(Serializer().SerializeAsJson(ProtoValue(ObjectPtr(chain)), nullptr), Platform::FormatError);

    // One byte over the limit. The text is still a valid empty object padded with spaces, so its
    // size is the only ground for refusing it.
    std::string huge(ProtoReader::MaxMessageBytes + 1, ' ');
    huge.front() = '{';
    huge.back() = '}';
    EXPECT_THROW(Serializer().DeserializerFromJson(std::string_view(huge), ProtoValue(), &HolderRow, nullptr), Platform::FormatError);
}

// A tree parsed once (as the start-up keeps old saves) is read without parsing again; a holder
// with a null element in a list of objects is refused before anything is written.
TEST(JsonSerializerTest, ParsedTreesAndNullElements) {
    const auto tree = Platform::Json::Parse(Golden, ProtoSerializer::JsonReadOptions());
    Context context = KnownModels();
    auto read = Serializer().DeserializerFromJsonTree<Holder>(tree, nullptr, &context);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Serializer().SerializeAsJson(ProtoValue(ObjectPtr(read)), nullptr), Golden);

    // A null in this list is an error, unlike in Models, where null is a valid entry of a
    // reference list.
    read->Units->push_back(nullptr);
    // The test supplies its own writer because the call that returns the text would throw and
    // leave no partial output to look at.
    JsonTextWriter writer;
    EXPECT_EQ(ErrorOf([&] { Serializer().SerializeAsJson(ProtoValue(ObjectPtr(read)), &writer, nullptr); }), "The list Units holds a null element.");
    EXPECT_EQ(writer.Text(), "");
}

}  // namespace
