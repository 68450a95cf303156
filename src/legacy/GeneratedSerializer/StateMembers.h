#pragma once

// Member rows that the state records need beyond MemberTable.h: a plain member written whatever
// its value (a member whose constructor default is not the wire's zero, so that the value comes
// back as saved), and a list of messages that refuses a null element naming the member.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Protobuf/MemberTable.h"
#include "errors/Error.h"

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

// A repeated message member whose writer checks the whole list first: a null element has no form
// on the wire, so the list is refused (InvalidOperationError naming the member) before anything of
// it is written.
template <typename T, typename M>
Member List(std::int32_t field, std::string_view name, std::optional<std::vector<std::shared_ptr<M>>> T::*member, const MessageType& root,
            std::string_view declared) {
    Member row = Members::RepeatedMessages(field, name, member, root, declared);
    row.Write = [field, name, member, &root](const ProtoObject& object, ProtoWriter& writer) {
        const auto& list = static_cast<const T&>(object).*member;
        if (!list) return;
        for (const auto& element : *list) {
            if (!element) throw ::Platform::InvalidOperationError("The list " + std::string(name) + " holds a null element.");
        }
        for (const auto& element : *list) MessageCodec::WriteNested(field, root, *element, writer);
    };
    return row;
}

}  // namespace Protobuf::StateMembers
