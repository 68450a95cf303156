#pragma once

// BottomPanelElementType: the tabs of the bottom bar. None stands for the production screen, which
// has no tab element of its own.

#include <cstdint>

namespace UI::Models::CommonScreen {

enum class BottomPanelElementType : std::int32_t { None = 0, Industry = 1, Cards = 2, BattlePass = 3, Event = 4, Shop = 5 };

}  // namespace UI::Models::CommonScreen
