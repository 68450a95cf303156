#pragma once

// TimeWrapModule: the owned time skips of a previous-generation state. GetAmount counts the
// entries named like the item in the state's time-skip storage: the event list while an event
// world is played, the main list otherwise (0 without a storage or an item name). Use does
// nothing. Nothing in the game makes one.

#include <memory>

#include "Logic/Game/GameState.h"
#include "Modules/ITimeWrapModule.h"
#include "UI/Core/IUIManager.h"

namespace Modules {

class TimeWrapModule final : public ITimeWrapModule {
public:
    // Throws ArgumentNullError for no state.
    TimeWrapModule(std::shared_ptr<Logic::Game::GameState> state, std::shared_ptr<UI::Core::IUIManager> uiManager);

    std::int32_t GetAmount(const Logic::Models::Game::TimeSkip::TimeSkipItem& item) const override;
    void Use(const Logic::Models::Game::TimeSkip::TimeSkipItem& /*item*/) override {}

private:
    std::shared_ptr<Logic::Game::GameState> _state;
    std::shared_ptr<UI::Core::IUIManager> _uiManager;
};

}  // namespace Modules
