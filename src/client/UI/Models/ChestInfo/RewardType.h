#pragma once

// How the chest and mission info dialog draws a reward row.

namespace UI::Models::ChestInfo {

enum class RewardType : int {
    Common = 0,
    Card = 1,
    Science = 2,
    Hard = 3,
};

}  // namespace UI::Models::ChestInfo
