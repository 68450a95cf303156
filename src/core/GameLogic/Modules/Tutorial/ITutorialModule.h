#pragma once

// The tutorial scenarios the player has completed, for the tutorial runner.

#include <cstddef>

#include "TypedEntities/TutorialId.h"

namespace GameLogic::Modules::Tutorial {

class ITutorialModule {
public:
    virtual ~ITutorialModule() = default;

    virtual bool IsCompleted(const TypedEntities::TutorialId& tutorialId) const = 0;
    virtual void MarkCompleted(const TypedEntities::TutorialId& tutorialId) = 0;
    virtual bool AnyTutorials() const = 0;
    virtual std::size_t CompletedCount() const = 0;
};

}  // namespace GameLogic::Modules::Tutorial
