/*
 * Delivers messages to the handlers registered for their type, in the order they were added. One
 * table serves the whole process, and changes to a list raise its version, which Send compares
 * after each call. The table has no lock, so callers must not overlap calls from several threads.
 */
#include "Logic/MessageBus.h"

#include <algorithm>

namespace Logic {

namespace {

struct HandlerList {
    std::vector<MessageBus::MessageWrap> Wraps;
    std::uint64_t Version = 0;  // changes with every change of Wraps, so a send can tell
};

std::unordered_map<std::type_index, std::shared_ptr<HandlerList>>& Handlers() {
    // Created on first use, so it is ready even for static initialisers elsewhere.
    static std::unordered_map<std::type_index, std::shared_ptr<HandlerList>> handlers;
    return handlers;
}

}  // namespace

std::int32_t MessageBus::HashOf(const std::string& identity) {
    return static_cast<std::int32_t>(std::hash<std::string>()(identity));
}

void MessageBus::Insert(std::type_index type, MessageWrap wrap) {
    auto& list = Handlers()[type];
    if (!list) list = std::make_shared<HandlerList>();
    list->Wraps.push_back(std::move(wrap));
    ++list->Version;
}

void MessageBus::Remove(std::type_index type, const std::string& identity) {
    auto found = Handlers().find(type);
    if (found == Handlers().end()) return;
    auto& wraps = found->second->Wraps;
    const auto removed = std::erase_if(wraps, [&](const MessageWrap& wrap) { return wrap.Identity() == identity; });
    // Removing an unknown identity leaves the version alone and does not disturb a running send.
    if (removed != 0) ++found->second->Version;
}

void MessageBus::Send(std::type_index type, const std::any& message) {
    auto found = Handlers().find(type);
    if (found == Handlers().end()) return;
    const std::shared_ptr<HandlerList> list = found->second;  // kept alive through a Reset
    const std::uint64_t version = list->Version;
    for (std::size_t i = 0; i < list->Wraps.size(); ++i) {
        // A copy, because a handler may change Wraps and so move or destroy the running entry.
        const MessageWrap wrap = list->Wraps[i];
        wrap.Call(message);
        if (list->Version != version)
            throw ::Platform::InvalidOperationError("Collection was modified; enumeration operation may not execute.");
    }
}

void MessageBus::Reset() {
    auto& handlers = Handlers();
    for (auto& [type, list] : handlers) {
        list->Wraps.clear();
        // Lets a send still holding this list notice the reset.
        ++list->Version;
    }
    handlers.clear();
}

}  // namespace Logic
