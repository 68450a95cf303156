/*
 * Gives state views a shared index check that logs a bad index and leaves it to the caller to
 * return early.
 */
#include "UI/Views/Elements/AbstractStateView.h"

#include <string>

#include "engine/GameObject.h"
#include "log/EngineLog.h"
#include "text/Format.h"

namespace UI::Views::Elements {

bool AbstractStateView::IsOutOfRange(int stateId, std::size_t count) const {
    // The sign is tested before the cast, which would turn -1 into a huge number.
    if (stateId >= 0 && static_cast<std::size_t>(stateId) < count) return false;
    Platform::EngineLog::Error(Platform::Text::Format("State {0} is out of range for the state view {1} ({2} states)",
                                                      stateId, Owner().Name(), count));
    return true;
}

}  // namespace UI::Views::Elements
