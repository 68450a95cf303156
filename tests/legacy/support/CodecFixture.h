/*
 * Gives codec tests a few structs, the MessageType rows that map them to wire fields, and a
 * context whose answers a test can hold back. Messages() builds the rows once and hands out that
 * same const instance, with include entries pointing from a base row to its subtype row. AfterRead
 * hooks append to the process-wide HookLog, so a test has to clear it before a read whose order it
 * checks.
 */
#pragma once

// A small model for the codec's rules: a unit tree (Unit, and Storage under include 100), an
// abstract mission tree (Mission, and Collect under 100), config models referred to by Name, and a
// holder with one member of each kind. Hooks log their order; the context answers references at
// once or when told.

#include <map>
#include <unordered_map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Protobuf/KeyedTypeModel.h"
#include "Protobuf/MemberTable.h"
#include "Protobuf/MessageType.h"

namespace Fixture {

using namespace Protobuf;
using Logic::Models::Base::Ref::TextId;

inline std::vector<std::string>& HookLog() {
    static std::vector<std::string> log;
    return log;
}

struct Unit : ProtoObject {
    std::int64_t Id = 0;
    ObjectPtr Owner;  // a context request, never written
};
struct Storage : Unit {
    bool Visible = false;
};
struct Mission : ProtoObject {
    std::int32_t Amount = 0;
};
struct Collect : Mission {
    std::int32_t Count = 0;
};
struct Model : ProtoObject {
    std::optional<std::string> Name;
};
// A unit by id, with the game state it was built against.
struct UnitLink {
    std::int64_t Id = 0;
    ObjectPtr GameState;
};
inline std::int64_t LinkId(const UnitLink& link) { return link.Id; }
inline UnitLink BuildLink(std::int64_t id, const ObjectPtr& gameState) { return UnitLink{id, gameState}; }

struct Holder : ProtoObject {
    std::optional<std::vector<std::int32_t>> Numbers;
    std::optional<std::vector<std::shared_ptr<Model>>> Models;
    std::shared_ptr<Unit> Child;
    std::shared_ptr<Mission> Task;
    TextId Title;
    std::shared_ptr<Model> Favourite;
    double Ratio = 0.0;
    std::optional<std::int32_t> Maybe;
    std::optional<std::string> Text;
    std::optional<std::vector<std::shared_ptr<Unit>>> Units;
    std::optional<std::vector<TextId>> Titles;
    UnitLink Link;
    std::optional<std::vector<std::shared_ptr<Mission>>> Tasks;
};

// With no Key nothing is written; a present but empty Key still gets its header and a string, so
// the two differ on the wire.
inline void WriteTextId(const TextId& value, ProtoWriter& writer) {
    if (value.Key) {
        ProtoWriter::WriteFieldHeader(1, WireType::String, writer);
        ProtoWriter::WriteString(*value.Key, writer);
    }
}
// Starts from the given value: if field 1 does not come, Key stays as passed in, and if it comes
// twice the last one wins. Header 0 ends the loop.
inline TextId ReadTextId(ProtoReader& reader, TextId value) {
    while (int field = reader.ReadFieldHeader()) {
        if (field == 1) value.Key = reader.ReadString();
        else reader.SkipField();
    }
    return value;
}

struct Types {
    MessageType StorageType, UnitType, CollectType, MissionType, HolderType;

