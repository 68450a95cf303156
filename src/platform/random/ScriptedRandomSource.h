#pragma once

// A random source for tests that returns the values it was given, in order, whatever the
// operation: Value() and Range(float, float) return the next value as a float, Range(int, int)
// as an int. A value outside the operation's range (not in [0, 1]; not between the float bounds;
// not a whole number in [min, max)) and a call after the script has run out are
// InvalidOperationErrors, so a test fails where its script and the code disagree.
// Range(int, int) with min >= max returns min without using a value, as the engine does.
//
//     ScriptedRandomSource random{0.25, 3};
//     random.Value();      // 0.25f
//     random.Range(0, 5);  // 3

#include <cstddef>
#include <deque>
#include <initializer_list>

#include "random/IRandomSource.h"

namespace Platform {

class ScriptedRandomSource final : public IRandomSource {
public:
    ScriptedRandomSource() = default;
    ScriptedRandomSource(std::initializer_list<double> values) : _values(values) {}

    // Appends values to the end of the script.
    void Push(std::initializer_list<double> values) { _values.insert(_values.end(), values); }
    std::size_t Remaining() const { return _values.size(); }

    float Value() override;
    float Range(float min, float max) override;
    int Range(int min, int max) override;

private:
    double Take();

    std::deque<double> _values;
};

}  // namespace Platform
