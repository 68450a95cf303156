#pragma once

// ContextCondition: the base of the condition kinds that read the game: Init keeps the context,
// and testing before Init is an InvalidOperationError rather than a null dereference.

#include "Tutorial/ICondition.h"
#include "Tutorial/TutorialContext.h"
#include "errors/Error.h"

namespace Tutorial::Conditions {

class ContextCondition : public ICondition {
public:
    void Init(const TutorialContext& ctx) override { _ctx = &ctx; }

protected:
    const TutorialContext& Context() const {
        if (!_ctx) throw Platform::InvalidOperationError("A tutorial condition was tested before it was initialised");
        return *_ctx;
    }

private:
    const TutorialContext* _ctx = nullptr;
};

}  // namespace Tutorial::Conditions
