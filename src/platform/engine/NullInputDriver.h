#pragma once

// The input driver of headless runs: no input arrives (tests post events through
// ApplicationEvents).

#include "engine/IInputDriver.h"

namespace Platform::Engine {

class NullInputDriver final : public IInputDriver {
public:
    void Poll(std::vector<InputEvent>&) override {}
};

}  // namespace Platform::Engine
