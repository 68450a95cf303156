#pragma once

// The completed tutorials as a set in completion order, starting from
// CommonState::CompletedTutorials (duplicates in the save collapse). Every MarkCompleted rewrites
// the saved list from the set, so the save always matches it.

#include <memory>
#include <vector>

#include "GameLogic/Modules/Tutorial/ITutorialModule.h"
#include "PlayerState/CommonState.h"

namespace GameLogic::Modules::Tutorial {

class TutorialModule final : public ITutorialModule {
public:
    // An empty state is an ArgumentNullError; a state without a list counts as none completed.
    explicit TutorialModule(std::shared_ptr<PlayerState::CommonState> state);

    bool IsCompleted(const TypedEntities::TutorialId& tutorialId) const override;
    void MarkCompleted(const TypedEntities::TutorialId& tutorialId) override;
    bool AnyTutorials() const override { return !_completedTutorials.empty(); }
    std::size_t CompletedCount() const override { return _completedTutorials.size(); }

private:
    // Few entries: a vector in completion order, searched linearly.
    std::vector<TypedEntities::TutorialId> _completedTutorials;
    std::shared_ptr<PlayerState::CommonState> _state;
};

}  // namespace GameLogic::Modules::Tutorial
