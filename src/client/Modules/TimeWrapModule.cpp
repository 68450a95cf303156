/*
 * Looks up owned time skips by item name in the storage held by the game state.
 */
#include "Modules/TimeWrapModule.h"

#include <utility>

#include "Logic/Game/TimeWraps/TimeSkipStorage.h"
#include "errors/NotNull.h"

namespace Modules {

TimeWrapModule::TimeWrapModule(std::shared_ptr<Logic::Game::GameState> state, std::shared_ptr<UI::Core::IUIManager> uiManager)
    : _state(Platform::NotNull(std::move(state), "state")), _uiManager(std::move(uiManager)) {}

std::int32_t TimeWrapModule::GetAmount(const Logic::Models::Game::TimeSkip::TimeSkipItem& item) const {
    // Both are optional, so this test must come before the dereferences below.
    if (!_state->TimeSkipStorage || !item.Name) return 0;
    return _state->TimeSkipStorage->GetAmount(*item.Name, !_state->IsMain());
}

}  // namespace Modules
