#pragma once

namespace Logic::Models::Game::Caravan {

// The caravan's timing in the old config: a value type of two numbers.
struct CaravanTiming {
    double Interval = 0.0;
    double Variance = 0.0;
    bool operator==(const CaravanTiming&) const = default;
};

}  // namespace Logic::Models::Game::Caravan
