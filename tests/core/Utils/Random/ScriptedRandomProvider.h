#pragma once

// An IRandomProvider for tests that returns the values it was given, in order. A value outside
// the asked range, or a draw after the script has run out, throws, so a test fails where its
// script and the code disagree. Range(int) with min >= max returns min without drawing.

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "Utils/Random/IRandomProvider.h"

namespace Utils::Random {

class ScriptedRandomProvider final : public IRandomProvider {
public:
    ScriptedRandomProvider(std::initializer_list<double> values) : _values(values) {}

    std::size_t Remaining() const { return _values.size(); }

    float Next() override { return Range(0.0F, 1.0F); }

    float Range(float min, float max) override {
        const double value = Take();
        if (value < min || value > max) throw std::logic_error("scripted float out of range: " + std::to_string(value));
        return static_cast<float>(value);
    }

    int Range(int min, int max) override {
        if (min >= max) return min;
        const double value = Take();
        if (value != static_cast<int>(value) || value < min || value >= max)
            throw std::logic_error("scripted int " + std::to_string(value) + " outside [" + std::to_string(min) + ", " +
                                   std::to_string(max) + ")");
        return static_cast<int>(value);
    }

private:
    double Take() {
        if (_values.empty()) throw std::logic_error("scripted random values ran out");
        const double value = _values.front();
        _values.pop_front();
        return value;
    }

    std::deque<double> _values;
};

}  // namespace Utils::Random
