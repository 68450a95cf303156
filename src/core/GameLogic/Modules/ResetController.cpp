/*
 * Keeps an ordered list of shared resettable parts and resets them one after another on request.
 */
#include "GameLogic/Modules/ResetController.h"

#include <algorithm>
#include <utility>

#include "errors/NotNull.h"

namespace GameLogic::Modules {

void ResetController::AddResettable(std::shared_ptr<IResettable> resettable) {
    _resettables.push_back(Platform::NotNull(std::move(resettable), "resettable"));
}

void ResetController::RemoveResettable(const std::shared_ptr<IResettable>& resettable) {
    const auto found = std::find(_resettables.begin(), _resettables.end(), resettable);
    if (found != _resettables.end()) _resettables.erase(found);
}

void ResetController::Reset() {
    // The loop walks a copy, because a part that changes the list during its own Reset could
    // invalidate the iterators. The copy also keeps removed parts alive until the loop ends.
    const auto resettables = _resettables;
    for (const auto& resettable : resettables) resettable->Reset();
}

}  // namespace GameLogic::Modules