    // Include entries hold the addresses of sibling rows in this object, so a copied Types would
    // still point into the one it came from. Use the instance from Messages() rather than a copy.
    Types() {
        StorageType.Name = "Test.Storage";
        StorageType.Create = [] { return std::make_shared<Storage>(); };
        StorageType.IsInstance = Members::IsA<Storage>;
        StorageType.Members = {Members::Field(2, "Visible", &Storage::Visible)};
        StorageType.AfterRead = [](ProtoObject&, IProtoContext*) { HookLog().push_back("Storage"); };

        UnitType.Name = "Test.Unit";
        UnitType.Create = [] { return std::make_shared<Unit>(); };
        UnitType.IsInstance = Members::IsA<Unit>;
        UnitType.Includes = {{100, &StorageType, true}};
        UnitType.Members = {Members::Field(1, "Id", &Unit::Id)};
        UnitType.AfterRead = [](ProtoObject&, IProtoContext*) { HookLog().push_back("Unit"); };
        // The cast is unchecked: it holds as long as this request runs only on objects of the Unit
        // tree, Storage included.
        UnitType.Requests = {{"Owner", nullptr, [](ProtoObject& unit, const ObjectPtr& owner) { static_cast<Unit&>(unit).Owner = owner; }}};

        CollectType.Name = "Test.Collect";
        CollectType.Create = [] { return std::make_shared<Collect>(); };
        CollectType.IsInstance = Members::IsA<Collect>;
        // Count and Mission's Amount can both be field 1, because each level of the tree numbers
        // its own fields.
        CollectType.Members = {Members::Field(1, "Count", &Collect::Count)};

        MissionType.Name = "Test.Mission";
        MissionType.Abstract = true;
        MissionType.IsInstance = Members::IsA<Mission>;
        MissionType.Includes = {{100, &CollectType, true}};
        MissionType.Members = {Members::Field(1, "Amount", &Mission::Amount)};
        MissionType.AfterRead = [](ProtoObject&, IProtoContext*) { HookLog().push_back("Mission"); };

        HolderType.Name = "Test.Holder";
        HolderType.Create = [] { return std::make_shared<Holder>(); };
        HolderType.IsInstance = Members::IsA<Holder>;
        // Fields 2, 6 and 12 are references, 3, 4, 10 and 13 are messages described by another
        // row, and 5 and 11 go through WriteTextId and ReadTextId.
        HolderType.Members = {
            Members::Repeated(1, "Numbers", &Holder::Numbers),
            Members::RepeatedReferences(2, "Models", &Holder::Models, nullptr, "Test.Model"),
            Members::MessageMember(3, "Child", &Holder::Child, UnitType, "Test.Unit"),
            Members::MessageMember(4, "Task", &Holder::Task, MissionType, "Test.Mission"),
            Members::ValueMember(5, "Title", &Holder::Title, WriteTextId, ReadTextId, "Test.TextId"),
            Members::ReferenceMember(6, "Favourite", &Holder::Favourite, nullptr, "Test.Model"),
            Members::Field(7, "Ratio", &Holder::Ratio),
            Members::Field(8, "Maybe", &Holder::Maybe),
            Members::Field(9, "Text", &Holder::Text),
            Members::RepeatedMessages(10, "Units", &Holder::Units, UnitType, "Test.Unit"),
            Members::RepeatedValues(11, "Titles", &Holder::Titles, WriteTextId, ReadTextId, "Test.TextId"),
            Members::UnitReferenceMember(12, "Link", &Holder::Link, LinkId, BuildLink, nullptr, "Test.Unit"),
            Members::RepeatedMessages(13, "Tasks", &Holder::Tasks, MissionType, "Test.Mission"),
        };
        HolderType.BeforeRead = [](const ObjectPtr& holder, IProtoContext& context) { context.SetReference("Holder", holder); };
        HolderType.PublishedKey = "Holder";
        HolderType.AfterRead = [](ProtoObject&, IProtoContext*) { HookLog().push_back("Holder"); };
    }
};

inline const Types& Messages() {
    static const Types types;
    return types;
}

// A context that answers from its table at once, or keeps the request until Deliver.
class Context final : public IProtoContext {
public:
    std::unordered_map<std::string, ObjectPtr> Known;  // hashed: a large state asks once per unit
    std::multimap<std::string, Setter> Waiting;
    std::vector<std::string> Asked;

    // A hit on an entry that holds null still returns true. A miss leaves value untouched and is
    // not logged, since logging it here too would put the key into Asked twice.
    bool TryGetReference(const TypeRow*, const std::string& key, ObjectPtr& value) override {
        const auto it = Known.find(key);
        if (it == Known.end()) return false;  // GetReference follows and records the request
        Asked.push_back(key);
        value = it->second;
        return true;
    }
    void GetReference(const TypeRow*, const std::string& key, Setter setter) override {
        Asked.push_back(key);
        if (const auto it = Known.find(key); it != Known.end()) {
            setter(it->second);
        } else {
            Waiting.emplace(key, std::move(setter));
        }
    }
    // Replaces an earlier entry for the key but runs no waiting setter; those stay until Deliver.
    void SetReference(const std::string& key, ObjectPtr value) override { Known[key] = std::move(value); }

    // Setters run in the order they were asked for, since a multimap keeps equal keys in insertion
    // order. With no request waiting, nothing happens. Known is not changed, so a later
    // GetReference for a key missing there waits again.
    void Deliver(const std::string& key, const ObjectPtr& value) {
        auto [from, to] = Waiting.equal_range(key);
        std::vector<Setter> setters;
        for (auto it = from; it != to; ++it) setters.push_back(it->second);
        // Erased before the calls, because a setter may ask for the same key again: that new
        // request then waits for the next Deliver.
        Waiting.erase(from, to);
        for (auto& setter : setters) setter(value);
    }
};

inline std::shared_ptr<Model> NamedModel(const std::string& name) {
    auto model = std::make_shared<Model>();
    model->Name = name;
    return model;
}

}  // namespace Fixture
