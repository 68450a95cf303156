#pragma once

// IConflictDialog: the dialog that lets the player choose between two saves by their summaries.
// Show hands each summary (none when it could not be read) and the callback that receives the
// chosen resolution, "a" or "b".

#include <functional>
#include <memory>
#include <string>

#include "Logic/StateConflict/SmallState.h"

namespace Initialization::Old {

class IConflictDialog {
public:
    virtual ~IConflictDialog() = default;

    virtual void Show(std::shared_ptr<const Logic::StateConflict::SmallState> stateA, std::shared_ptr<const Logic::StateConflict::SmallState> stateB,
                      std::function<void(const std::string&)> resolve) = 0;
};

}  // namespace Initialization::Old
