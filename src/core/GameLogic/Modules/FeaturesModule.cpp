/*
 * Tests and sets feature flags held in the shared player state, and republishes the whole set to
 * observers after each activation.
 */
#include "GameLogic/Modules/FeaturesModule.h"

#include "errors/Error.h"

namespace GameLogic::Modules {

using NewLogic::TypedEntities::Features;

namespace {
std::shared_ptr<PlayerState::CommonState> Checked(std::shared_ptr<PlayerState::CommonState> state) {
    if (!state) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'state')");
    return state;
}
}  // namespace

FeaturesModule::FeaturesModule(std::shared_ptr<PlayerState::CommonState> state)
    : _state(Checked(std::move(state))), _activeFeatures(_state->ActiveFeatures) {}

// True when at least one of the given flags is active, so a combined mask does not require all of
// them; None gives false.
bool FeaturesModule::IsActive(Features featureFlags) const {
    return (_state->ActiveFeatures & featureFlags) != Features::None;
}

void FeaturesModule::Activate(Features featureFlags) {
    _state->ActiveFeatures |= featureFlags;
    _activeFeatures.Set(_state->ActiveFeatures);
}

}  // namespace GameLogic::Modules
