/*
 * Counts time-skip items by name in two separate lists, with isEvent choosing the list. Add,
 * Remove and GetAmount locate entries through Find, and the two that change a count compute in 64
 * bits before Clamped brings the result back into int32 range.
 */
#include "Logic/Game/TimeWraps/TimeSkipStorage.h"

#include <limits>

namespace Logic::Game::TimeWraps {

namespace {
// The sum or difference of two int32 values fits in 64 bits, so the input is exact: 2147483647 + 5
// comes back as 2147483647.
std::int32_t Clamped(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < low ? low : value > high ? high : value);
}
}  // namespace

// The entry stays owned by its list; the pointer is for immediate use by the caller.
TimeSkipStorage::TimeSkipItemWrap* TimeSkipStorage::Find(std::string_view itemName, bool isEvent) const {
    const Entries& list = isEvent ? _eventItems : _mainItems;
    if (!list) return nullptr;
    for (const auto& entry : *list)
        if (entry && entry->Name && *entry->Name == itemName) return entry.get();
    return nullptr;
}

void TimeSkipStorage::Add(std::string_view itemName, std::int32_t amount, bool isEvent) {
    TimeSkipItemWrap* entry = Find(itemName, isEvent);
    if (!entry) {
        Entries& list = isEvent ? _eventItems : _mainItems;
        if (!list) list.emplace();
        auto created = std::make_shared<TimeSkipItemWrap>();
        created->Name = std::string(itemName);
        list->push_back(created);
        // Stays valid after this block because the list shares ownership of the new entry.
        entry = created.get();
    }
    entry->Amount = Clamped(static_cast<std::int64_t>(entry->Amount) + amount);
}

bool TimeSkipStorage::Remove(std::string_view itemName, std::int32_t amount, bool isEvent) {
    TimeSkipItemWrap* entry = Find(itemName, isEvent);
    // Removal is all or nothing: asking for 3 of 2 changes nothing. An entry that reaches 0 stays
    // listed, and GetAmount reports it like an absent one.
    if (!entry || entry->Amount < amount) return false;
    entry->Amount = Clamped(static_cast<std::int64_t>(entry->Amount) - amount);
    return true;
}

std::int32_t TimeSkipStorage::GetAmount(std::string_view itemName, bool isEvent) const {
    const TimeSkipItemWrap* entry = Find(itemName, isEvent);
    return entry ? entry->Amount : 0;
}

}  // namespace Logic::Game::TimeWraps
