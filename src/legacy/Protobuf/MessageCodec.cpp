#include "Protobuf/MessageCodec.h"

#include <algorithm>
#include <cassert>

#include "Protobuf/ProtoReader.h"
#include "Protobuf/ProtoWriter.h"
#include "errors/Error.h"

namespace Protobuf {

const std::shared_ptr<InstanceCell>& ReadCall::CellFor() {
    if (!Cell) {
        Cell = Reader.NewCell();
        Cell->Current = Current;
    }
    return Cell;
}

void ReadCall::SetCurrent(ObjectPtr instance) {
    Current = std::move(instance);
    if (Cell) Cell->Current = Current;
}

ProtoObject& ReadCall::Instance() {
    if (!Current) {
        ProtoReader::Fail(Reader.Position(), "a field of " + std::string(Type.Name) + " has no instance (no include names its class)");
    }
    return *Current;
}

void MessageCodec::Write(const MessageType& type, const ProtoObject& value, ProtoWriter& writer) {
    for (const Include& include : type.Includes) {
        if (!include.Written || !include.Type->IsInstance(value)) continue;
        WriteNested(include.Number, *include.Type, value, writer);
        break;
    }
    for (const Member& member : type.Members) member.Write(value, writer);
}

void MessageCodec::WriteNested(std::int32_t field, const MessageType& root, const ProtoObject& value, ProtoWriter& writer) {
    ProtoWriter::WriteFieldHeader(field, WireType::String, writer);
    const SubItemToken token = ProtoWriter::StartSubItem(writer);
    Write(root, value, writer);
    ProtoWriter::EndSubItem(token, writer);
}

namespace {

// Makes the reader's instance when it has none (a class, not an abstract base) and runs what comes
// before the fields: the before-read hook and the context requests.
void Begin(ReadCall& call, bool create) {
    if (create) call.SetCurrent(call.Type.Create());
    if (call.Current) {
        BeginInstance(
            call.Type, call.Current, [&call]() -> const std::shared_ptr<InstanceCell>& { return call.CellFor(); }, call.Reader.Context(),
            call.Reader.PublishedKeys(), &call.Reader.Answers());
    }
}

// The row of `field` in a list in ascending order of `number`, or null.
template <typename Row, typename Number>
const Row* Find(const std::vector<Row>& rows, Number Row::*number, std::int32_t field) {
    assert(std::adjacent_find(rows.begin(), rows.end(), [&](const Row& a, const Row& b) { return !(a.*number < b.*number); }) == rows.end());
    auto it = std::lower_bound(rows.begin(), rows.end(), field, [&](const Row& row, std::int32_t value) { return row.*number < value; });
    return it != rows.end() && (*it).*number == field ? &*it : nullptr;
}

}  // namespace

ObjectPtr MessageCodec::Read(const MessageType& type, ProtoReader& reader, ObjectPtr given) {
    std::int32_t field = reader.ReadFieldHeader();
    ReadCall call{reader, type, std::move(given), nullptr};
    // A class read from nothing is made when its first field that is not an include comes (or at
    // its end): a message that starts with its subtype's include gets the subtype's instance
    // only, so no stand-in is made and thrown away; this level's requests then go to that
    // instance, as they would have reached it through the cell.
    bool begun = false;
    if (call.Current) {
        Begin(call, false);
        begun = true;
    }

    while (field > 0) {
        const Member* member = Find(type.Members, &Member::Field, field);
        const Include* include = member ? nullptr : Find(type.Includes, &Include::Number, field);
        if (include && !member) {
            const SubItemToken token = reader.StartSubItem();
            ObjectPtr into = call.Current && include->Type->IsInstance(*call.Current) ? call.Current : nullptr;
            call.SetCurrent(Read(*include->Type, reader, std::move(into)));
            reader.EndSubItem(token);
            // The include's reader made the instance; this level's hook and requests go to it.
            if (!begun) {
                Begin(call, false);
                begun = true;
            }
        } else {
            if (!begun) {
                Begin(call, !type.Abstract);
                begun = true;
            }
            if (member) member->Read(call);
            else reader.SkipField();
        }
        field = reader.ReadFieldHeader();
    }
    if (!begun) Begin(call, !type.Abstract);

    if (type.AfterRead && call.Current) {
        reader.QueueAfterRead(call.Current, type);
    }
    return call.Current;
}

ObjectPtr MessageCodec::ReadNested(const MessageType& root, ProtoReader& reader, ObjectPtr given,
                                   const std::function<bool(const ProtoObject&)>& fits, std::string_view declared) {
    const SubItemToken token = reader.StartSubItem();
    ObjectPtr result = Read(root, reader, std::move(given));
    if (result && !fits(*result)) {
        throw ::Platform::InvalidCastError("The object read is not a " + std::string(declared) + ".");
    }
    reader.EndSubItem(token);
    return result;
}

}  // namespace Protobuf
