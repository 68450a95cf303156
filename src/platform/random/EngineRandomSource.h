#pragma once

// The process-wide RandomEngine behind IRandomSource. It keeps no state of its own: every
// instance draws from the same engine.

#include "random/IRandomSource.h"

namespace Platform {

class EngineRandomSource final : public IRandomSource {
public:
    float Value() override;
    float Range(float min, float max) override;
    int Range(int min, int max) override;
};

}  // namespace Platform
