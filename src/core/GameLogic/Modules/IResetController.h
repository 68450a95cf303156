#pragma once

#include <memory>

#include "GameLogic/Modules/IResettable.h"

namespace GameLogic::Modules {

// Starts a set of resettable parts again, in the order they were added.
class IResetController {
public:
    virtual ~IResetController() = default;
    virtual void AddResettable(std::shared_ptr<IResettable> resettable) = 0;
    virtual void RemoveResettable(const std::shared_ptr<IResettable>& resettable) = 0;
    virtual void Reset() = 0;
};

}  // namespace GameLogic::Modules
