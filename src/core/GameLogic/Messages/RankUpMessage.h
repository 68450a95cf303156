#pragma once

namespace GameLogic::Messages {

// Heard by the reward presentation; nothing in the game logic fires it.
struct RankUpMessage {};

}  // namespace GameLogic::Messages
