#pragma once

// The game's own resources folder as the tests read it: texts and balances of the shipped content,
// read and parsed as the game reads them ("Balance/main" is Balance/main.json).

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Balance/GameBalance.h"
#include "resources/ResourceFolder.h"

namespace CoreTests {

inline const Platform::ResourceFolder& ShippedFolder() {
    static const Platform::ResourceFolder folder(BRINDLEMOOR_TEST_RESOURCES);
    return folder;
}

// The text of a shipped resource; throws std::runtime_error when there is none.
inline std::string ShippedText(const std::string& path) {
    std::optional<std::string> text = ShippedFolder().LoadText(path);
    if (!text) throw std::runtime_error("no resource " + path);
    return *text;
}

// A shipped balance, parsed anew at each call.
inline std::shared_ptr<Balance::GameBalance> ShippedBalance(const std::string& path) {
    return std::make_shared<Balance::GameBalance>(Balance::GameBalance::FromJson(ShippedText(path)));
}

}  // namespace CoreTests
