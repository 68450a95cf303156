#pragma once

// Member rows that the state records need beyond MemberTable.h: a plain member written whatever
// its value (a member whose constructor default is not the wire's zero, so that the value comes
// back as saved), and objects and lists of messages whose JSON objects are read as their declared
// class's own reader reads them (its kinds only, its hooks and those below it). A list refuses a
// null element naming the member, on writing and (an empty object of an abstract base) on reading.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Protobuf/JsonMessageCodec.h"
#include "Protobuf/MemberTable.h"
#include "errors/Error.h"
#include "text/Format.h"

namespace Protobuf::StateMembers {

template <typename T, typename M>
Member Always(std::int32_t field, std::string_view name, M T::*member) {
    using W = Members::Wire<M>;
    Member row = Members::Field(field, name, member);
    row.When = WrittenWhen::Always;
    row.Write = [field, member](const ProtoObject& object, ProtoWriter& writer) {
        ProtoWriter::WriteFieldHeader(field, W::Type, writer);
        W::Put(static_cast<const T&>(object).*member, writer);
    };
    return row;
}

// One JSON object of class M through `root`, read as `declared` (M's message type) reads it.
template <typename M>
std::shared_ptr<M> ReadJsonAs(const MessageType& root, const MessageType& declared, JsonReadCall& call, ObjectPtr given) {
    return std::static_pointer_cast<M>(JsonMessageCodec::Read(root, call.Reader, std::move(given), &declared));
}

// The JSON elements, each read as `declared` (through `root`), appended to the current list; an
// element that reads as nothing (an empty object of an abstract base) is refused.
template <typename T, typename M>
void JsonListRead(Member& row, std::string_view name, std::optional<std::vector<std::shared_ptr<M>>> T::*member, const MessageType& root,
                  const MessageType& declared) {
    row.ReadJson = [name, member, &root, &declared](JsonReadCall& call) {
        auto& owner = static_cast<T&>(call.Instance());
        Members::ExpectArray(call);
        auto list = (owner.*member).value_or(std::vector<std::shared_ptr<M>>{});
        while (Members::NextElement(call)) {
            auto element = ReadJsonAs<M>(root, declared, call, nullptr);
            if (!element) {
                throw ::Platform::FormatError("An element of the list " + std::string(name) + " is empty (no \"__classType\" names its class).");
            }
            list.push_back(std::move(element));
        }
        static_cast<T&>(call.Instance()).*member = std::move(list);
    };
}

// A single message member, written through `root`; its JSON object is read as `declared`.
template <typename T, typename M>
Member Object(std::int32_t field, std::string_view name, std::shared_ptr<M> T::*member, const MessageType& root, const MessageType& declared,
              std::string_view declaredName) {
    Member row = Members::MessageMember(field, name, member, root, declaredName);
    row.ReadJson = [member, &root, &declared](JsonReadCall& call) {
        auto& owner = static_cast<T&>(call.Instance());
        auto read = ReadJsonAs<M>(root, declared, call, owner.*member);
        static_cast<T&>(call.Instance()).*member = std::move(read);
    };
    return row;
}

// A repeated message member whose writer checks the whole list first: a null element has no form
// on the wire, so the list is refused (InvalidOperationError naming the member) before anything of
// it is written. JSON elements are read as `declared`.
template <typename T, typename M>
Member List(std::int32_t field, std::string_view name, std::optional<std::vector<std::shared_ptr<M>>> T::*member, const MessageType& root,
            const MessageType& declared, std::string_view declaredName) {
    Member row = Members::RepeatedMessages(field, name, member, root, declaredName);
    row.Write = [field, name, member, &root](const ProtoObject& object, ProtoWriter& writer) {
        const auto& list = static_cast<const T&>(object).*member;
        if (!list) return;
        for (const auto& element : *list) {
            if (!element) throw ::Platform::InvalidOperationError("The list " + std::string(name) + " holds a null element.");
        }
        for (const auto& element : *list) MessageCodec::WriteNested(field, root, *element, writer);
    };
    JsonListRead(row, name, member, root, declared);
    return row;
}

// A list whose elements are of the root's tree as a whole.
template <typename T, typename M>
Member List(std::int32_t field, std::string_view name, std::optional<std::vector<std::shared_ptr<M>>> T::*member, const MessageType& root,
            std::string_view declaredName) {
    return List(field, name, member, root, root, declaredName);
}

}  // namespace Protobuf::StateMembers
