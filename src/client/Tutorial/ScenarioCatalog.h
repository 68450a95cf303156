#pragma once

// ScenarioCatalog: what the scenario files may name, so that a file naming something the game
// does not have is refused when it is read rather than failing half-way through a scenario: the
// main world's items (resources, generators, researcher cards), generators, researchers and time
// skips, and the speech points of the tutorial block.

#include <string>
#include <unordered_set>
#include <vector>

#include "Balance/GameBalance.h"

namespace Tutorial {

struct ScenarioCatalog final {
    std::unordered_set<std::string> Items;
    std::unordered_set<std::string> Generators;
    std::unordered_set<std::string> Researchers;
    std::unordered_set<std::string> TimeSkips;
    std::unordered_set<std::string> SpeechPoints;

    static ScenarioCatalog Of(const Balance::GameBalance& mainBalance, const std::vector<std::string>& speechPoints);
};

}  // namespace Tutorial
