#pragma once

// TestBalanceCreator: a balance read straight from the game's resources, for tools and tests
// (the game itself loads its balances in its start-up tasks). The text is parsed as the game
// parses it (GameBalance::FromJson: locale-free numbers, load checks). A failure is written to the
// engine log through a TraceWriter and then raised: a missing resource is an Error "Failed to load
// TextAsset at path <path>", a bad document the reader's error.

#include <string>
#include <string_view>

#include "Balance/GameBalance.h"
#include "resources/IResourceFolder.h"

namespace Balance {

class TestBalanceCreator final {
public:
    // The resource "TestBalance".
    static GameBalance CreateTestBalance(const Platform::IResourceFolder& resources);
    // The resource "Balance/" followed by the id (the folder refuses ids that would leave it).
    static GameBalance CreateBalance(const Platform::IResourceFolder& resources, std::string_view balanceId);

private:
    static GameBalance Parse(const Platform::IResourceFolder& resources, const std::string& path);
};

}  // namespace Balance
