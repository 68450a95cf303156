#pragma once

// The shipped main balance and a new state's text over it, for the previous start-up's tasks.

#include <string>

#include "Balance/GameBalance.h"
#include "GameLogic/StateFactory.h"
#include "resources/ResourceFolder.h"
#include "time/ManualClock.h"

namespace Initialization::Old::Testing {

inline const Balance::GameBalance& MainBalance() {
    static const Balance::GameBalance balance =
        Balance::GameBalance::FromJson(*Platform::ResourceFolder(BRINDLEMOOR_TEST_RESOURCES).LoadText("Balance/main"));
    return balance;
}

inline std::string NewStateText() {
    const Platform::ManualClock clock(Platform::DateTime(2026, 5, 1, 9, 0, 0, Platform::DateTimeKind::Utc));
    return GameLogic::StateFactory::CreateNewState(MainBalance(), clock).ToJson();
}

}  // namespace Initialization::Old::Testing
