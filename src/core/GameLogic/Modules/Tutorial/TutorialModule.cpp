#include "GameLogic/Modules/Tutorial/TutorialModule.h"

#include <algorithm>

#include "errors/Error.h"

namespace GameLogic::Modules::Tutorial {

using TypedEntities::TutorialId;

TutorialModule::TutorialModule(std::shared_ptr<PlayerState::CommonState> state) : _state(std::move(state)) {
    if (!_state) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'state')");
    if (!_state->CompletedTutorials) return;
    for (const auto& id : *_state->CompletedTutorials)
        if (!IsCompleted(id)) _completedTutorials.push_back(id);
}

bool TutorialModule::IsCompleted(const TutorialId& tutorialId) const {
    return std::find(_completedTutorials.begin(), _completedTutorials.end(), tutorialId) != _completedTutorials.end();
}

void TutorialModule::MarkCompleted(const TutorialId& tutorialId) {
    if (!IsCompleted(tutorialId)) _completedTutorials.push_back(tutorialId);
    // The saved list is rewritten in place, so whoever holds it (the world container binds it)
    // sees the same list as the save.
    if (!_state->CompletedTutorials) _state->CompletedTutorials = std::make_shared<std::vector<TutorialId>>();
    *_state->CompletedTutorials = _completedTutorials;
}

}  // namespace GameLogic::Modules::Tutorial
