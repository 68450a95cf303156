#pragma once

// Rotate: spins its node about the screen's forward axis at `rotateSpeed` degrees a second of
// scaled time (positive is counter-clockwise). The angle is kept within one turn.

#include "ui/UiBehaviour.h"

namespace UI::Animations {

class Rotate final : public Platform::Ui::UiBehaviour {
public:
    explicit Rotate(float rotateSpeed = 360.0f) : _rotateSpeed(rotateSpeed) {}

    float RotateSpeed() const { return _rotateSpeed; }

    // Turns the node by speed x this frame's scaled delta (Rotate and RandomRotation share it).
    static void Spin(Platform::Ui::RectTransform& node, float speed);

protected:
    void Update() override { Spin(Node(), _rotateSpeed); }

private:
    float _rotateSpeed;
};

}  // namespace UI::Animations
