#pragma once

// ITimeWrapModule: the time skips the player owns, by time-skip item, over the previous
// generation's state.

#include <cstdint>

#include "Logic/Models/Game/Items/Item.h"

namespace Modules {

class ITimeWrapModule {
public:
    virtual ~ITimeWrapModule() = default;

    virtual std::int32_t GetAmount(const Logic::Models::Game::TimeSkip::TimeSkipItem& item) const = 0;
    virtual void Use(const Logic::Models::Game::TimeSkip::TimeSkipItem& item) = 0;
};

}  // namespace Modules
