#pragma once

// IInputDriver: where the application's input comes from. The frame loop polls it once per
// frame, first of all (phase 1); the driver appends what happened since the last poll, in
// order. The application raises pointer, key and focus events through ApplicationEvents and
// treats a QuitEvent as Application::Quit.

#include <vector>

#include "engine/InputEvents.h"

namespace Platform::Engine {

class IInputDriver {
public:
    virtual ~IInputDriver() = default;
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

}  // namespace Platform::Engine
