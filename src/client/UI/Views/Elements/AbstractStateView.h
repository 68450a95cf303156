#pragma once

// AbstractStateView: a view that shows one of a fixed list of states by index (the meaning of
// each index is fixed per view: a tooltip's tail side, a purchase button's colour). An index
// outside the view's states is an error of the template: it is logged and ignored, so that it
// never throws into the notification that set it.

#include <cstddef>

#include "engine/Component.h"

namespace UI::Views::Elements {

class AbstractStateView : public Platform::Engine::Component {
public:
    virtual void SetState(int stateId) = 0;

protected:
    // Logs an index outside 0..count-1 and answers whether it is one.
    bool IsOutOfRange(int stateId, std::size_t count) const;
};

}  // namespace UI::Views::Elements
