#pragma once

// An IRandomProvider for tests over the platform's scripted source: it returns the values it was
// given, in order, and a value outside the asked range or a draw after the script has run out is
// an InvalidOperationError. Range(int) with min >= max returns min without drawing.

#include <cstddef>
#include <initializer_list>

#include "Utils/Random/IRandomProvider.h"
#include "random/ScriptedRandomSource.h"

namespace Utils::Random {

class ScriptedRandomProvider final : public IRandomProvider {
public:
    ScriptedRandomProvider(std::initializer_list<double> values) : _source(values) {}

    std::size_t Remaining() const { return _source.Remaining(); }
    // Appends values to the end of the script.
    void Push(std::initializer_list<double> values) { _source.Push(values); }

    float Next() override { return _source.Value(); }
    float Range(float min, float max) override { return _source.Range(min, max); }
    int Range(int min, int max) override { return _source.Range(min, max); }

private:
    Platform::ScriptedRandomSource _source;
};

}  // namespace Utils::Random
