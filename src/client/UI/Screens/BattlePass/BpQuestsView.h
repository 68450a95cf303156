#pragma once

// BpQuestsView: marks the node of the battle-pass screen that holds the quest slots.

#include "engine/Component.h"

namespace UI::Screens::BattlePass {

class BpQuestsView final : public Platform::Engine::Component {};

}  // namespace UI::Screens::BattlePass
