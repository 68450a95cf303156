#pragma once

// ICondition: one test of a tutorial scenario or step. Init keeps the shared context (once, when
// the scenarios are loaded); IsSatisfied is a query, asked whenever a runner wants to know.

namespace Tutorial {

struct TutorialContext;

class ICondition {
public:
    virtual ~ICondition() = default;

    virtual bool IsSatisfied() const = 0;
    virtual void Init(const TutorialContext& ctx) = 0;
};

}  // namespace Tutorial
