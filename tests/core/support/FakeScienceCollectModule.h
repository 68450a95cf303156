/*
 * Every collector lookup throws, so it suits code that only resets the module. Reset counts the
 * call, then runs the optional hook.
 */
#pragma once

// A science module without collectors that records each Reset.

#include <functional>

#include "GameLogic/Modules/Science/IScienceCollectModule.h"
#include "errors/Error.h"

namespace CoreTests {

class FakeScienceCollectModule final : public GameLogic::Modules::Science::IScienceCollectModule {
public:
    GameLogic::Modules::Science::IGeneratorScienceCollector& GetGeneratorCollector(const TypedEntities::ItemId&) override {
        throw Platform::InvalidOperationError("Science Collector not found");
    }
    void Reset() override {
        ++resets;
        // Runs after the increment, so the hook can read the updated count.
        if (onReset) onReset();
    }

    int resets = 0;
    std::function<void()> onReset;
};

}  // namespace CoreTests
