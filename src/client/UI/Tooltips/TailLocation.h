#pragma once

// TailLocation: the side of a tooltip's bubble on which its tail sits; also the tail view's state.

namespace UI::Tooltips {

enum class TailLocation { Top = 0, Bottom = 1, Left = 2, Right = 3 };

}  // namespace UI::Tooltips
