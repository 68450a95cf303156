#include "UI/Animations/Rotate.h"

#include <cmath>

#include "engine/Time.h"
#include "ui/RectTransform.h"

namespace UI::Animations {

void Rotate::Spin(Platform::Ui::RectTransform& node, float speed) {
    const double delta = static_cast<double>(speed) * Platform::Engine::Time::DeltaTime();
    // Within one turn, so that an hour of spinning keeps the angle's precision.
    node.SetRotation(static_cast<float>(std::fmod(static_cast<double>(node.Rotation()) + delta, 360.0)));
}

}  // namespace UI::Animations
