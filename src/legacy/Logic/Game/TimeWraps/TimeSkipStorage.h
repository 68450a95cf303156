#pragma once

// The player's owned time skips: a count per time-skip item name, kept apart for the main world
// and for event worlds. Each entry saves its name and count.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Protobuf/ProtoObject.h"

namespace Logic::Game::TimeWraps {

class TimeSkipStorage final : public Protobuf::ProtoObject {
public:
    class TimeSkipItemWrap final : public Protobuf::ProtoObject {
    public:
        std::optional<std::string> Name;  // the time-skip item model's Name
        std::int32_t Amount = 0;
    };
    using Entries = std::optional<std::vector<std::shared_ptr<TimeSkipItemWrap>>>;

    TimeSkipStorage() : _mainItems(std::in_place), _eventItems(std::in_place) {}

    // Adds to the first entry of that name (a new one at 0 when there is none), whatever the
    // sign; counts stop at the int32 limits instead of wrapping (Remove too).
    void Add(std::string_view itemName, std::int32_t amount, bool isEvent);
    // False when there is no such entry or it holds less than `amount`.
    bool Remove(std::string_view itemName, std::int32_t amount, bool isEvent);
    std::int32_t GetAmount(std::string_view itemName, bool isEvent) const;

    Entries _mainItems;
    Entries _eventItems;

private:
    TimeSkipItemWrap* Find(std::string_view itemName, bool isEvent) const;
};

}  // namespace Logic::Game::TimeWraps
