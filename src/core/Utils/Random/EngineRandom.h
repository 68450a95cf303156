#pragma once

// The random provider of the game: it draws from the process-wide random engine and keeps no
// state of its own, so every instance shares the one sequence.

#include "Utils/Random/IRandomProvider.h"

namespace Utils::Random {

class EngineRandom final : public IRandomProvider {
public:
    float Next() override;
    float Range(float min, float max) override;
    int Range(int min, int max) override;
};

}  // namespace Utils::Random
