#pragma once

// RandomRotation: spins its node like Rotate, at a speed drawn uniformly between `min` and `max`
// degrees a second each time it is enabled.

#include <memory>

#include "random/IRandomSource.h"
#include "ui/UiBehaviour.h"

namespace UI::Animations {

class RandomRotation final : public Platform::Ui::UiBehaviour {
public:
    // Throws ArgumentNullError for an empty random source.
    explicit RandomRotation(std::shared_ptr<Platform::IRandomSource> random, float min = -360.0f, float max = 360.0f);

    float Speed() const { return _speed; }

protected:
    void OnEnable() override { _speed = _random->Range(_min, _max); }
    void Update() override;

private:
    float _min;
    float _max;
    float _speed = 0.0f;
    std::shared_ptr<Platform::IRandomSource> _random;
};

}  // namespace UI::Animations
