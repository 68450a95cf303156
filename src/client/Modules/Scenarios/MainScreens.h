#pragma once

#include <string>
#include <vector>

namespace Modules::Scenarios {

// The main screens: the top and tab bar, then the production screen. A dialog that waits for
// "only the main screens" waits until these two are the only screens shown.
inline const std::vector<std::string>& MainScreens() {
    static const std::vector<std::string> names{"CommonScreen", "ProductionScreen"};
    return names;
}

}  // namespace Modules::Scenarios
