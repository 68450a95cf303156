#pragma once

// The requirement lists of a config model: items needed to unlock it or before it is shown.

#include "Logic/Game/ItemAmount.h"

namespace Logic::Models::Game {

class IUnlockRequire {
public:
    virtual ~IUnlockRequire() = default;
    virtual const Logic::Game::ItemAmountList& UnlockRequirements() const = 0;
};

class IVisibilityRequire {
public:
    virtual ~IVisibilityRequire() = default;
    virtual const Logic::Game::ItemAmountList& VisibleRequirements() const = 0;
};

}  // namespace Logic::Models::Game
